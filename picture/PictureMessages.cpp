// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureMessages.h"

namespace {

// Indexed by code - firstPictureMessage.
const char* const pictureMessageTable[] = {
    "BMP output must be grayscale or RGB",
    "Picture too large: %d x %d pixels, more than 64 megapixels",
    "Decoding cancelled",
    nullptr,
};

} // namespace

void installPictureMessages(jpeg_error_mgr& err)
{
    // libjpeg finds a code between the first and last add-on codes at index code minus
    // firstPictureMessage, so JERR_DECODE_CANCELLED reads the third entry.
    err.addon_message_table = pictureMessageTable;
    err.first_addon_message = firstPictureMessage;
    err.last_addon_message = lastPictureMessage;
}
