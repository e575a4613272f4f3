// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teacher sets up in the word editor for the game, kept with
// QSettings (organisation and application "Quendo", the system's native
// format: ~/.config/Quendo/Quendo.conf on Linux). Every setting has a
// default that is the game as it ships; a setting never stored is never
// written, so a fresh install reads nothing and saves nothing at start.
//
// One class over QSettings, so every floor names a setting the same way and
// a test can point the settings at a file of its own.

#include <QString>
#include <memory>
#include <optional>
#include <string>

class QSettings;

// What the exit panel ESCI does while a game is in progress.
enum class ExitButton {
    ClosesAtOnce,  // as shipped
    AsksFirst,     // a big yes-or-no question first
    Hidden,        // not shown at all
};

class TeacherSettings {
public:
    // The user's settings.
    TeacherSettings();
    // The settings kept in file (INI format), for tests and tools.
    explicit TeacherSettings(const QString& file);
    ~TeacherSettings();
    TeacherSettings(const TeacherSettings&) = delete;
    TeacherSettings& operator=(const TeacherSettings&) = delete;

    // The language code the game starts in ("it", "en", ...); none means
    // the game starts as shipped.
    std::optional<std::string> startLanguage() const;
    void setStartLanguage(const std::optional<std::string>& code);

    ExitButton exitButton() const;
    void setExitButton(ExitButton behaviour);

    // Whether a deal with no child chosen takes ten different words with
    // different rests; off as shipped, which deals at random.
    bool distinctWordsWithoutChild() const;
    void setDistinctWordsWithoutChild(bool distinct);

    // Writes what was set to the disk now; false when it could not be
    // written (a read-only or full disk).
    bool save();

private:
    std::unique_ptr<QSettings> settings_;
};
