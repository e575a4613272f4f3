# SPDX-License-Identifier: GPL-3.0-or-later
# Copies lingue.txt and every language file from SRC to DST.
file(GLOB languageFiles "${SRC}/*.lng" "${SRC}/lingue.txt")
if(languageFiles)
  file(COPY ${languageFiles} DESTINATION "${DST}")
endif()
