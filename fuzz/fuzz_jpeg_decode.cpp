// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG bytes through the decode step with the board's settings, as the
// picture control runs it: libjpeg into the in-memory BMP, then the BMP into
// a QImage. Any failure must be an EJPEGException; a success must give a BMP
// that loads.

#include "core/Exceptions.h"
#include "picture/JpegDecoder.h"

#include <QImage>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0; // the control clears its picture without decoding
    std::vector<std::uint8_t> bmp;
    try {
        bmp = decodeJpegToBmp({data, size}, DecodeSettings{});
    } catch (const EJPEGException&) {
        return 0;
    }
    QImage picture;
    if (!picture.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"))
        std::abort();
    return 0;
}
