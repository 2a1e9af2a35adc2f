# The browser build (emcmake cmake; scripts/web): the game as a page in page/, index.html with its
# script, its WebAssembly and its data package (the baked assets, sounds compressed).
#
# The picture decoder and the save writer run on threads, so the page shares its memory with
# workers: it needs a cross-origin isolated page (scripts/web's server sends the headers).
add_compile_options(-pthread -fexceptions)
# What the browser's C++ library lacks of C++20, in the standard's names (see the files there).
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)
# Coroutines come from std::experimental there (cmake/web-compat/coroutine), which clang 14 warns of.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-pthread -fexceptions)
set(DRIFTSCALE_WEB_THREADS 10 CACHE STRING "Workers started with the page (decoder and writer threads)")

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
    -sPTHREAD_POOL_SIZE=${DRIFTSCALE_WEB_THREADS}
    -sINITIAL_MEMORY=192MB -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=ccall,HEAP8
    -sEXPORTED_FUNCTIONS=_main,_driftscale_state,_driftscale_control,_driftscale_back
    -sENVIRONMENT=web,worker
    -sMINIFY_HTML=0  # its minifier is not in Debian
    # SDL's sound calls these two of Emscripten's own functions (a file: "$" does not pass a shell).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/app/browser/sound-library-functions.json
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
endfunction()
