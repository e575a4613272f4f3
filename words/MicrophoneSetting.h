// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The microphone the teacher chose beside Record, kept in the editor's own
// settings (QSettings, organisation "Quendo", application "quendo-words":
// ~/.config/Quendo/quendo-words.conf on Linux), apart from the settings the
// game reads, so the next start records from it again.

#include <QString>
#include <memory>

class QSettings;

class MicrophoneSetting {
public:
    // The user's settings.
    MicrophoneSetting();
    // The settings kept in file (INI format), for tests.
    explicit MicrophoneSetting(const QString& file);
    ~MicrophoneSetting();
    MicrophoneSetting(const MicrophoneSetting&) = delete;
    MicrophoneSetting& operator=(const MicrophoneSetting&) = delete;

    // The input's id (AudioCapture's Microphone::id); empty for the
    // system's default input.
    QString chosen() const;
    void choose(const QString& id);

private:
    std::unique_ptr<QSettings> settings_;
};
