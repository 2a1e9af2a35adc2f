# Fails when a source file under ROOT includes from a folder its layer must not reach: platform/
# (the engine) includes nothing of the game, and core/ (the game's base) nothing of the folders
# built on it. Run as: cmake -DROOT=<source folder> -P CheckLayers.cmake
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<source folder>")
endif()

# Each layer with the folders it must not include from.
set(forbidden_platform app core meta run scenes services tools)
set(forbidden_core app meta run scenes services tools)

set(wrong "")
foreach(layer platform core)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  list(JOIN forbidden_${layer} "|" folders)
  foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${folders})/")
    foreach(line IN LISTS includes)
      string(STRIP "${line}" line)
      string(APPEND wrong "  ${source}: ${line}\n")
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes against the layers (platform/ knows nothing of the game; core/ "
                      "nothing of app/, meta/, run/, scenes/, services/ or tools/):\n${wrong}")
endif()
message(STATUS "The layers hold: platform/ and core/ include only downward")
