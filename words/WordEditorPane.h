// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pane where one word is edited: the picture as the game will show it,
// the word, its split, its recorded voice, and Save. It shows either a new
// photo waiting to be saved or a saved word; the window decides which and
// what Save does.

#include "core/WordLanguage.h"
#include "curate/WordSplit.h"

#include <QWidget>
#include <string>

class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SplitEditor;
class VoiceRecorderPanel;

class WordEditorPane : public QWidget {
    Q_OBJECT
public:
    // The preview is the picture at half the size the game gets it, enough
    // to judge the framing at 1366 x 768.
    static constexpr int kPreviewSide = 200;

    // voicePanel records and plays the word's voice; the pane takes it over.
    explicit WordEditorPane(VoiceRecorderPanel* voicePanel, QWidget* parent = nullptr);

    // A new photo, already padded to a square; word is the suggested one
    // (may be empty). waiting says how many photos wait in all.
    void showNewPhoto(const QImage& square, const QString& word, int waiting);
    // Another photo came while one is on show.
    void setWaiting(int waiting);
    // A saved word, for renaming or moving its split; convertible when its
    // picture is one the game cannot show until Save makes it a JPEG.
    void showSavedWord(const QImage& picture, const WordSplit& split, const std::string& picturePath,
                       bool convertible = false);
    // The language whose rules split a word typed.
    void setLanguage(WordLanguage language) { language_ = language; }
    // Nothing to edit: the pane invites a drop.
    void showNothing();
    // The picture on show, when it comes after its word; scaled to fit
    // kPreviewSide x kPreviewSide.
    void showPicture(const QImage& picture);

    // The word and split the teacher settled on.
    WordSplit split() const;
    bool editsNewPhoto() const { return editsNewPhoto_; }

    QLineEdit* wordField() const { return wordField_; }
    SplitEditor* splitEditor() const { return splitEditor_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* skipButton() const { return skipButton_; }

    // The voice file of the word on show; empty for a photo not saved yet.
    void setVoiceFile(const std::string& voicePath);
    const std::string& voiceFile() const;
    VoiceRecorderPanel* voicePanel() const { return voicePanel_; }

signals:
    // The teacher typed in the word or moved its split.
    void splitEdited();
    void saveRequested();
    void skipRequested();
    // The recorded voice of the word on show is about to be saved or
    // deleted, and then was.
    void voiceChanging();
    void voiceChanged();

private:
    void wordEdited(const QString& text);
    void splitMoved(const WordSplit& split);
    void showFileName(const WordSplit& split);
    void setEditing(bool editing);

    QLabel* heading_;
    QLabel* picture_;
    QLineEdit* wordField_;
    SplitEditor* splitEditor_;
    QLabel* fileName_;
    VoiceRecorderPanel* voicePanel_;
    QPushButton* saveButton_;
    QPushButton* skipButton_;
    bool editsNewPhoto_ = false;
    WordLanguage language_ = WordLanguage::Italian;
};
