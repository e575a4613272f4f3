// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The microphone's bytes as the program's sound. A device records in the
// format it supports (8-bit unsigned, 16 or 32-bit signed, or float, with
// one or more channels); the channels are mixed down to mono 16-bit.

#include "sound/PcmSound.h"

#include <QAudioFormat>
#include <QByteArrayView>

// Whether soundFromAudioBytes reads the format.
bool readableCaptureFormat(const QAudioFormat& format);

// The sound of whole frames in the format; a trailing part of a frame is
// left out. REQUIRES: readableCaptureFormat(format).
PcmSound soundFromAudioBytes(QByteArrayView bytes, const QAudioFormat& format);
