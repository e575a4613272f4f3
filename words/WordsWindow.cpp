// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsWindow.h"

#include "words/ChildrenTab.h"
#include "words/FileDialogs.h"
#include "words/HelpPage.h"
#include "words/StartLanguageSetting.h"
#include "words/VoiceRecorderPanel.h"
#include "words/WordEditorPane.h"
#include "words/WordGrid.h"
#include "words/WordLanguageBar.h"
#include "words/WrappingLabel.h"

#include "curate/SyllableSplitter.h"

#include <QAction>
#include <QThreadPool>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The window's first size, as a share of the screen, so it fits at any
// scale factor.
constexpr double kShareOfScreen = 0.8;
// Below this width, in logical pixels, the window takes the whole screen.
constexpr int kComfortableWidth = 900;

// No is the default button, so Enter without a choice keeps the existing word.
bool askWithMessageBox(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, WordsWindow::tr("Sostituire la parola?"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Only URLs that name local files are kept. A null mime data, or one with only remote URLs, yields
// an empty list, and the drag handlers below then refuse the drag.
QStringList localFilesOf(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

// German's hyphenation patterns take seconds to load: loaded while the
// teacher looks at the list, not when the first letter of a word is typed.
void loadSyllableRulesAhead(WordLanguage language)
{
    // The load runs on Qt's global pool, so building the window does not wait for it. The splitter
    // the call returns is discarded, because only the loading it causes matters here.
    QThreadPool::globalInstance()->start([language] {
        try {
            syllableSplitterFor(language);
        } catch (const std::exception&) {
            // Said when a word is split, where the teacher sees it.
        }
    });
}

} // namespace

// Builds a voice panel with its own defaults and hands it to the constructor that does the work.
WordsWindow::WordsWindow(WordsFolders folders, QWidget* parent)
    : WordsWindow(std::move(folders), new VoiceRecorderPanel, parent)
{
}

// Same as above, but the panel records and plays through the capture and outlet given.
WordsWindow::WordsWindow(WordsFolders folders, AudioCapture& capture, AudioOutlet& outlet, QWidget* parent)
    : WordsWindow(std::move(folders), new VoiceRecorderPanel(capture, outlet), parent)
{
}

// asker_ starts as the message box. The lambda given to each controller calls asker_ when a
// question comes up, so it uses whatever asker_ holds at that moment.
WordsWindow::WordsWindow(WordsFolders folders, VoiceRecorderPanel* voicePanel, QWidget* parent)
    : QMainWindow(parent), asker_(askWithMessageBox)
{
    setWindowTitle(tr("Le mie parole — Quendo"));
    // Lets dragEnterEvent, dragMoveEvent and dropEvent below receive drags over the window.
    setAcceptDrops(true);

    messageBar_ = new QLabel(this);
    messageBar_->setObjectName(QStringLiteral("messageBar"));
    letWrapAnywhere(messageBar_);
    messageBar_->setAccessibleName(tr("Messaggi"));
    messageBar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The bar stays hidden until showMessage gets non-empty text, and message() reads this
    // visibility.
    messageBar_->setVisible(false);

    languageBar_ = new WordLanguageBar(folders.language, new StartLanguageSetting, this);
    connect(languageBar_, &WordLanguageBar::languageChosen, this, &WordsWindow::showLanguage);
    // editor_ must exist before the splitter takes it and before makeController, which sets its
    // language.
    editor_ = new WordEditorPane(voicePanel, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    // buildWordsSide creates the grids, list tabs and buttons. buildActions, the tab order and
    // connectController all use those pointers, so it must run first.
    splitter->addWidget(buildWordsSide());
    splitter->addWidget(editor_);
    // Half each: at scale factor 2 the editor needs its half.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // Neither side can be dragged down to zero width.
    splitter->setChildrenCollapsible(false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(languageBar_);
    layout->addWidget(messageBar_);
    layout->addWidget(splitter, 1);
    // The words, and the children who play with them.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setAccessibleName(tr("Parole e bambini"));
    pages->tabBar()->setAccessibleName(tr("Scelta della pagina"));
    pages->addTab(central, tr("Parole"));
    // The second page gets only the program folder, not the per-language word folders.
    pages->addTab(new ChildrenTab(folders.programFolder, pages), tr("Bambini"));
    setCentralWidget(pages);

    // buildActions runs after buildWordsSide because the Delete shortcut is attached to
    // personalGrid_.
    buildActions();
    // Focus moves from the list tabs to the personal grid, then through the buttons in their grid
    // order, row by row, and ends in the editor's word field.
    setTabOrder(tabs_, personalGrid_);
    setTabOrder(personalGrid_, addButton_);
    setTabOrder(addButton_, addFolderButton_);
    setTabOrder(addFolderButton_, renameButton_);
    setTabOrder(renameButton_, removeButton_);
    setTabOrder(removeButton_, undoButton_);
    setTabOrder(undoButton_, redoButton_);
    setTabOrder(redoButton_, convertButton_);
    setTabOrder(convertButton_, editor_->wordField());

    connect(editor_, &WordEditorPane::saveRequested, this, &WordsWindow::save);
    connect(editor_, &WordEditorPane::skipRequested, this, &WordsWindow::skipPhoto);
    // The lambdas read controller_ only when the signal fires, so after showLanguage replaces the
    // controller they reach the new one.
    connect(editor_, &WordEditorPane::splitEdited, this, [this] { controller_->wordTyped(editor_->split()); });
    connect(editor_, &WordEditorPane::voiceChanging, this,
            [this] { controller_->voiceChanging(editor_->voiceFile()); });
    connect(editor_, &WordEditorPane::voiceChanged, this, [this] {
        controller_->voiceChanged();
        updateButtons();
    });
    // This comes after the grids exist, since connectController ties personalGrid_'s selection to
    // the controller, and before showList, which reads the controller's lists.
    makeController(std::move(folders));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A small screen, or a large scale factor, needs all of it.
        const QSize available = screen->availableGeometry().size();
        const QSize share = available * kShareOfScreen;
        // For a 1366 x 768 available area the share is 1093 x 614, which is at least 900 wide, so
        // that size is used. For 1024 x 768 the share is 819 wide, under 900, so the window takes
        // the whole available area.
        resize(share.width() < kComfortableWidth ? available : share);
    }
    // Equal sizes give each side half of whatever width the splitter gets.
    splitter->setSizes({kComfortableWidth, kComfortableWidth});
    // Empty until the folders are listed in the background.
    showList(PictureSource::PersonalFolder);
    // Each call also writes the word count into its list's tab title.
    showList(PictureSource::ProgramFolder);
}

QWidget* WordsWindow::buildWordsSide()
{
    personalGrid_ = new WordGrid(this);
    personalGrid_->setAccessibleName(tr("Le mie parole"));
    shippedGrid_ = new WordGrid(this);
    shippedGrid_->setAccessibleName(tr("Parole del gioco, solo da guardare"));
    // Only the personal grid can select, so it alone drives the controller's chosen word.
    shippedGrid_->setSelectionMode(QAbstractItemView::NoSelection);

    tabs_ = new QTabWidget(this);
    tabs_->setAccessibleName(tr("Elenchi delle parole"));
    tabs_->tabBar()->setAccessibleName(tr("Scelta dell'elenco"));
    tabs_->addTab(personalGrid_, tr("Le mie parole"));
    tabs_->addTab(shippedGrid_, tr("Parole del gioco"));

    addButton_ = new QPushButton(tr("&Aggiungi foto…"), this);
    addButton_->setAccessibleName(tr("Aggiungi foto"));
    addButton_->setToolTip(tr("Scegli una o più foto da trasformare in parole (Ctrl+O)"));
    addFolderButton_ = new QPushButton(tr("Aggiungi &cartella…"), this);
    addFolderButton_->setAccessibleName(tr("Aggiungi tutte le foto di una cartella"));
    addFolderButton_->setToolTip(tr("Tutte le foto di una cartella: quelle col nome di una parola diventano subito "
                                    "parole, le altre aspettano che tu scriva la parola"));
    renameButton_ = new QPushButton(tr("Ri&nomina"), this);
    renameButton_->setAccessibleName(tr("Rinomina la parola scelta"));
    renameButton_->setToolTip(tr("Cambia la parola o la sillaba della parola scelta (F2)"));
    removeButton_ = new QPushButton(tr("Ri&muovi"), this);
    undoButton_ = new QPushButton(tr("Ann&ulla"), this);
    undoButton_->setAccessibleName(tr("Annulla l'ultima modifica"));
    undoButton_->setToolTip(tr("Annulla l'ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)"));
    redoButton_ = new QPushButton(tr("Rip&eti"), this);
    redoButton_->setAccessibleName(tr("Ripeti la modifica annullata"));
    redoButton_->setToolTip(tr("Rifà l'ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)"));

    convertButton_ = new QPushButton(tr("Con&verti"), this);
    convertButton_->setAccessibleName(tr("Converti le immagini che il gioco non mostra"));
    convertButton_->setToolTip(tr("Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce "
                                  "a mostrare (Ctrl+Z le rimette com'erano)"));

    // Three to a row: in one row they alone would take half the width of a
    // 1366 x 768 screen at scale factor 2.
    auto* buttons = new QGridLayout;
    buttons->addWidget(addButton_, 0, 0);
    buttons->addWidget(addFolderButton_, 0, 1);
    buttons->addWidget(renameButton_, 0, 2);
    buttons->addWidget(removeButton_, 1, 0);
    buttons->addWidget(undoButton_, 1, 1);
    buttons->addWidget(redoButton_, 1, 2);
    buttons->addWidget(convertButton_, 2, 0);
    // An empty fourth column takes the extra width, so the buttons keep their natural size at the
    // left.
    buttons->setColumnStretch(3, 1);

    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins({});
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(addButton_, &QPushButton::clicked, this, &WordsWindow::chooseFiles);
    connect(addFolderButton_, &QPushButton::clicked, this, &WordsWindow::chooseFolder);
    connect(renameButton_, &QPushButton::clicked, this, &WordsWindow::renameSelected);
    connect(removeButton_, &QPushButton::clicked, this, &WordsWindow::removeShown);
    connect(undoButton_, &QPushButton::clicked, this, &WordsWindow::undo);
    connect(redoButton_, &QPushButton::clicked, this, &WordsWindow::redo);
    connect(convertButton_, &QPushButton::clicked, this, &WordsWindow::convertPictures);
    return side;
}

void WordsWindow::buildActions()
{
    // Each action is owned by the widget it is added to. The context decides when the keys fire:
    // anywhere in the window, or only while that widget has focus.
    const auto addShortcuts = [this](QWidget* owner, const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                                     void (WordsWindow::*slot)()) {
        auto* action = new QAction(owner);
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    const auto addShortcut = [&](QWidget* owner, const QKeySequence& keys, Qt::ShortcutContext context,
                                 void (WordsWindow::*slot)()) { addShortcuts(owner, {keys}, context, slot); };
    addShortcut(this, QKeySequence::Open, Qt::WindowShortcut, &WordsWindow::chooseFiles);
    addShortcut(this, QKeySequence::Save, Qt::WindowShortcut, &WordsWindow::save);
    // A text field keeps its own Ctrl+Z and Ctrl+Y: it takes the shortcut first.
    addShortcut(this, QKeySequence::Undo, Qt::WindowShortcut, &WordsWindow::undo);
    // Platform redo bindings differ, so Ctrl+Shift+Z and Ctrl+Y are each added unless already
    // present. Both then work everywhere, and neither key is bound twice.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    }
    addShortcuts(this, redoKeys, Qt::WindowShortcut, &WordsWindow::redo);
    addShortcut(this, QKeySequence(Qt::Key_F2), Qt::WindowShortcut, &WordsWindow::renameSelected);
    // F1 is added to the platform's help keys when they lack it.
    QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    if (!helpKeys.contains(QKeySequence(Qt::Key_F1)))
        helpKeys << QKeySequence(Qt::Key_F1);
    addShortcuts(this, helpKeys, Qt::WindowShortcut, &WordsWindow::showHelp);
    // Delete only on the grid, so it never removes a word while typing one.
    addShortcut(personalGrid_, QKeySequence::Delete, Qt::WidgetShortcut, &WordsWindow::removeShown);
}

void WordsWindow::makeController(WordsFolders folders)
{
    loadSyllableRulesAhead(folders.language);
    editor_->setLanguage(folders.language);
    // Every controller gets the same history_ owned by the window, so undo and redo go through
    // that one object across language switches.
    controller_ = new WordsController(
        std::move(folders), WordGrid::kThumbnailSide, WordEditorPane::kPreviewSide,
        [this](const QString& question) { return asker_(this, question); }, &history_, this);
    connectController();
}

void WordsWindow::showLanguage(WordLanguage language)
{
    // Choosing the language already shown does nothing, so the controller and its state stay.
    if (language == controller_->language())
        return;
    // The photos still waiting for a word are taken, along with the old folders turned to the new
    // language, before the old controller is deleted. They are added again to the new one, so
    // unsaved photos survive the switch.
    const QStringList waiting = controller_->waitingPhotoPaths();
    WordsFolders folders = wordsFoldersIn(controller_->folders(), language);
    // What the old controller still has on its way belongs to the other
    // language's folders: it goes with it.
    delete controller_;
    // Deleting a QObject drops its connections, so makeController connects the new controller
    // afresh.
    makeController(std::move(folders));
    showList(PictureSource::PersonalFolder);
    showList(PictureSource::ProgramFolder);
    showEditor();
    if (!waiting.isEmpty())
        controller_->addPictureFiles(waiting);
}

void WordsWindow::connectController()
{
    connect(controller_, &WordsController::listChanged, this, &WordsWindow::showList);
    connect(controller_, &WordsController::wordChanged, this, [this](PictureSource folder, int row) {
        const auto& words =
            folder == PictureSource::PersonalFolder ? controller_->personalWords() : controller_->shippedWords();
        // row indexes the controller's word list for that folder. It relies on showWord's
        // condition that the grid shows the same name at that row.
        gridOf(folder)->showWord(row, words[static_cast<std::size_t>(row)]);
        // A picture read may be one to convert.
        updateButtons();
    });
    connect(controller_, &WordsController::chosenChanged, this, &WordsWindow::showChosen);
    connect(controller_, &WordsController::editorChanged, this, &WordsWindow::showEditor);
    connect(controller_, &WordsController::savedPictureChanged, this,
            [this] { editor_->showPicture(controller_->savedPicture()); });
    connect(controller_, &WordsController::waitingChanged, this,
            [this] { editor_->setWaiting(controller_->waitingPhotos()); });
    connect(controller_, &WordsController::wordWanted, this, [this] { editor_->wordField()->setFocus(); });
    connect(controller_, &WordsController::messageChanged, this, &WordsWindow::showMessage);
    connect(personalGrid_, &QListWidget::itemSelectionChanged, this, [this] {
        // selectedName() is empty when nothing is selected, so choosing nothing is reported too.
        // showList and showChosen block this signal while they set the selection from the
        // controller, so it never echoes back into choose.
        controller_->choose(personalGrid_->selectedName());
        updateButtons();
    });
}

WordGrid* WordsWindow::gridOf(PictureSource folder) const
{
    return folder == PictureSource::PersonalFolder ? personalGrid_ : shippedGrid_;
}

QString WordsWindow::message() const
{
    // The text is empty whenever the bar is hidden, and showMessage hides the bar exactly when the
    // controller's message is empty.
    return messageBar_->isHidden() ? QString() : controller_->message();
}

void WordsWindow::showMessage()
{
    const QString& text = controller_->message();
    setWrappingText(messageBar_, text);
    // Failures get one style sheet and other messages another, both with the same padding.
    messageBar_->setStyleSheet(controller_->messageIsFailure()
                                   ? "QLabel { background: #fde2e1; color: #5c0000; padding: 0.4em; }"
                                   : "QLabel { background: #e3f1e3; color: #0d3b0d; padding: 0.4em; }");
    messageBar_->setVisible(!text.isEmpty());
}

void WordsWindow::showList(PictureSource folder)
{
    if (folder == PictureSource::PersonalFolder) {
        // showWords clears and refills the grid, which would clear the selection. Signals stay
        // blocked until the end of this block while the chosen name is selected again.
        const QSignalBlocker quiet(personalGrid_);
        personalGrid_->showWords(controller_->personalWords());
        if (!controller_->chosenName().empty())
            personalGrid_->selectName(controller_->chosenName());
        // The tab shows the list's length, for example "Le mie parole (12)".
        tabs_->setTabText(0, tr("Le mie parole (%1)").arg(controller_->personalWords().size()));
    } else {
        // No blocker is needed here: the shipped grid allows no selection, and nothing is
        // connected to its selection.
        shippedGrid_->showWords(controller_->shippedWords());
        tabs_->setTabText(1, tr("Parole del gioco (%1)").arg(controller_->shippedWords().size()));
    }
    updateButtons();
}

void WordsWindow::showChosen()
{
    {
        const QSignalBlocker quiet(personalGrid_);
        if (controller_->chosenName().empty())
            personalGrid_->clearSelection();
        else
            personalGrid_->selectName(controller_->chosenName());
    }
    updateButtons();
}

void WordsWindow::showEditor()
{
    // The controller decides what the editor shows: nothing, a new photo waiting for its word, or
    // a saved word.
    switch (controller_->editorContent()) {
    case EditorContent::Nothing:
        editor_->showNothing();
        break;
    case EditorContent::NewPhoto: {
        const WaitingPhoto& photo = controller_->photoOnShow();
        // Shows the photo's square picture and the word proposed for it, together with the whole
        // waiting list.
        editor_->showNewPhoto(photo.square, photo.word, controller_->waitingPhotos());
        break;
    }
    case EditorContent::SavedWord:
        editor_->showSavedWord(controller_->savedPicture(), controller_->savedSplit(), controller_->savedPath(),
                               controller_->chosenConvertible());
        break;
    }
    updateButtons();
}

void WordsWindow::updateButtons()
{
    removeButton_->setEnabled(controller_->canRemove());
    // Remove takes what the editor shows, and says which.
    if (controller_->editorContent() == EditorContent::NewPhoto) {
        removeButton_->setAccessibleName(tr("Togli la foto nuova senza salvarla"));
        removeButton_->setToolTip(tr("Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)"));
    } else {
        removeButton_->setAccessibleName(tr("Rimuovi la parola scelta"));
        removeButton_->setToolTip(tr("Rimuove l'immagine e la voce della parola scelta (Canc)"));
    }
    renameButton_->setEnabled(controller_->canRename());
    undoButton_->setEnabled(controller_->canUndo());
    redoButton_->setEnabled(controller_->canRedo());
    convertButton_->setEnabled(controller_->canConvert());
}

void WordsWindow::refresh()
{
    controller_->refresh();
}

void WordsWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WordsWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // Checked again on every move, with the same rule as on entry.
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WordsWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = localFilesOf(event->mimeData());
    // A drop without local files is left unaccepted and changes nothing.
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    addPictureFiles(files);
}

void WordsWindow::chooseFiles()
{
    const QStringList files = choosePhotos(this);
    // Nothing is added when the dialog returns no files, for example on cancel.
    if (!files.isEmpty())
        addPictureFiles(files);
}

void WordsWindow::chooseFolder()
{
    const QString folder = choosePhotoFolder(this);
    if (!folder.isEmpty())
        addPictureFolder(folder);
}

void WordsWindow::addPictureFolder(const QString& folder)
{
    // Every photo is read now: a folder of large ones takes a while.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    controller_->addPictureFolder(folder);
    // Each override cursor set must be restored once. controller_->addPictureFolder runs
    // synchronously between the two calls.
    QGuiApplication::restoreOverrideCursor();
    updateButtons();
}

void WordsWindow::addPictureFiles(const QStringList& paths)
{
    controller_->addPictureFiles(paths);
    updateButtons();
}

void WordsWindow::save()
{
    // The split is read from the editor's field at the moment of saving.
    controller_->save(editor_->split());
    updateButtons();
}

void WordsWindow::skipPhoto()
{
    controller_->skipPhoto();
    updateButtons();
}

void WordsWindow::removeShown()
{
    controller_->removeShown();
    updateButtons();
}

void WordsWindow::undo()
{
    controller_->undo();
    updateButtons();
}

void WordsWindow::convertPictures()
{
    controller_->convertPictures();
    updateButtons();
}

void WordsWindow::showHelp()
{
    // The page is built once, on first use. Its examples are the first two shipped words with no
    // problem and a thumbnail, each shown with its caption and the first syllable of its name's
    // split. Later calls reuse that page and do not look at the list again.
    if (helpPage_ == nullptr) {
        std::vector<HelpExample> examples;
        for (const ListedWord& word : controller_->shippedWords()) {
            if (word.problem == WordProblem::None && !word.thumbnail.isNull() && examples.size() < 2)
                examples.push_back({word.thumbnail, QString::fromStdString(word.caption),
                                    QString::fromStdString(splitOfName(word.name).firstSyllable())});
        }
        helpPage_ = new HelpPage(examples, this);
    }
    // show, raise and activateWindow bring a page that is already open to the front and give it
    // focus.
    helpPage_->show();
    helpPage_->raise();
    helpPage_->activateWindow();
}

void WordsWindow::redo()
{
    controller_->redo();
    updateButtons();
}

void WordsWindow::renameSelected()
{
    // When a rename begins, the whole word is selected in the focused field, so typing replaces
    // it.
    if (controller_->renameChosen()) {
        editor_->wordField()->setFocus();
        editor_->wordField()->selectAll();
    }
    updateButtons();
}
