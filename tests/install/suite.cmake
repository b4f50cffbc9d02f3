# The installation: into a temporary prefix, played from there, checked with the desktop's validators.
add_test(NAME Install.PlaysFromAMovedPrefixAndValidates
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
# The set-up script waits for a package manager's lock held by another install.
add_test(NAME Setup.WaitsForThePackageLock
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/setup_lock_test.sh ${PROJECT_SOURCE_DIR}/scripts/setup)
