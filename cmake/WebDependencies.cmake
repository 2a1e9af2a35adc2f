# Libraries of the browser build (see cmake/Dependencies.cmake).
set(CMAKE_FIND_PACKAGE_PREFER_CONFIG ON)
find_package(SDL2 REQUIRED CONFIG)
# SDL2_image decodes PNG and JPEG with its own stb_image, but its config file asks for the two
# libraries all the same: empty stand-ins answer it.
foreach(lib PNG JPEG)
  add_library(${lib}::${lib} INTERFACE IMPORTED)
endforeach()
find_package(SDL2_image REQUIRED CONFIG)
# FreeType's own config file names its library "freetype"; SDL2_ttf links the name CMake's module gives.
find_package(freetype REQUIRED CONFIG)
add_library(Freetype::Freetype INTERFACE IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES INTERFACE_LINK_LIBRARIES freetype)
set(Freetype_FOUND TRUE)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)

# The static libraries stand in for the names the native build links.
foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# Header-only, so Debian's copies serve the browser too: only their own folders are put on the
# include path, never /usr/include itself, whose system headers are not the browser's.
set(DRIFTSCALE_WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${DRIFTSCALE_WEB_HEADERS})
foreach(dir nlohmann CLI)
  if(NOT EXISTS ${DRIFTSCALE_WEB_HEADERS}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${DRIFTSCALE_WEB_HEADERS}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${DRIFTSCALE_WEB_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${DRIFTSCALE_WEB_HEADERS})
