// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Esercizio": what each child practises (all words, or themes), whether
// its deals adapt to what it reads, the themes themselves (a name and words
// checked from the catalogue), and the teacher's choice of ten different
// words when no child plays. Children's settings and themes go to the
// record through the worker; the teacher's choice to TeacherSettings.

#include "records/RecordStore.h"

#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class StoreWorker;
class QComboBox;
class TeacherSettings;

class PracticeTab : public QWidget {
    Q_OBJECT
public:
    // words: the catalogue's word keys, to check for a theme. The worker
    // and the settings must outlive the tab.
    PracticeTab(StoreWorker& worker, TeacherSettings& settings, std::vector<std::string> words,
                QWidget* parent = nullptr);

    QListWidget* children() const { return children_; }
    QRadioButton* allWords() const { return allWords_; }
    QRadioButton* byThemes() const { return byThemes_; }
    QListWidget* childThemes() const { return childThemes_; }
    QCheckBox* adaptive() const { return adaptive_; }
    QCheckBox* distinctWithoutChild() const { return distinct_; }
    // What ESCI does during a game: closes at once, asks first, or is hidden.
    QComboBox* exitButton() const { return exitButton_; }
    QListWidget* themes() const { return themes_; }
    QLineEdit* themeName() const { return themeName_; }
    QListWidget* themeWords() const { return themeWords_; }
    QString message() const;

public slots:
    void reload();
    // The chosen child's settings, as the boxes show them, to the record.
    void saveChildSettings();
    // The theme being edited to the record: a new one when none is chosen.
    void saveTheme();
    void removeTheme();
    void newTheme();

signals:
    // After a read or a write came back.
    void done();

private:
    void showLists(const std::vector<Child>& children, const std::vector<Theme>& themes);
    void childChosen();
    void themeChosen();
    void tell(const QString& text, bool failure);

    StoreWorker& worker_;
    TeacherSettings& settings_;
    std::vector<Child> childList_;
    std::vector<Theme> themeList_;
    QListWidget* children_;
    QRadioButton* allWords_;
    QRadioButton* byThemes_;
    QListWidget* childThemes_;
    QCheckBox* adaptive_;
    QCheckBox* distinct_;
    QComboBox* exitButton_;
    QListWidget* themes_;
    QLineEdit* themeName_;
    QListWidget* themeWords_;
    QLabel* message_;
};
