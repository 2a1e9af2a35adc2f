# Every library comes from Debian; scripts/deps installs them. The browser build takes SDL2 and
# Box2D from the prefix scripts/web-deps builds (found through CMAKE_PREFIX_PATH) and Debian's
# header-only libraries from /usr/include, and builds no tests.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(GTest REQUIRED CONFIG)
if(DRIFTSCALE_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()
