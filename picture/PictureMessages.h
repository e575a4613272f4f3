// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages of our own that travel through libjpeg's error manager, so that a
// failure of the BMP writer or of the size check ends the decode exactly as a
// libjpeg error does. Installed as libjpeg's add-on message table.

#include <cstdio>
#include <jpeglib.h>

enum PictureMessageCode {
    firstPictureMessage = 1000, // clear of libjpeg's own codes, as djpeg's are
    JERR_BMP_COLORSPACE = firstPictureMessage,
    JERR_PICTURE_TOO_LARGE, // two parameters: width, height
    JERR_DECODE_CANCELLED,  // never shown: becomes DecodeCancelled
    lastPictureMessage = JERR_DECODE_CANCELLED,
};

// REQUIRES: err comes from jpeg_std_error.
void installPictureMessages(jpeg_error_mgr& err);
