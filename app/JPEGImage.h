// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The JPEG picture control: keeps the bytes of the last JPEG file it was given,
// decodes them with libjpeg (through an in-memory BMP) into the picture it
// paints, stretched over the control or at natural size, centred.
//
// A decode of the very bytes and settings the shown picture came from would
// give that picture again, so it is kept instead; a progress handler still
// hears every decode. TJPEGImage can also take a picture decoded in advance
// (PicturePrefetch) when the file's bytes are still those it was made from.

#include "core/ControlProperties.h"
#include "picture/DecodeSettings.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <string>

class PicturePrefetch;

class TCustomJPEGImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int NumOfColors READ numOfColorsValue WRITE setNumOfColorsValue)
    Q_PROPERTY(int DCTMethod READ dctMethodValue WRITE setDCTMethodValue)
    Q_PROPERTY(int Dither READ ditherValue WRITE setDitherValue)
    Q_PROPERTY(bool FastProcessing READ fastProcessing WRITE setFastProcessing)
    Q_PROPERTY(bool GrayScale READ grayScale WRITE setGrayScale)
    Q_PROPERTY(bool NoSmooth READ noSmooth WRITE setNoSmooth)
    Q_PROPERTY(bool OnePass READ onePass WRITE setOnePass)
    Q_PROPERTY(int ProgressStep READ progressStep WRITE setProgressStep)
    Q_PROPERTY(int Quality READ quality WRITE setQuality)
    Q_PROPERTY(bool Progressive READ progressive WRITE setProgressive)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool Center READ center WRITE setCenter)
    Q_PROPERTY(int Tag READ tag WRITE setTag)
    Q_PROPERTY(int Left READ x WRITE setLeft)
    Q_PROPERTY(int Top READ y WRITE setTop)
    Q_PROPERTY(int Width READ width WRITE setWidth)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    QUENDO_CONTROL_ACCESSORS

public:
    // Called by the progress rule with the control as sender.
    using ProgressHandler = std::function<void(QObject* sender)>;

    static constexpr int defaultProgressStep = 10;
    static constexpr int defaultQuality = 75;

    explicit TCustomJPEGImage(QWidget* parent = nullptr);

    // The decoded picture: 8-bit indexed with the board's settings, null when empty.
    const QImage& picture() const { return picture_; }
    QSize pictureSize() const;
    // The complete bytes of the last file loaded.
    const QByteArray& jpegBuffer() const { return jpegBuffer_; }
    // Whether the picture is the decode of the buffer with the current
    // settings, as a fresh decode would give it.
    bool showsDecodedBuffer() const { return holdsDecodeOf(jpegBuffer_); }

    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);
    bool center() const { return center_; }
    void setCenter(bool center);

    // Each write of a decode setting decodes the buffer again.
    const DecodeSettings& decodeSettings() const { return settings_; }
    TNumOfColors numOfColors() const { return settings_.numOfColors; }
    void setNumOfColors(TNumOfColors value);
    TDCTMethod dctMethod() const { return settings_.dctMethod; }
    void setDCTMethod(TDCTMethod value);
    TDither dither() const { return settings_.dither; }
    void setDither(TDither value);
    bool fastProcessing() const { return settings_.fastProcessing; }
    void setFastProcessing(bool value);
    bool grayScale() const { return settings_.grayScale; }
    void setGrayScale(bool value);
    bool noSmooth() const { return settings_.noSmooth; }
    void setNoSmooth(bool value);
    bool onePass() const { return settings_.onePass; }
    void setOnePass(bool value);

    // Stored only.
    int progressStep() const { return progressStep_; }
    void setProgressStep(int percent);
    const ProgressHandler& onProgress() const { return onProgress_; }
    void setOnProgress(ProgressHandler handler) { onProgress_ = std::move(handler); }
    int quality() const { return quality_; }
    void setQuality(int quality);
    bool progressive() const { return progressive_; }
    void setProgressive(bool value) { progressive_ = value; }

protected:
    // Replaces the buffer's content; the caller decodes.
    void setJpegBuffer(QByteArray bytes) { jpegBuffer_ = std::move(bytes); }
    // Decodes the buffer into the picture; an empty buffer clears it.
    // Throws EJPEGException, leaving the picture as it was.
    void decode();
    // Whether the picture is what a decode of bytes with the current
    // settings would give, and no progress handler expects to hear it.
    bool holdsDecodeOf(const QByteArray& bytes) const;
    // Shows a picture decoded from bytes with the current settings.
    void showPicture(QImage picture, QByteArray decodedFrom);

    void paintEvent(QPaintEvent* event) override;

private:
    // The enumerations as the translator reads and writes them.
    int numOfColorsValue() const { return static_cast<int>(settings_.numOfColors); }
    void setNumOfColorsValue(int value);
    int dctMethodValue() const { return static_cast<int>(settings_.dctMethod); }
    void setDCTMethodValue(int value);
    int ditherValue() const { return static_cast<int>(settings_.dither); }
    void setDitherValue(int value);

    // Stores one decode setting, then decodes the buffer again.
    template <typename Value> void changeSetting(Value DecodeSettings::*setting, Value value)
    {
        settings_.*setting = value;
        decode();
    }

    // The picture scaled over the whole control, in device pixels; made at
    // the first stretched paint after a change of picture or size.
    const QImage& stretchedPicture();

    QByteArray jpegBuffer_;
    QImage picture_;
    QByteArray pictureBytes_;        // what picture_ was decoded from
    DecodeSettings pictureSettings_; // and with which settings
    QImage stretched_;
    DecodeSettings settings_;
    int progressStep_ = defaultProgressStep;
    ProgressHandler onProgress_;
    int quality_ = defaultQuality;
    bool progressive_ = false;
    bool stretch_ = true;
    bool center_ = true;
};

class TJPEGImage : public TCustomJPEGImage {
    Q_OBJECT
    Q_PROPERTY(QByteArray FileName READ fileNameBytes WRITE setFileNameBytes)

public:
    explicit TJPEGImage(QWidget* parent = nullptr);

    std::string fileName() const { return fileName_; }
    // Stores the name, reads the whole file (an empty name empties the
    // buffer) and decodes, even when the name is the same as before: only
    // the very bytes the shown picture came from keep it without a decode.
    // Throws EFOpenError (buffer and picture unchanged) or EJPEGException.
    // A picture or a failure found in advance by the prefetch counts only
    // when the file's bytes are still those it was decoded from; a failure
    // is then thrown here, as the decode would. A decode of the file that
    // the prefetch is running is waited for, briefly, rather than done again.
    void setFileName(const std::string& name);

    // The pictures decoded in advance; none by default. Not owned; may be
    // destroyed before the control. A picture this control decodes for a
    // file of the prefetch's batch is handed over to it, for the next load.
    void setPrefetch(PicturePrefetch* prefetch);

private:
    QByteArray fileNameBytes() const { return QByteArray::fromStdString(fileName_); }
    void setFileNameBytes(const QByteArray& name) { setFileName(name.toStdString()); }
    // Shows the prefetch's picture for the buffer, or throws its failure;
    // false when it has none.
    bool takeReadyPicture();

    std::string fileName_;
    QPointer<PicturePrefetch> prefetch_;
};
