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

[[noreturn]] void cannotRead(const std::string& path, const std::string& reason, PhotoProblem problem)
{
    throw EPhotoUnreadable("Cannot read the picture " + path + ": " + reason, problem);
}

PhotoProblem problemOf(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return PhotoProblem::Missing;
    case QImageReader::UnsupportedFormatError:
        return PhotoProblem::UnknownFormat;
    case QImageReader::InvalidDataError:
        return PhotoProblem::Damaged;
    default:
        return PhotoProblem::Unreadable;
    }
}

} // namespace

QImage readPhoto(const std::string& path)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(path));
    const QFileInfo info(file);
    if (!info.exists())
        cannotRead(path, "there is no such file", PhotoProblem::Missing);
    if (!info.isFile())
        cannotRead(path, "it is not a file", PhotoProblem::NotAFile);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage photo = reader.read();
    if (photo.isNull())
        cannotRead(path, reader.errorString().toStdString(), problemOf(reader.error()));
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
