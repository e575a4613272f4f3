// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/WordPictureMaker.h"

#include "core/Exceptions.h"
#include "picture/DecodeSettings.h"
#include "picture/JpegDecoder.h"
#include "picture/JpegEncoder.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// Qt's readers refuse an image larger than their allocation limit, 128 MiB
// unless raised: less than an 8000 x 6000 photo takes. Photos are read up to
// the game's own bound, at the 8 bytes a pixel of the deepest formats (16
// bits a channel); the bound itself is checked before reading.
constexpr std::uint64_t kDeepestPixelBytes = 8;
constexpr int kPhotoAllocationLimitMiB =
    static_cast<int>((maxPicturePixels * kDeepestPixelBytes + (1u << 20) - 1) >> 20);

[[noreturn]] void cannotRead(FailureCode code, const std::string& path, const std::string& reason,
                             std::vector<std::string> more = {})
{
    std::vector<std::string> details{path};
    details.insert(details.end(), more.begin(), more.end());
    throw EPhotoUnreadable(code, std::move(details), "Cannot read the picture " + path + ": " + reason);
}

// Raised at every read, never lowered (0 means no limit): the limit is the
// process's, and a caller may have set its own.
void allowPhotosUpToTheBound()
{
    const int current = QImageReader::allocationLimit();
    if (current != 0 && current < kPhotoAllocationLimitMiB)
        QImageReader::setAllocationLimit(kPhotoAllocationLimitMiB);
}

FailureCode failureCodeOf(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return FailureCode::PhotoMissing;
    case QImageReader::UnsupportedFormatError:
        return FailureCode::PhotoUnknownFormat;
    case QImageReader::InvalidDataError:
        return FailureCode::PhotoDamaged;
    case QImageReader::DeviceError:
    case QImageReader::UnknownError:
        break;
    }
    return FailureCode::PhotoUnreadable;
}

} // namespace

QImage readPhoto(const std::string& path)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo info(file);
    if (!info.exists())
        cannotRead(FailureCode::PhotoMissing, path, "there is no such file");
    if (!info.isFile())
        cannotRead(FailureCode::PhotoNotAFile, path, "it is not a file");
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (declared.isValid()
        && static_cast<std::uint64_t>(declared.width()) * static_cast<std::uint64_t>(declared.height())
            > maxPicturePixels)
        cannotRead(FailureCode::PhotoTooLarge, path,
                   "it has " + std::to_string(declared.width()) + " x " + std::to_string(declared.height())
                       + " pixels, more than 64 megapixels",
                   {std::to_string(declared.width()), std::to_string(declared.height())});
    allowPhotosUpToTheBound();
    QImage photo = reader.read();
    if (photo.isNull())
        cannotRead(failureCodeOf(reader.error()), path, reader.errorString().toStdString());
    if (photo.colorSpace().isValid())
        photo.convertToColorSpace(QColorSpace::SRgb);
    return photo;
}

QImage squareOnWhite(const QImage& photo, int side)
{
    QSize fitted = photo.size().scaled(side, side, Qt::KeepAspectRatio);
    // A sliver of a picture keeps at least one pixel across.
    fitted = fitted.expandedTo(QSize(1, 1));
    const QImage scaled = photo.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage square(side, side, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter painter(&square);
    painter.drawImage(QPoint((side - fitted.width()) / 2, (side - fitted.height()) / 2), scaled);
    painter.end();
    return square;
}

std::vector<std::uint8_t> makeWordPicture(const std::string& path)
{
    std::vector<std::uint8_t> jpeg = encodeBaselineJpeg(squareOnWhite(readPhoto(path)), kWordPictureQuality);
    // Read back as the board will: a picture the game cannot show is not written.
    decodeJpegToBmp(jpeg, DecodeSettings{});
    return jpeg;
}
