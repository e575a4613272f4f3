// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureImage.h"

#include "core/Exceptions.h"

#include <QImageReader>
#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdint>
#include <vector>

namespace {

// Raises Qt's process-wide limit once, never lowers it (0 means no limit).
void allowPicturesUpToTheBound()
{
    static const bool raised = [] {
        const int current = QImageReader::allocationLimit();
        if (current != 0 && current < pictureAllocationLimitMiB)
            QImageReader::setAllocationLimit(pictureAllocationLimitMiB);
        return true;
    }();
    (void)raised;
}

// The 8-bit bitmaps the decoder writes (every board setting but true
// colour) become the picture in place: rows turned top-down and moved to
// the start of the buffer, which the picture then owns. The picture is the
// one Qt's bitmap reader would make, without a second buffer the size of
// the picture, which for a photo costs as much as a tenth of the decode in
// fresh memory. Null, and bmp left as it was, when the bitmap is not an
// 8-bit one as the decoder writes it: the reader then loads it.
QImage pictureInPlace(std::vector<std::uint8_t>& bmp)
{
    constexpr std::size_t fileHeaderSize = 14;
    constexpr std::size_t infoHeaderSize = 40;
    constexpr std::size_t tableEntries = 256;
    constexpr std::size_t tableEntrySize = 4;
    constexpr std::size_t pixelsAt = fileHeaderSize + infoHeaderSize + tableEntries * tableEntrySize;
    const auto read = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | bmp[at + static_cast<std::size_t>(i)];
        return value;
    };
    if (bmp.size() < pixelsAt || read(28, 2) != 8 || read(46, 4) != tableEntries || read(10, 4) != pixelsAt)
        return {};
    const std::uint32_t width = read(18, 4);
    const std::uint32_t height = read(22, 4);
    const std::size_t rowSize = (std::size_t{width} + 3) / 4 * 4;
    if (width == 0 || height == 0 || height > INT32_MAX || bmp.size() != pixelsAt + rowSize * height)
        return {};
    QList<QRgb> table(tableEntries);
    for (std::size_t i = 0; i < tableEntries; ++i) {
        const std::uint8_t* entry = bmp.data() + fileHeaderSize + infoHeaderSize + i * tableEntrySize;
        table[static_cast<qsizetype>(i)] = qRgb(entry[2], entry[1], entry[0]);
    }

    std::uint8_t* pixels = bmp.data();
    std::memmove(pixels, pixels + pixelsAt, rowSize * height);
    std::vector<std::uint8_t> spare(rowSize);
    for (std::size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), pixels + top * rowSize, rowSize);
        std::memcpy(pixels + top * rowSize, pixels + bottom * rowSize, rowSize);
        std::memcpy(pixels + bottom * rowSize, spare.data(), rowSize);
    }
    auto* owner = new std::vector<std::uint8_t>(std::move(bmp));
    QImage picture(
        owner->data(), static_cast<int>(width), static_cast<int>(height), static_cast<qsizetype>(rowSize),
        QImage::Format_Indexed8, [](void* buffer) { delete static_cast<std::vector<std::uint8_t>*>(buffer); }, owner);
    picture.setColorTable(std::move(table));
    return picture;
}

} // namespace

QImage decodePicture(const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress)
{
    allowPicturesUpToTheBound();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    std::vector<std::uint8_t> bmp = decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, settings, progress);
    QImage loaded = pictureInPlace(bmp);
    if (loaded.isNull() && !loaded.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"))
        throw EJPEGException("The decoded picture cannot be loaded as a bitmap");
    return loaded;
}
