// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word a dropped picture's file name suggests, to prefill the word
// field: "Gatto.JPG" -> "gatto", "gat-to.png" -> "gat-to" (the teacher's
// own split). A name that does not read as a word, such as a camera's
// "IMG_2041.JPG" or "gatto (1).jpg", suggests nothing: an empty field asks
// for the word instead of offering a wrong one.

#include <QString>

// Reads as a word: letters only, with at most one "-" between letters.
// fileName may carry folders; only its last part counts, less its extension.
QString wordFromFileName(const QString& fileName);
