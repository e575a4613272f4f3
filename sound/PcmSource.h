// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes an audio sink pulls: 16-bit samples that can be replaced or
// extended while the sink reads. Used only from the thread that owns the
// sink.

#include "sound/PcmSound.h"

#include <QIODevice>
#include <cstdint>
#include <vector>

class PcmSource : public QIODevice {
    Q_OBJECT

public:
    PcmSource();

    void replace(const std::vector<std::int16_t>& samples);
    void append(const std::vector<std::int16_t>& samples);
    // Whether samples are left to read.
    bool pending() const { return readAt_ < bytes_.size(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    std::vector<char> bytes_;
    std::size_t readAt_ = 0;
};
