#!/bin/bash
# Builds the libraries the browser build links (SDL2, freetype, SDL2_ttf, SDL2_image with its own PNG
# reader, SQLite) with emscripten from Debian's source packages, once, into
#   build/web-deps/prefix   (include/, lib/)
# WEB_DEPS=dir puts it elsewhere (CI keeps it in /var/cache/solitaire/web-deps, outside its fresh clone).
# The build is kept under a key made of this script, the compiler's packages and the Debian versions of
# the sources, and prefix points at the build of the current key: a later run with the same key does
# nothing, a changed key builds anew. A build goes into a folder of its own that takes the key's name only
# once it is whole, so a run killed part-way leaves nothing that a later run would take for finished.
# The sources come through a private apt configuration that adds deb-src lines for the machine's own
# Debian suites; the system's apt setup is not touched.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
deps=${WEB_DEPS:-$root/build/web-deps}
jobs=${JOBS:-$(nproc)}
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image sqlite3)
for tool in emcc emcmake emmake dpkg-source tclsh cc make flock sha256sum; do
    command -v $tool >/dev/null || { echo "missing $tool: apt-get install emscripten dpkg-dev tcl gcc make" >&2; exit 1; }
done
# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)
# Two builds at once (two CI runs on one machine) would fight over the folders: the second waits.
exec 9>"$deps/.lock"
flock 9

# The private apt configuration: the machine's Debian suites as source lines, with their own lists.
apt=$deps/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
found=0
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    if grep -q 'debian' "$file"; then
        sed -e 's/^Types:.*/Types: deb-src/' "$file" > "$apt/sources.list.d/$(basename "$file")"
        found=1
    fi
done
if [ -f /etc/apt/sources.list ] && grep -q '^deb .*debian' /etc/apt/sources.list; then
    grep '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$apt/sources.list.d/main.list"
    found=1
fi
[ $found = 1 ] || { echo "no Debian sources found in /etc/apt" >&2; exit 1; }
aptopts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root" -q)
if ! apt-get "${aptopts[@]}" update >/dev/null; then
    # Offline with lists from before, the key is still known; without any, nothing can be fetched.
    ls "$apt/lists/"*Sources* >/dev/null 2>&1 || { echo "apt-get update of the source lists failed" >&2; exit 1; }
    echo "web dependencies: the source lists could not be updated; using the ones from before" >&2
fi

# The key: what decides the libraries' bytes.
key=$( {
    cat "$0"
    dpkg-query -W -f='${Package} ${Version}\n' emscripten binaryen clang-14 lld-14 llvm-14 nlohmann-json3-dev 2>/dev/null || true
    for package in "${packages[@]}"; do
        apt-cache "${aptopts[@]}" showsrc --only-source "$package" 2>/dev/null | grep '^Version:' | sort -u |
            sed "s/^/$package /"
    done
} | sha256sum | cut -c1-16)
prefix=$deps/$key/prefix
stamp=$prefix/.built

point_prefix_at_key() {
    # The old layout kept the libraries in prefix itself, beside its sources and build trees.
    [ -L "$deps/prefix" ] || rm -rf "$deps/prefix" "$deps/src" "$deps/build" "$deps"/build-*.log
    ln -sfn "$key/prefix" "$deps/prefix.new" && mv -T "$deps/prefix.new" "$deps/prefix"
    # Builds of other keys are of no further use.
    for old in "$deps"/*/prefix/.built; do
        [ -e "$old" ] || continue
        old=${old%/prefix/.built}
        [ "$old" = "$deps/$key" ] || rm -rf "$old"
    done
}
if [ -f "$stamp" ]; then
    point_prefix_at_key
    echo "web dependencies: already built in $prefix"
    exit 0
fi
start=$(date +%s)
# What a killed run left is thrown away; under the lock no other build is using it.
rm -rf "$deps"/building.* "$deps/$key"
work=$deps/building.$$
final=$deps/$key
prefix=$work/prefix
mkdir -p "$work/src" "$prefix/include" "$prefix/lib/pkgconfig"

# Each source package unpacks into its own folder under src/.
fetch() { # package -> prints the unpacked folder
    local package=$1
    (cd "$work/src" && apt-get "${aptopts[@]}" source "$package" >/dev/null 2>&1) ||
        { echo "apt-get source $package failed" >&2; exit 1; }
    find "$work/src" -maxdepth 1 -type d -name "$package-*" | head -1
}

cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
              -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix")
build_cmake() { # source folder, name, options...
    local source=$1 name=$2
    shift 2
    emcmake cmake -S "$source" -B "$work/build/$name" "${cmake_common[@]}" "$@" >"$work/build-$name.log" 2>&1 ||
        { echo "configuring $name failed; see $work/build-$name.log" >&2; exit 1; }
    cmake --build "$work/build/$name" -j "$jobs" >>"$work/build-$name.log" 2>&1 &&
        cmake --install "$work/build/$name" >>"$work/build-$name.log" 2>&1 ||
        { echo "building $name failed; see $work/build-$name.log" >&2; exit 1; }
    echo "web dependencies: $name built"
}

sdl=$(fetch libsdl2)
freetype=$(fetch freetype)
ttf=$(fetch libsdl2-ttf)
image=$(fetch libsdl2-image)
sqlite=$(fetch sqlite3)

build_cmake "$sdl" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build_cmake "$freetype" freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_cmake "$ttf" sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
build_cmake "$image" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"

# SQLite: Debian's source carries the pieces of the one-file amalgamation, which its own tools (built with
# the machine's compiler, and tclsh) put together; only that file is compiled for the browser. The browser's
# file system shares no memory between connections, which the WAL journal needs: the store keeps one file
# with a rollback journal there, and each commit is synced to IndexedDB whole.
mkdir -p "$work/build/sqlite3"
(cd "$work/build/sqlite3" && "$sqlite/configure" --disable-tcl --disable-readline >"$work/build-sqlite3.log" 2>&1 &&
    make -j "$jobs" sqlite3.c >>"$work/build-sqlite3.log" 2>&1) ||
    { echo "building sqlite3 failed; see $work/build-sqlite3.log" >&2; exit 1; }
(cd "$work/build/sqlite3" &&
    emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -c sqlite3.c -o sqlite3.o \
        >>"$work/build-sqlite3.log" 2>&1 &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") ||
    { echo "building sqlite3 failed; see $work/build-sqlite3.log" >&2; exit 1; }
echo "web dependencies: sqlite3 built"

# JSON is header-only; the system's copy of the headers serves, outside /usr/include so the browser build
# does not see the desktop's headers.
cp -r /usr/include/nlohmann "$prefix/include/"

# Only the libraries and the logs are kept; the sources and build trees are large.
rm -rf "$work/src" "$work/build"
touch "$prefix/.built"
mv -T "$work" "$final"
point_prefix_at_key
echo "web dependencies: built in $(( $(date +%s) - start )) s into $final/prefix"
