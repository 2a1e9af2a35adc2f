# The browser build (emcmake cmake; scripts/web): the game as a page in page/, index.html with its
# script, its WebAssembly and its data package (the baked assets, sounds compressed).
#
# The page runs on one thread: shared memory would need a cross-origin isolated page, which a
# plain static host does not give, and each worker would hold a copy of the runtime. The picture
# decoder and the save writer find they cannot start threads and work on the page's own thread
# (a save is written in memory there: the browser's storage is written by the page, see
# app/browser/SaveFolderSync).
add_compile_options(-fexceptions)
# What the browser's C++ library lacks of C++20, in the standard's names (see the files there).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)
# Coroutines come from std::experimental there (cmake/web-compat/coroutine), which clang 14 warns of.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
set(DRIFTSCALE_WEB_START_MEMORY 32MB CACHE STRING "The page's WebAssembly heap at start (it grows)")
include(${CMAKE_CURRENT_LIST_DIR}/WebApp.cmake)

function(driftscale_web_page target sources)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE driftscale_game CLI11::CLI11)
  add_dependencies(${target} driftscale_assets)
  set(shell ${CMAKE_SOURCE_DIR}/app/browser/shell.html)
  # Linked again when the page's frame or any baked asset (the manifest follows them) changes.
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page
    LINK_DEPENDS "${shell};${CMAKE_BINARY_DIR}/assets/manifest.txt")
  target_link_options(${target} PRIVATE
    --shell-file ${shell}
    "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets@/assets"
    # The assets folder is also its CMake folder: the build's own files and the sounds' WAVs stay out.
    "SHELL:--exclude-file ${CMAKE_BINARY_DIR}/assets/CMakeFiles"
    "SHELL:--exclude-file ${CMAKE_BINARY_DIR}/assets/cmake_install.cmake"
    -lidbfs.js
    # The heap starts small, as a low-end phone may refuse a large one, and grows as a stage needs.
    -sINITIAL_MEMORY=${DRIFTSCALE_WEB_START_MEMORY} -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=ccall,HEAP8
    -sEXPORTED_FUNCTIONS=_main,_driftscale_state,_driftscale_control,_driftscale_controls,_driftscale_back
    -sENVIRONMENT=web
    -sMINIFY_HTML=0  # its minifier is not in Debian
    # SDL's sound calls these two of Emscripten's own functions (a file: "$" does not pass a shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/browser/sound-library-functions.json
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
  driftscale_web_app(${target})
endfunction()
