// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordEditorPane.h"

#include "core/PictureNames.h"
#include "curate/ReasonTexts.h"
#include "game/WordPictureName.h"
#include "words/SplitEditor.h"
#include "words/VoiceRecorderPanel.h"
#include "words/WrappingLabel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Builds the picture, the form and the voice box inside a scroll area with Save and Skip below it,
// and ends in showNothing(), so the pane starts with nothing to edit and its fields disabled.
WordEditorPane::WordEditorPane(VoiceRecorderPanel* voicePanel, QWidget* parent)
    : QWidget(parent), voicePanel_(voicePanel)
{
    heading_ = new QLabel(this);
    letWrapAnywhere(heading_);
    picture_ = new QLabel(this);
    // A fixed square, so the layout does not move between a picture, a smaller one and none.
    picture_->setFixedSize(kPreviewSide, kPreviewSide);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFrameShape(QFrame::StyledPanel);
    picture_->setAccessibleName(tr("Immagine della parola"));

    wordField_ = new QLineEdit(this);
    wordField_->setAccessibleName(tr("Parola"));
    wordField_->setPlaceholderText(tr("Scrivi la parola"));
    // A photo dropped here is a new word for the window, not text for the field.
    wordField_->setAcceptDrops(false);
    splitEditor_ = new SplitEditor(this);
    fileName_ = new QLabel(this);
    letWrapAnywhere(fileName_);
    fileName_->setAccessibleName(tr("Nome del file"));
    fileName_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* form = new QFormLayout;
    auto* wordLabel = new QLabel(tr("&Parola:"), this);
    // The buddy makes Alt+P, from "&Parola", put the focus in the word field.
    wordLabel->setBuddy(wordField_);
    form->addRow(wordLabel, wordField_);
    auto* splitLabel = new QLabel(tr("S&illaba:"), this);
    splitLabel->setBuddy(splitEditor_);
    form->addRow(splitLabel, splitEditor_);
    form->addRow(tr("File:"), fileName_);

    auto* voiceBox = new QGroupBox(tr("Voce"), this);
    voiceBox->setAccessibleName(tr("Voce registrata"));
    auto* voiceLayout = new QVBoxLayout(voiceBox);
    // Put into the voice box, so the panel is destroyed with this pane.
    voicePanel_->setParent(voiceBox);
    voiceLayout->addWidget(voicePanel_);
    // Forwarded as they are, so the window listens to the pane alone.
    connect(voicePanel_, &VoiceRecorderPanel::voiceChanging, this, &WordEditorPane::voiceChanging);
    connect(voicePanel_, &VoiceRecorderPanel::voiceChanged, this, &WordEditorPane::voiceChanged);

    saveButton_ = new QPushButton(tr("&Salva"), this);
    saveButton_->setAccessibleName(tr("Salva la parola"));
    saveButton_->setToolTip(tr("Salva la parola (Ctrl+S)"));
    saveButton_->setDefault(true);
    skipButton_ = new QPushButton(tr("&Tralascia"), this);
    skipButton_->setAccessibleName(tr("Tralascia questa foto"));
    skipButton_->setToolTip(tr("Tralascia questa foto senza salvarla"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(skipButton_);
    buttons->addWidget(saveButton_);

    // The word's parts scroll when the window is small (1366 x 768 at
    // scale factor 2); Save and Skip stay in sight below them.
    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(heading_);
    contentLayout->addWidget(picture_, 0, Qt::AlignHCenter);
    contentLayout->addLayout(form);
    contentLayout->addWidget(voiceBox);
    contentLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(tr("Modifica della parola"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    setTabOrder(wordField_, splitEditor_);
    setTabOrder(splitEditor_, skipButton_);
    setTabOrder(skipButton_, saveButton_);

    // textEdited comes only from typing, not from setText(), so showing a word never resplits it;
    // slots run in the order they were connected, so wordEdited() and splitMoved() update the
    // split before splitEdited reaches its listeners.
    connect(wordField_, &QLineEdit::textEdited, this, &WordEditorPane::wordEdited);
    connect(splitEditor_, &SplitEditor::splitMoved, this, &WordEditorPane::splitMoved);
    connect(wordField_, &QLineEdit::textEdited, this, &WordEditorPane::splitEdited);
    connect(splitEditor_, &SplitEditor::splitMoved, this, &WordEditorPane::splitEdited);
    connect(saveButton_, &QPushButton::clicked, this, &WordEditorPane::saveRequested);
    connect(skipButton_, &QPushButton::clicked, this, &WordEditorPane::skipRequested);
    showNothing();
}

void WordEditorPane::showNewPhoto(const QImage& square, const QString& word, int waiting)
{
    // Read through editsNewPhoto(), so the window can tell what Save is to do.
    editsNewPhoto_ = true;
    setWaiting(waiting);
    showPicture(square);
    wordField_->setText(word);
    // setText() sends no textEdited, so the suggested split and file name are made by calling
    // wordEdited() here.
    wordEdited(word);
    skipButton_->setVisible(true);
    setEditing(true);
    // No voice for a photo not saved yet: its empty path disables every voice button.
    setVoiceFile({});
}

void WordEditorPane::setWaiting(int waiting)
{
    // The count appears only when more than one photo waits: 3 gives "Nuova foto (3 in attesa di
    // essere salvate)", 1 gives just "Nuova foto".
    heading_->setText(waiting > 1 ? tr("Nuova foto (%1 in attesa di essere salvate)").arg(waiting) : tr("Nuova foto"));
}

void WordEditorPane::showSavedWord(const QImage& picture, const WordSplit& split, const std::string& picturePath,
                                   bool convertible)
{
    editsNewPhoto_ = false;
    heading_->setText(convertible ? tr("Il gioco non riesce a mostrare questa immagine: premi Salva per farne una "
                                       "JPEG, con lo stesso nome")
                                  : tr("Parola salvata: cambia la parola o la sillaba e salva per rinominarla"));
    showPicture(picture);
    wordField_->setText(QString::fromStdString(split.word));
    // The saved split is shown as it is, with no suggestion made from the word.
    splitEditor_->setSplit(split);
    showFileName(split);
    skipButton_->setVisible(false);
    setEditing(true);
    // The voice file is found from the picture's path, so a saved word's voice can be recorded and
    // played.
    setVoiceFile(voiceFileFor(picturePath));
}

void WordEditorPane::showNothing()
{
    editsNewPhoto_ = false;
    heading_->setText(tr("Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)"));
    picture_->clear();
    wordField_->clear();
    splitEditor_->setSplit({});
    fileName_->clear();
    skipButton_->setVisible(false);
    setEditing(false);
    setVoiceFile({});
}

WordSplit WordEditorPane::split() const
{
    return splitEditor_->split();
}

void WordEditorPane::setVoiceFile(const std::string& voicePath)
{
    voicePanel_->setVoiceFile(voicePath);
}

const std::string& WordEditorPane::voiceFile() const
{
    return voicePanel_->voiceFile();
}

void WordEditorPane::showPicture(const QImage& picture)
{
    // A saved word's picture comes later, or not at all when it cannot be read.
    if (picture.isNull()) {
        picture_->clear();
        return;
    }
    // Scaled to fit the square, keeping its shape: a 400 x 300 photo shows as 200 x 150, centred
    // in the label.
    picture_->setPixmap(
        QPixmap::fromImage(picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void WordEditorPane::wordEdited(const QString& text)
{
    // Each typed change replaces the split with the one language_'s rules suggest, so a split
    // moved by hand is lost when the word is typed again.
    splitEditor_->setSplit(suggestedSplit(text.toStdString(), language_));
    showFileName(splitEditor_->split());
}

void WordEditorPane::splitMoved(const WordSplit& split)
{
    // A "-" typed in the word was a split; once the bar moves, the bar is.
    if (wordField_->text().contains(u'-'))
        wordField_->setText(QString::fromStdString(split.word));
    showFileName(split);
}

void WordEditorPane::showFileName(const WordSplit& split)
{
    QString name;
    try {
        // A word that no picture name can be made from throws EWordNotUsable, and its reason is
        // shown in place of the name.
        name = QString::fromStdString(pictureNameForWord(hyphenated(split)));
    } catch (const EWordNotUsable& why) {
        name = tr("(nessun nome: %1)").arg(reasonText(why));
    }
    // With no word the line stays blank rather than showing why an empty word has no name.
    setWrappingText(fileName_, split.word.empty() ? QString() : name);
}

void WordEditorPane::setEditing(bool editing)
{
    // Save goes with the fields: off when there is nothing to edit.
    wordField_->setEnabled(editing);
    splitEditor_->setEnabled(editing);
    saveButton_->setEnabled(editing);
}
