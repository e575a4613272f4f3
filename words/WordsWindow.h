// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Le mie parole": the teacher's words in the personal picture folder, the
// shipped ones beside them read-only, and a pane that turns dropped or
// chosen photos into words. The rules are WordsController's; the window
// draws what it says and hands it the teacher's input. Every outcome is
// told in the window's message bar.

#include "curate/WordsController.h"

#include <QMainWindow>
#include <functional>

class AudioCapture;
class HelpPage;
class AudioOutlet;
class QAction;
class VoiceRecorderPanel;
class QLabel;
class QPushButton;
class QTabWidget;
class WordEditorPane;
class WordGrid;
class WordLanguageBar;

class WordsWindow : public QMainWindow {
    Q_OBJECT
public:
    // Asks a yes-or-no question; true for yes. Tests answer without a box.
    using Asker = std::function<bool(QWidget* parent, const QString& question)>;

    // Records voices from the default microphone and plays them on the
    // default output.
    explicit WordsWindow(WordsFolders folders, QWidget* parent = nullptr);
    // Records and plays through the given ones, which must outlive the window.
    WordsWindow(WordsFolders folders, AudioCapture& capture, AudioOutlet& outlet, QWidget* parent = nullptr);

    void setAsker(Asker asker) { asker_ = std::move(asker); }

    // Dropped and chosen photos both come here: each readable one waits in
    // the editor for its word; an unreadable one is told and skipped.
    void addPictureFiles(const QStringList& paths);
    // The photos of a folder at once: those whose file name reads as a new
    // word are saved under it, the others wait for their word.
    void addPictureFolder(const QString& folder);

    WordGrid* personalGrid() const { return personalGrid_; }
    WordGrid* shippedGrid() const { return shippedGrid_; }
    WordEditorPane* editor() const { return editor_; }
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* addFolderButton() const { return addFolderButton_; }
    QPushButton* removeButton() const { return removeButton_; }
    QPushButton* undoButton() const { return undoButton_; }
    QPushButton* redoButton() const { return redoButton_; }
    // The help page once F1 opened it; nullptr before.
    HelpPage* helpPage() const { return helpPage_; }
    QPushButton* renameButton() const { return renameButton_; }
    QPushButton* convertButton() const { return convertButton_; }
    WordsController* controller() const { return controller_; }
    // The language of the words shown, and the game's start language.
    WordLanguageBar* languageBar() const { return languageBar_; }
    // The message bar's text: the last outcome, good or bad.
    QString message() const;

public slots:
    void chooseFiles();
    void chooseFolder();
    void save();
    void skipPhoto();
    // The new photo on show, else the chosen word.
    void removeShown();
    // Every change since the window opened, in any language's words.
    void undo();
    void redo();
    void renameSelected();
    // The teacher's pictures the game cannot show, made JPEG.
    void convertPictures();
    // The short help, with two of the game's words as examples (F1).
    void showHelp();
    // Reads both folders again, in the background.
    void refresh();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    WordsWindow(WordsFolders folders, VoiceRecorderPanel* voicePanel, QWidget* parent);

    void buildActions();
    QWidget* buildWordsSide();
    void connectController();
    WordGrid* gridOf(PictureSource folder) const;
    void showList(PictureSource folder);
    void showChosen();
    void showEditor();
    void showMessage();
    void updateButtons();
    // Shows and edits another language's words; photos waiting go along.
    void showLanguage(WordLanguage language);
    void makeController(WordsFolders folders);

    Asker asker_;
    // Outlives each language's controller, so a change stays undoable
    // after another language's words were shown.
    EditHistory history_;
    WordsController* controller_;

    QLabel* messageBar_;
    WordLanguageBar* languageBar_;
    QTabWidget* tabs_;
    WordGrid* personalGrid_;
    WordGrid* shippedGrid_;
    WordEditorPane* editor_;
    QPushButton* addButton_;
    QPushButton* addFolderButton_;
    QPushButton* removeButton_;
    QPushButton* undoButton_;
    QPushButton* redoButton_;
    QPushButton* renameButton_;
    QPushButton* convertButton_;
    HelpPage* helpPage_ = nullptr;
};
