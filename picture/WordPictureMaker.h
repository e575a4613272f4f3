// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Making a word picture from a photo or a drawing: read in any format Qt's
// image readers know (JPEG, PNG, BMP, GIF, and WebP with Qt's extra image
// formats), turned upright by its EXIF orientation, padded to a square on
// white so nothing is cut or distorted, scaled to 400 x 400 and written as
// a baseline JPEG that the game's own decoder has read back.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Exceptions.h"

inline constexpr int kWordPictureSide = 400;

// A photo that could not be read; its code (one of the Photo... codes) says
// why, for a message in the reader's language, and what() in English.
class EPhotoUnreadable : public Exception {
public:
    using Exception::Exception;
};

inline constexpr int kWordPictureQuality = 90;

// The photo at path, upright, in sRGB when it says which colours it holds.
// Any photo up to the game's bound (maxPicturePixels) is read.
// Throws EPhotoUnreadable "Cannot read the picture <path>: <reason>", with one of
// the Photo... codes (core/FailureCode.h).
QImage readPhoto(const std::string& path);

// The whole photo centred on a white square of side x side, scaled smoothly
// and keeping its proportions; transparent parts become white.
// REQUIRES: photo is not null; side > 0.
QImage squareOnWhite(const QImage& photo, int side = kWordPictureSide);

// The JPEG file for the photo at path. Throws Exception when the photo
// cannot be read, EJPEGException when the result would not decode.
std::vector<std::uint8_t> makeWordPicture(const std::string& path);
