# The browser build of the game: build/web/solitaire.{js,wasm,data} and our own index.html. The data
# folder packed into solitaire.data is a desktop build's (the art and sounds are drawn by tools that run on
# the build machine); make web builds that first.
set(SOLITAIRE_WEB_DATA "${PROJECT_SOURCE_DIR}/build/release/data" CACHE PATH
    "The built data folder (art, sounds, fonts, tables) that the browser build packs")
if(NOT EXISTS "${SOLITAIRE_WEB_DATA}/Atlas")
    message(FATAL_ERROR "no built data folder at ${SOLITAIRE_WEB_DATA}; build the desktop game first (make build)")
endif()

add_executable(solitaire ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/command_line.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/game_start.cpp)
target_link_libraries(solitaire PRIVATE scenes core platform_web)
set_target_properties(solitaire PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
target_link_options(solitaire PRIVATE
    -O3
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -lidbfs.js
    # SDL's browser audio and timers call these from emscripten's library; its own SDL port would add them.
    # (Read from a file: their names begin with a dollar sign, which the build's shell would expand.)
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/library_functions.json"
    "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/store.js"
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
    # The desktop's icons are for its launcher; the page has its own.
    "SHELL:--preload-file ${SOLITAIRE_WEB_DATA}@/data"
    "SHELL:--exclude-file ${SOLITAIRE_WEB_DATA}/Icons")
# The packed data is made when the game links, so a changed data file links it again.
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS ${SOLITAIRE_WEB_DATA}/*)
list(FILTER web_data EXCLUDE REGEX "/Icons/")
set_property(TARGET solitaire APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/store.js ${web_data})

add_custom_command(TARGET solitaire POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html)
