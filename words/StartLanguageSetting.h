// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game starts in, as a teacher sets it: the five languages
// and "come il programma" (the game as designed, and nothing stored). A
// choice is saved at once; a disk that refuses it is told beside the choice.

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class TeacherSettings;

class StartLanguageSetting : public QWidget {
    Q_OBJECT
public:
    // The user's settings.
    explicit StartLanguageSetting(QWidget* parent = nullptr);
    // The given ones, for tests.
    explicit StartLanguageSetting(std::unique_ptr<TeacherSettings> settings, QWidget* parent = nullptr);
    ~StartLanguageSetting() override;

    QComboBox* choice() const { return choice_; }
    // Empty unless the last choice could not be saved.
    QString problem() const;

private:
    void store(int index);

    std::unique_ptr<TeacherSettings> settings_;
    QComboBox* choice_;
    QLabel* problem_;
};
