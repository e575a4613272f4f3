// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/PictureImage.h"

#include "core/Exceptions.h"

#include <QImageReader>
#include <algorithm>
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

} // namespace

QImage decodePicture(const QByteArray& jpeg, const DecodeSettings& settings, const ProgressOptions& progress)
{
    allowPicturesUpToTheBound();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    const std::vector<std::uint8_t> bmp =
        decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, settings, progress);
    QImage loaded;
    if (!loaded.loadFromData(bmp.data(), static_cast<int>(bmp.size()), "BMP"))
        throw EJPEGException("The decoded picture cannot be loaded as a bitmap");
    return loaded;
}
