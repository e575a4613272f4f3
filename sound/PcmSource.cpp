// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PcmSource.h"

#include <algorithm>
#include <cstring>

PcmSource::PcmSource()
{
    // The device is opened at construction so a sink can read from it at once.
    open(QIODevice::ReadOnly);
}

void PcmSource::replace(const std::vector<std::int16_t>& samples)
{
    bytes_.clear();
    readAt_ = 0;
    append(samples);
}

void PcmSource::append(const std::vector<std::int16_t>& samples)
{
    // Drop what was read already so a long game does not keep every sound.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(readAt_));
    readAt_ = 0;
    // Samples are copied as raw bytes in the machine's byte order.
    const auto* raw = reinterpret_cast<const char*>(samples.data());
    bytes_.insert(bytes_.end(), raw, raw + samples.size() * sizeof(std::int16_t));
    emit readyRead();
}

qint64 PcmSource::bytesAvailable() const
{
    // Counts the unread bytes here plus whatever QIODevice itself holds.
    return static_cast<qint64>(bytes_.size() - readAt_) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize)
{
    // Returns 0 once all is read, which is a pause and not an end, since append can add more.
    const std::size_t count = std::min(bytes_.size() - readAt_, static_cast<std::size_t>(maxSize));
    std::memcpy(data, bytes_.data() + readAt_, count);
    readAt_ += count;
    return static_cast<qint64>(count);
}

qint64 PcmSource::writeData(const char*, qint64)
{
    // Only reading is supported; every write fails with -1.
    return -1;
}
