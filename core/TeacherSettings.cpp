// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TeacherSettings.h"

#include <QSettings>

namespace {

// Organisation and application name choose where the native settings file lives.
const QString kOrganisation = QStringLiteral("Quendo");
const QString kApplication = QStringLiteral("Quendo");

// Keys with a "game/" prefix; in the INI format they show as the section [game].
const QString kStartLanguage = QStringLiteral("game/startLanguage");
const QString kExitButton = QStringLiteral("game/exitButton");
const QString kDistinctWords = QStringLiteral("game/distinctWordsWithoutChild");

// Stored as words (none stored: closes at once), so a teacher or an administrator can read and write the
// file by hand.
const QString kAsksFirst = QStringLiteral("asks");
const QString kHidden = QStringLiteral("hidden");

} // namespace

// Native format in user scope, the per-user file the header describes.
TeacherSettings::TeacherSettings()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                            kApplication))
{
}

// INI format at the given path, so a test works on its own file and leaves the user's settings
// alone.
TeacherSettings::TeacherSettings(const QString& file)
    : settings_(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

TeacherSettings::~TeacherSettings() = default;

std::optional<std::string> TeacherSettings::startLanguage() const
{
    // Trimmed, so a code typed by hand with spaces round it still counts, and one of only spaces
    // reads as none.
    const QString code = settings_->value(kStartLanguage).toString().trimmed();
    if (code.isEmpty())
        return std::nullopt;
    return code.toStdString();
}

void TeacherSettings::setStartLanguage(const std::optional<std::string>& code)
{
    // An empty code is removed just like none, so it reads back as nullopt.
    if (code && !code->empty())
        settings_->setValue(kStartLanguage, QString::fromStdString(*code));
    else
        settings_->remove(kStartLanguage);
}

ExitButton TeacherSettings::exitButton() const
{
    // Matched exactly: any other word, another letter case or no key at all reads as ClosesAtOnce.
    const QString value = settings_->value(kExitButton).toString();
    if (value == kAsksFirst)
        return ExitButton::AsksFirst;
    if (value == kHidden)
        return ExitButton::Hidden;
    return ExitButton::ClosesAtOnce;
}

void TeacherSettings::setExitButton(ExitButton behaviour)
{
    switch (behaviour) {
    case ExitButton::ClosesAtOnce:
        // The shipped behaviour is stored as no key at all, so a fresh file stays empty.
        settings_->remove(kExitButton);
        return;
    case ExitButton::AsksFirst:
        settings_->setValue(kExitButton, kAsksFirst);
        return;
    case ExitButton::Hidden:
        settings_->setValue(kExitButton, kHidden);
        return;
    }
}

bool TeacherSettings::distinctWordsWithoutChild() const
{
    // A missing key gives false; a text typed by hand counts as true unless it is empty, "0" or
    // "false".
    return settings_->value(kDistinctWords, false).toBool();
}

void TeacherSettings::setDistinctWordsWithoutChild(bool distinct)
{
    // Off is removed instead of stored as false, as with the other defaults.
    if (distinct)
        settings_->setValue(kDistinctWords, true);
    else
        settings_->remove(kDistinctWords);
}

bool TeacherSettings::save()
{
    // sync writes what is pending and rereads what another process changed; status then tells
    // whether that worked.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
