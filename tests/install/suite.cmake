# The installation: into a temporary prefix, played from there, checked with the desktop's validators.
add_test(NAME Install.PlaysFromAMovedPrefixAndValidates
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
