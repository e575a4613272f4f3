// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JPEG file held in memory becomes the picture the control paints: decoded
// to the in-memory BMP, which Qt's bitmap reader then loads. Safe to call on
// any thread; it touches no widget.

#include "picture/DecodeSettings.h"
#include "picture/JpegDecoder.h"

#include <QByteArray>
#include <QImage>

// The limit, in MiB, that Qt's image reader must allow so that a picture of
// maxPicturePixels loads: the reader counts at least 4 bytes a pixel,
// whatever the format it makes.
constexpr int pictureAllocationLimitMiB = static_cast<int>((maxPicturePixels * 4 + (1u << 20) - 1) >> 20);

// REQUIRES: jpeg is not empty.
// An 8-bit indexed image with the board's settings. Throws what
// decodeJpegToBmp throws, and EJPEGException when the bitmap cannot be made.
QImage decodePicture(const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress = {});
