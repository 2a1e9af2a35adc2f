# The layers of the source tree and the arrows allowed between them, in one place. A folder may
# include from itself and from the folders listed for it, nothing else of the game's folders:
#
#   app/        the command line and main loops, over everything below
#   tools/      the save tool, on the game's base
#   scenes/     the scene builders, over the game's components
#   meta/ run/  between runs and the run itself: side by side, neither includes the other
#   services/   the phone's services, under both: it knows the panels above only by tag and name
#   core/       the game's base: save record, managers, the tables of stages, fish, guns, bosses
#               and goals
#   platform/   the engine, which knows nothing of the game
#
# Fails naming each include against these arrows. Run as: cmake -DROOT=<source folder> -P CheckLayers.cmake
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DROOT=<source folder>")
endif()

set(layers app tools scenes meta run services core platform)
set(allowed_app scenes meta run services core platform)
set(allowed_tools core platform)
set(allowed_scenes meta run services core platform)
set(allowed_meta services core platform)
set(allowed_run services core platform)
set(allowed_services core platform)
set(allowed_core platform)
set(allowed_platform "")

set(wrong "")
foreach(layer IN LISTS layers)
  set(forbidden ${layers})
  list(REMOVE_ITEM forbidden ${layer} ${allowed_${layer}})
  if(NOT forbidden)
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  list(JOIN forbidden "|" folders)
  foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${folders})/")
    foreach(line IN LISTS includes)
      string(STRIP "${line}" line)
      string(APPEND wrong "  ${source}: ${line}\n")
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes against the layers (cmake/CheckLayers.cmake lists the allowed arrows):\n${wrong}")
endif()
message(STATUS "The layers hold: every include follows an allowed arrow")
