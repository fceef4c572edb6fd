#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, SDL2_image, FreeType, SDL2_ttf, Box2D, Ogg, Vorbis) for
# WebAssembly from Debian's source packages, into build-web/deps/. Each library is built once: a stamp
# that names its source version marks it done, so a newer source package is built again.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/env.sh
root=$PWD/build-web/deps
jobs=${WEB_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
mkdir -p "$root/src" "$root/build" "$root/prefix/include"
prefix=$root/prefix

# Debian source package -> the folder apt-get source unpacks it into.
fetch() {
  local pkg=$1
  local dir
  dir=$(find "$root/src" -maxdepth 1 -type d -name "$2-*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$root/src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || { echo "apt-get source $pkg failed"; exit 1; }
    dir=$(find "$root/src" -maxdepth 1 -type d -name "$2-*" | head -n 1)
  fi
  echo "$dir"
}

cmake_lib() {
  local name=$1 pkg=$2 folder=$3
  shift 3
  local src
  src=$(fetch "$pkg" "$folder")
  local stamp="$root/build/$(basename "$src").stamp"
  [ -f "$stamp" ] && return 0
  echo "Building $(basename "$src") for the browser"
  rm -rf "$root/build/$name"
  emcmake cmake -S "$src" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$root/build/$name.log" 2>&1 ||
    { tail -n 40 "$root/build/$name.log"; exit 1; }
  cmake --build "$root/build/$name" -j "$jobs" >> "$root/build/$name.log" 2>&1 || { tail -n 40 "$root/build/$name.log"; exit 1; }
  cmake --install "$root/build/$name" >> "$root/build/$name.log" 2>&1 || { tail -n 40 "$root/build/$name.log"; exit 1; }
  touch "$stamp"
}

cmake_lib sdl2 libsdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
# CMake cannot read type sizes out of a WebAssembly test program: give libogg those of wasm32.
ogg_sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  ogg_sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
done
cmake_lib ogg libogg libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${ogg_sizes[@]}"
cmake_lib vorbis libvorbis libvorbis -DBUILD_TESTING=OFF
cmake_lib freetype freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2_image libsdl2-image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF
cmake_lib sdl2_ttf libsdl2-ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib box2d box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

cmake_lib json nlohmann-json3 nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
cmake_lib pugixml pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF

# SDL2_image and SDL2_ttf install pkg-config files only from their autotools builds; the game's
# build finds every SDL library through pkg-config.
pc=$prefix/lib/pkgconfig
write_pc() {
  [ -f "$pc/$1.pc" ] && return 0
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: -L${libdir} -l%s\nCflags: -I${includedir}/SDL2\n' \
    "$prefix" "$1" "$1 for the browser build" "$2" "$3" "$1" > "$pc/$1.pc"
}
write_pc SDL2_image 2.6.3 sdl2
write_pc SDL2_ttf 2.20.1 "sdl2 freetype2"
