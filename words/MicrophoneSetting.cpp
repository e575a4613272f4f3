// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/MicrophoneSetting.h"

#include <QSettings>

namespace {

// The key "microphone" inside the group "voice".
const QString kMicrophone = QStringLiteral("voice/microphone");

} // namespace

MicrophoneSetting::MicrophoneSetting()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quendo"),
                                            QStringLiteral("quendo-words")))
{
}

MicrophoneSetting::MicrophoneSetting(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

MicrophoneSetting::~MicrophoneSetting() = default;

// Empty when nothing was ever chosen or the choice was cleared. Callers take empty to mean the
// system's default input.
QString MicrophoneSetting::chosen() const
{
    return settings_->value(kMicrophone).toString();
}

void MicrophoneSetting::choose(const QString& id)
{
    // The default is not stored: a fresh install writes nothing.
    if (id.isEmpty())
        settings_->remove(kMicrophone);
    else
        settings_->setValue(kMicrophone, id);
    // sync writes the change at once rather than waiting for QSettings to flush later.
    settings_->sync();
}
