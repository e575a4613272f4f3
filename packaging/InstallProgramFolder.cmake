# SPDX-License-Identifier: GPL-3.0-or-later
# Install-time steps that install() cannot express directly. Runs inside
# cmake_install.cmake; QUENDO_DATA_DIR, QUENDO_PROGRAM_SUBDIR, QUENDO_BIN_SUBDIR,
# QUENDO_LINKED_PROGRAMS and QUENDO_OBJCOPY are set just before it.

# The language list and language files, found now rather than at configure
# time so that a newly added language needs no re-configure.
file(GLOB languageFiles "${QUENDO_DATA_DIR}/lingue.txt" "${QUENDO_DATA_DIR}/*.lng")
if(languageFiles)
  file(INSTALL ${languageFiles} DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUENDO_PROGRAM_SUBDIR}")
endif()

# The compiler's notes in the .comment section say nothing to a user of the
# program; Debian's own packages leave them out.
if(QUENDO_OBJCOPY)
  foreach(program IN LISTS QUENDO_LINKED_PROGRAMS)
    set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUENDO_PROGRAM_SUBDIR}/${program}")
    if(EXISTS "${installed}")
      execute_process(COMMAND "${QUENDO_OBJCOPY}" --remove-section=.comment "${installed}"
                      RESULT_VARIABLE stripped)
      if(NOT stripped EQUAL 0)
        message(FATAL_ERROR "objcopy could not remove the .comment section of ${installed}")
      endif()
    endif()
  endforeach()
endif()

# bin/ gets relative links into the program folder, so the installed tree can
# be moved as a whole. The program resolves the link through /proc/self/exe
# and so still finds its pictures beside the real executable.
set(binDir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUENDO_BIN_SUBDIR}")
file(MAKE_DIRECTORY "${binDir}")
foreach(program IN LISTS QUENDO_LINKED_PROGRAMS)
  file(RELATIVE_PATH target "${CMAKE_INSTALL_PREFIX}/${QUENDO_BIN_SUBDIR}"
       "${CMAKE_INSTALL_PREFIX}/${QUENDO_PROGRAM_SUBDIR}/${program}")
  message(STATUS "Installing: ${binDir}/${program} -> ${target}")
  file(REMOVE "${binDir}/${program}")
  file(CREATE_LINK "${target}" "${binDir}/${program}" SYMBOLIC)
  # Listed in install_manifest.txt with the installed files, for uninstalling.
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${binDir}/${program}")
endforeach()
