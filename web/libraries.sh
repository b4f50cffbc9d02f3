# The game's libraries for WebAssembly, built with Debian's emscripten from
# Debian source packages. Sourced by scripts/web; its own text is part of the
# cache key, so a change here rebuilds them.

# Source packages, as apt-get source takes them. zlib and libpng come from the
# release suite: the security suite's files for them are not on the mirror.
WEB_SOURCES=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype libjpeg-turbo
  jansson sqlite3 tinyxml2 box2d zlib/bookworm libpng1.6/bookworm)

# emcmake's default emulator passes node a flag node 20 refuses (every
# try_run answered 9), and node 20's own fetch breaks the 3.1.6 loader.
web_cmake() {  # web_cmake SOURCE NAME [cmake args...]
  local s=$1 b=$WEB_OBJ/$2; shift 2
  rm -rf "$b"
  emcmake cmake -S "$s" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
    -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" \
    -DCMAKE_PREFIX_PATH="$WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$b" -j "$WEB_JOBS"
  cmake --install "$b"
}

with_zlib() { echo "-DZLIB_LIBRARY=$WEB_PREFIX/lib/libz.a" "-DZLIB_INCLUDE_DIR=$WEB_PREFIX/include"; }

lib_zlib() {
  # Its CMakeLists wants win32/, which Debian's tarball drops.
  rm -rf "$WEB_OBJ/zlib" && cp -a "$WEB_SRC"/zlib-*/ "$WEB_OBJ/zlib" && cd "$WEB_OBJ/zlib"
  CFLAGS=-O2 emconfigure ./configure --static --prefix="$WEB_PREFIX"
  emmake make -j "$WEB_JOBS" libz.a
  emmake make install
}
lib_png() {
  web_cmake "$WEB_SRC"/libpng1.6-*/ png -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$WEB_PREFIX" $(with_zlib) -DM_LIBRARY=
}
lib_jpeg() { web_cmake "$WEB_SRC"/libjpeg-turbo-*/ jpeg -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF; }
lib_freetype() {
  web_cmake "$WEB_SRC"/freetype-*/ freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON $(with_zlib)
}
lib_sdl2() { web_cmake "$WEB_SRC"/libsdl2-2*/ sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
lib_sdl2_image() {
  local off=() f
  for f in TIF WEBP AVIF JXL JPG_SAVE SVG GIF LBM PCX PNM QOI TGA XCF XPM XV BMP; do off+=("-DSDL2IMAGE_$f=OFF"); done
  web_cmake "$WEB_SRC"/libsdl2-image-*/ sdl2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON "${off[@]}" $(with_zlib)
}
lib_sdl2_mixer() {
  # MP3 through the built-in dr_mp3 and WAV; the game has no other sound format.
  web_cmake "$WEB_SRC"/libsdl2-mixer-*/ sdl2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
}
lib_sdl2_ttf() {
  web_cmake "$WEB_SRC"/libsdl2-ttf-*/ sdl2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF $(with_zlib)
}
lib_jansson() { web_cmake "$WEB_SRC"/jansson-*/ jansson -DJANSSON_BUILD_DOCS=OFF -DJANSSON_WITHOUT_TESTS=ON -DJANSSON_EXAMPLES=OFF; }
lib_tinyxml2() { web_cmake "$WEB_SRC"/tinyxml2-*/ tinyxml2 -Dtinyxml2_BUILD_TESTING=OFF -DBUILD_TESTING=OFF; }
lib_box2d() { web_cmake "$WEB_SRC"/box2d-*/ box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
lib_sqlite() {
  # Debian ships SQLite's full tree: the amalgamation is made with host tools
  # (tclsh), then compiled as one file. One thread, no extensions.
  local b=$WEB_OBJ/sqlite
  rm -rf "$b" && mkdir -p "$b" && cd "$b"
  "$WEB_SRC"/sqlite3-*/configure --disable-tcl >/dev/null
  make -j "$WEB_JOBS" sqlite3.c
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0
  emar rcs libsqlite3.a sqlite3.o
  install -D -m644 libsqlite3.a "$WEB_PREFIX/lib/libsqlite3.a"
  install -D -m644 sqlite3.h "$WEB_PREFIX/include/sqlite3.h"
  write_pc sqlite3 "SQLite" "$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' sqlite3.h)" "" "-L\${libdir} -lsqlite3" "-I\${includedir}"
}

# write_pc NAME DESCRIPTION VERSION REQUIRES LIBS CFLAGS
write_pc() {
  mkdir -p "$WEB_PREFIX/lib/pkgconfig"
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: %s\nCflags: %s\n' \
    "$WEB_PREFIX" "$1" "$2" "$3" "$4" "$5" "$6" > "$WEB_PREFIX/lib/pkgconfig/$1.pc"
}

# The static SDL2_image/mixer/ttf install no .pc file. SDL2_mixer is named by
# its path: emcc turns -lSDL2_mixer into its port, which it would download.
lib_sdl2_pc() {
  local sdl='-I${includedir}/SDL2'
  write_pc SDL2_image "image loading" 2.6.3 sdl2 "-L\${libdir} -lSDL2_image -lpng16 -ljpeg -lz" "$sdl"
  write_pc SDL2_mixer "audio mixer" 2.6.2 sdl2 "\${libdir}/libSDL2_mixer.a" "$sdl"
  write_pc SDL2_ttf "TrueType fonts" 2.20.1 sdl2 "-L\${libdir} -lSDL2_ttf -lfreetype -lz" "$sdl"
}

# Three chains run side by side; SDL2's configure alone is most of the time.
build_libraries() {
  { web_step zlib lib_zlib && web_step libpng lib_png && web_step freetype lib_freetype; } &
  local images=$!
  { web_step libjpeg lib_jpeg && web_step jansson lib_jansson && web_step tinyxml2 lib_tinyxml2 &&
    web_step box2d lib_box2d && web_step sqlite lib_sqlite; } &
  local others=$!
  web_step sdl2 lib_sdl2
  wait $images && wait $others
  web_step sdl2_image lib_sdl2_image & local a=$!
  web_step sdl2_mixer lib_sdl2_mixer & local b=$!
  web_step sdl2_ttf lib_sdl2_ttf
  wait $a && wait $b
  lib_sdl2_pc
}
