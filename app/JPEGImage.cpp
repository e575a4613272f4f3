// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JPEGImage.h"

#include "core/Exceptions.h"
#include "core/RegularFile.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int minProgressStep = 1;
constexpr int maxProgressStep = 100;
constexpr int maxQuality = 100;

bool isEnumOrdinal(int value)
{
    return value >= 0 && value <= 2;
}

} // namespace

TCustomJPEGImage::TCustomJPEGImage(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize TCustomJPEGImage::pictureSize() const
{
    return picture_.isNull() ? QSize(0, 0) : picture_.size();
}

void TCustomJPEGImage::setStretch(bool stretch)
{
    if (stretch_ == stretch)
        return;
    stretch_ = stretch;
    update();
}

void TCustomJPEGImage::setCenter(bool center)
{
    if (center_ == center)
        return;
    center_ = center;
    update();
}

void TCustomJPEGImage::setNumOfColors(TNumOfColors value)
{
    changeSetting(&DecodeSettings::numOfColors, value);
}

void TCustomJPEGImage::setDCTMethod(TDCTMethod value)
{
    changeSetting(&DecodeSettings::dctMethod, value);
}

void TCustomJPEGImage::setDither(TDither value)
{
    changeSetting(&DecodeSettings::dither, value);
}

void TCustomJPEGImage::setFastProcessing(bool value)
{
    changeSetting(&DecodeSettings::fastProcessing, value);
}

void TCustomJPEGImage::setGrayScale(bool value)
{
    changeSetting(&DecodeSettings::grayScale, value);
}

void TCustomJPEGImage::setNoSmooth(bool value)
{
    changeSetting(&DecodeSettings::noSmooth, value);
}

void TCustomJPEGImage::setOnePass(bool value)
{
    changeSetting(&DecodeSettings::onePass, value);
}

// A step of 0 would divide by zero in the progress rule; a percentage only
// means something in 1..100, so values outside are brought back into range.
void TCustomJPEGImage::setProgressStep(int percent)
{
    progressStep_ = std::clamp(percent, minProgressStep, maxProgressStep);
}

void TCustomJPEGImage::setQuality(int quality)
{
    quality_ = std::clamp(quality, 0, maxQuality);
}

// The enumerations have three values; a language file naming another
// ordinal changes nothing.
void TCustomJPEGImage::setNumOfColorsValue(int value)
{
    if (isEnumOrdinal(value))
        setNumOfColors(static_cast<TNumOfColors>(value));
}

void TCustomJPEGImage::setDCTMethodValue(int value)
{
    if (isEnumOrdinal(value))
        setDCTMethod(static_cast<TDCTMethod>(value));
}

void TCustomJPEGImage::setDitherValue(int value)
{
    if (isEnumOrdinal(value))
        setDither(static_cast<TDither>(value));
}

void TCustomJPEGImage::decode()
{
    if (jpegBuffer_.isEmpty()) {
        showPicture(QImage(), QByteArray());
        return;
    }
    if (holdsDecodeOf(jpegBuffer_))
        return;
    ProgressOptions progress;
    progress.step = progressStep_;
    if (onProgress_)
        progress.report = [this] { onProgress_(this); };
    showPicture(decodePicture(jpegBuffer_, settings_, progress), jpegBuffer_);
}

bool TCustomJPEGImage::holdsDecodeOf(const QByteArray& bytes) const
{
    return !onProgress_ && !picture_.isNull() && settings_ == pictureSettings_ && bytes == pictureBytes_;
}

void TCustomJPEGImage::showPicture(QImage picture, QByteArray decodedFrom)
{
    picture_ = std::move(picture);
    pictureBytes_ = std::move(decodedFrom);
    pictureSettings_ = settings_;
    stretched_ = QImage();
    update();
}

// Drawn once per size the way a stretched paint of the picture itself draws
// it (nearest pixel, no smoothing), so the look is the same and a paint is a
// plain copy.
const QImage& TCustomJPEGImage::stretchedPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (stretched_.size() != devicePixels || stretched_.devicePixelRatio() != ratio) {
        stretched_ = QImage(devicePixels, QImage::Format_ARGB32_Premultiplied);
        stretched_.setDevicePixelRatio(ratio);
        stretched_.fill(Qt::transparent);
        QPainter painter(&stretched_);
        painter.drawImage(rect(), picture_);
    }
    return stretched_;
}

// Stretch: the whole client area, proportions not kept. Center: natural size
// at ((W - w) div 2, (H - h) div 2), cut at the edges. Stretch wins.
void TCustomJPEGImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.drawImage(QPoint(0, 0), stretchedPicture());
        return;
    }
    QPoint topLeft(0, 0);
    if (center_)
        topLeft = QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2);
    painter.drawImage(topLeft, picture_);
}

TJPEGImage::TJPEGImage(QWidget* parent) : TCustomJPEGImage(parent)
{
}

void TJPEGImage::setFileName(const std::string& name)
{
    fileName_ = name;
    setJpegBuffer(name.empty() ? QByteArray() : readWholeFile(name));
    if (holdsDecodeOf(jpegBuffer()) || takeReadyPicture())
        return;
    decode();
    // A file the prefetch had not decoded yet: the next visit of its row
    // finds the picture there.
    if (prefetch_ != nullptr && !onProgress())
        prefetch_->keep({fileName_, jpegBuffer(), picture()}, decodeSettings());
}

void TJPEGImage::setPrefetch(PicturePrefetch* prefetch)
{
    prefetch_ = prefetch;
}

bool TJPEGImage::takeReadyPicture()
{
    if (prefetch_ == nullptr || jpegBuffer().isEmpty() || onProgress())
        return false;
    std::optional<PrefetchedPicture> ready = prefetch_->take(fileName_, jpegBuffer(), decodeSettings());
    if (!ready)
        return false;
    if (ready->picture.isNull())
        throw EJPEGException(ready->failure);
    // The same content: keep one copy of it.
    setJpegBuffer(ready->bytes);
    showPicture(std::move(ready->picture), std::move(ready->bytes));
    return true;
}
