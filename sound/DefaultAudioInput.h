// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input the system records from by default. Qt 6.4's PulseAudio backend
// marks no input as the default, and QMediaDevices::defaultAudioInput() then
// gives the input of lowest index, whatever the teacher chose in the
// system's sound settings (a USB microphone, say). Where Qt marks none, the
// sound server itself is asked, through pactl, which PipeWire's PulseAudio
// server answers too.

#include <QAudioDevice>
#include <QByteArray>

// The system's default input; null when there is none. May wait up to a
// second for the sound server: call it when a recording starts, not on
// every repaint.
QAudioDevice defaultAudioInput();

// The default source's name in the text of "pactl info" run in the C
// locale; empty when it names none.
QByteArray defaultSourceIn(const QByteArray& pactlInfo);
