# SPDX-License-Identifier: GPL-3.0-or-later
# Build variants that check the program rather than ship it:
#   QUENDO_SANITIZE          the program and its tests with AddressSanitizer,
#                            UndefinedBehaviorSanitizer and LeakSanitizer
#   QUENDO_FUZZ              libFuzzer targets in fuzz/ (needs clang)
#   QUENDO_BUILD_BENCHMARKS  Google Benchmark programs in bench/
# The root CMakeLists.txt adds fuzz/ and bench/ when asked. Each variant
# wants a build folder of its own; tools/dev.sh test-sanitized and
# tools/fuzz.sh set them up.

option(QUENDO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUENDO_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)
option(QUENDO_BUILD_BENCHMARKS "Build the benchmarks in bench/" OFF)

set(QUENDO_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/lsan.supp)

if(QUENDO_SANITIZE AND QUENDO_FUZZ)
  message(FATAL_ERROR "QUENDO_FUZZ already sanitizes; configure it in a build folder of its own")
endif()

if(QUENDO_SANITIZE)
  # Any report ends the program with an error, so a test that provokes one fails.
  # -O1, as the sanitizers advise, and line tables alone for the reports'
  # files and lines: the build takes about a third less time than at -O2 -g.
  add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # Every executable of this build, test discovery included, runs with the
  # sanitizers' options (a test run by a script gets them with
  # quendo_sanitizer_environment()); leaks of third-party libraries at exit are
  # suppressed by the list in tests/, never leaks of our own code.
  set(QUENDO_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
    "LSAN_OPTIONS=suppressions=${QUENDO_LSAN_SUPPRESSIONS}:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${QUENDO_SANITIZER_ENVIRONMENT})
endif()

if(QUENDO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUENDO_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  # The library gets coverage counters; the targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The scripts that run this build's programs pass the environment on; the
# emulator above reaches only tests whose command is a target itself.
function(quendo_sanitizer_environment)
  if(QUENDO_SANITIZE)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${QUENDO_SANITIZER_ENVIRONMENT})
    endforeach()
  endif()
endfunction()
