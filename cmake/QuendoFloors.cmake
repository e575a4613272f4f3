# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the source tree, one static library each.
#
#   quendo_floor(<floor> [USES <floor>...] [LINKS <target>...])
#
# builds every source file of the folder <floor> into the library
# quendo_<floor>, linked to the libraries of the floors it USES and to LINKS.
# Its sources see only their own floor and the floors they use: each library
# gets an include root of its own, a folder of links to just those floors, and
# the source tree itself is never on its include path. An include that points
# up or across ("app/..." from game/) therefore finds no file and fails the
# build; tools/check-floors.sh repeats the rule as a quick test with a clear
# message.

set(QUENDO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

# A folder that holds links named after the given floors, each to its source
# folder. Where links cannot be made, the folders are copied, which still
# keeps the floors apart, though edits then need a new configure.
function(quendo_include_root root)
  file(MAKE_DIRECTORY ${root})
  foreach(floor IN LISTS ARGN)
    if(NOT EXISTS ${root}/${floor})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${floor} ${root}/${floor} COPY_ON_ERROR SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Warnings of every floor; the release build adds Debian's hardening flags
# (cmake/QuendoHardening.cmake).
set(QUENDO_WARNINGS -Wall -Wextra)

# A floor's headers include the headers of the floors below it, so a floor
# sees every floor its own floors use, however deep.
function(quendo_floor floor)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS;PRECOMPILE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${floor}/*.cpp ${CMAKE_SOURCE_DIR}/${floor}/*.h)
  set(target quendo_${floor})
  add_library(${target} STATIC ${sources})

  set(seen ${arg_USES})
  foreach(used IN LISTS arg_USES)
    get_property(below GLOBAL PROPERTY QUENDO_FLOORS_SEEN_BY_${used})
    list(APPEND seen ${below})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY QUENDO_FLOORS_SEEN_BY_${floor} ${seen})

  set(root ${QUENDO_INCLUDE_ROOTS}/${floor})
  quendo_include_root(${root} ${floor} ${seen})
  target_include_directories(${target} PRIVATE ${root})
  foreach(used IN LISTS arg_USES)
    target_link_libraries(${target} PUBLIC quendo_${used})
  endforeach()
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  target_compile_options(${target} PRIVATE ${QUENDO_WARNINGS})
  if(arg_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${arg_PRECOMPILE})
  endif()
endfunction()
