// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word's picture that the game cannot show but Qt's readers can (a PNG
// renamed ".jpg", a JPEG libjpeg refuses) made into a word picture the game
// shows, under the same name. The file is replaced whole or not at all.

#include <string>

// Throws Exception when the picture cannot be read or the new one written;
// the file is then as it was.
// REQUIRES: a QGuiApplication exists (for the image readers' plugins).
void convertWordPicture(const std::string& path);
