# SPDX-License-Identifier: GPL-3.0-or-later
# The programs read files from anyone (photos, recordings, language files),
# so an optimized build gets the hardening Debian gives its own packages, the
# flags `dpkg-buildflags` prints with hardening=+all: fortified libc calls,
# stack protection, position-independent executables, and the relocations
# read-only once bound, all bound at start. The sanitizer and fuzzing builds
# check the code in their own way and leave these out.

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT QUENDO_SANITIZE AND NOT QUENDO_FUZZ)
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
