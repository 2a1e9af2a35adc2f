# Warnings are errors on every compiler we build with.
add_library(driftscale_warnings INTERFACE)
target_compile_options(driftscale_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wformat=2 -Wimplicit-fallthrough -Werror)

if(DRIFTSCALE_SANITIZE)
  set(sanitize -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14's function-type check cannot assemble some of our coroutine code; the rest of the
    # undefined-behaviour checks stay on.
    list(APPEND sanitize -fno-sanitize=function)
  endif()
  add_compile_options(${sanitize})
  add_link_options(${sanitize})
endif()

# The hardening Debian builds its programs with: checked C library calls where sizes are known
# (which wants optimisation) and every symbol bound at start, with a read-only relocation table.
if(NOT EMSCRIPTEN AND NOT DRIFTSCALE_SANITIZE AND NOT DRIFTSCALE_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
