# The browser build: emscripten's compiler with the libraries tools/web/build-deps.sh built from Debian's
# source packages, linked by path (emscripten's own downloaded ports are never used). The targets carry the
# names the desktop build gets from pkg-config, so the source folders' link lines stay the same.
set(SOLITAIRE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where tools/web/build-deps.sh installed the browser build's libraries")
if(NOT EXISTS "${SOLITAIRE_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "no browser libraries in ${SOLITAIRE_WEB_DEPS}; run tools/web/build-deps.sh (make web does)")
endif()

function(solitaire_web_library name)
    add_library(${name} INTERFACE IMPORTED)
    set(paths)
    foreach(lib ${ARGN})
        list(APPEND paths "${SOLITAIRE_WEB_DEPS}/lib/lib${lib}.a")
    endforeach()
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${paths}"
        INTERFACE_INCLUDE_DIRECTORIES "${SOLITAIRE_WEB_DEPS}/include;${SOLITAIRE_WEB_DEPS}/include/SDL2")
endfunction()
solitaire_web_library(PkgConfig::SQLITE3 sqlite3)
solitaire_web_library(PkgConfig::SDL2 SDL2_ttf SDL2_image freetype SDL2)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SOLITAIRE_WEB_DEPS}/include")
# No threads in the browser build: the code that would start one falls back to doing the work in place.
add_library(Threads::Threads INTERFACE IMPORTED)

# The library's exceptions are off by default in emscripten; the game's error paths rely on them. A frame
# task that resumes the one awaiting it hands over by a tail call, which clang compiles for WebAssembly only
# with the tail-call feature (in Chrome since 112, Firefox since 121, Safari since 18.2).
add_compile_options(-fexceptions -mtail-call)
# Its clang finds the coroutine types in std::experimental, as platform/tasks/coroutine.h puts them, and says
# so on every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
