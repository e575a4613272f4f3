// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board operation that loads a word's picture into the picture control
// and fits it into its frame.

#include <QSize>
#include <string>

class TJPEGImage;

// Loads a word's picture from its path (see core/PictureNames), then applies the fit rule against the frame's outer size. When the load throws,
// the flags are left as they were and the exception goes on to the caller.
void showWordPicture(TJPEGImage& image, QSize frameOuterSize, const std::string& picturePath);
