// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/WordsWindow.h"

#include "core/FilePath.h"

#include "curate/CatalogueCheck.h"
#include "curate/WordPictureAdding.h"
#include "game/WordPictureName.h"
#include "picture/WordPictureMaker.h"
#include "words/ChildrenTab.h"
#include "words/SplitEditor.h"
#include "words/VoiceRecorderPanel.h"
#include "words/WordEditorPane.h"
#include "curate/WordFromFileName.h"
#include "words/WordGrid.h"
#include "curate/WordList.h"
#include "curate/WordSplit.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The window's first size, as a share of the screen, so it fits at any
// scale factor.
constexpr double kShareOfScreen = 0.8;
// Below this width, in logical pixels, the window takes the whole screen.
constexpr int kComfortableWidth = 900;

// The local file name as the file system spells it.
std::string localPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString shown(const std::string& bytes)
{
    return QString::fromStdString(bytes);
}

bool askWithMessageBox(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, WordsWindow::tr("Sostituire la parola?"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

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

} // namespace

WordsWindow::WordsWindow(WordsFolders folders, QWidget* parent)
    : WordsWindow(std::move(folders), new VoiceRecorderPanel, parent)
{
}

WordsWindow::WordsWindow(WordsFolders folders, AudioCapture& capture, AudioOutlet& outlet, QWidget* parent)
    : WordsWindow(std::move(folders), new VoiceRecorderPanel(capture, outlet), parent)
{
}

WordsWindow::WordsWindow(WordsFolders folders, VoiceRecorderPanel* voicePanel, QWidget* parent)
    : QMainWindow(parent), folders_(std::move(folders)), asker_(askWithMessageBox)
{
    setWindowTitle(tr("Le mie parole — Quendo"));
    setAcceptDrops(true);

    messageBar_ = new QLabel(this);
    messageBar_->setWordWrap(true);
    messageBar_->setAccessibleName(tr("Messaggi"));
    messageBar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageBar_->setVisible(false);

    editor_ = new WordEditorPane(voicePanel, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(buildWordsSide());
    splitter->addWidget(editor_);
    // Half each: at scale factor 2 the editor needs its half.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(messageBar_);
    layout->addWidget(splitter, 1);
    // The words, and the children who play with them.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setAccessibleName(tr("Parole e bambini"));
    pages->tabBar()->setAccessibleName(tr("Scelta della pagina"));
    pages->addTab(central, tr("Parole"));
    pages->addTab(new ChildrenTab(folders_.programFolder, pages), tr("Bambini"));
    setCentralWidget(pages);

    buildActions();
    setTabOrder(tabs_, personalGrid_);
    setTabOrder(personalGrid_, addButton_);
    setTabOrder(addButton_, renameButton_);
    setTabOrder(renameButton_, removeButton_);
    setTabOrder(removeButton_, undoButton_);
    setTabOrder(undoButton_, editor_->wordField());

    connect(editor_, &WordEditorPane::saveRequested, this, &WordsWindow::save);
    connect(editor_, &WordEditorPane::skipRequested, this, &WordsWindow::skipPhoto);
    connect(personalGrid_, &QListWidget::itemSelectionChanged, this, &WordsWindow::selectionChanged);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A small screen, or a large scale factor, needs all of it.
        const QSize available = screen->availableGeometry().size();
        const QSize share = available * kShareOfScreen;
        resize(share.width() < kComfortableWidth ? available : share);
    }
    splitter->setSizes({kComfortableWidth, kComfortableWidth});
    refresh();
}

QWidget* WordsWindow::buildWordsSide()
{
    personalGrid_ = new WordGrid(this);
    personalGrid_->setAccessibleName(tr("Le mie parole"));
    shippedGrid_ = new WordGrid(this);
    shippedGrid_->setAccessibleName(tr("Parole del gioco, solo da guardare"));
    shippedGrid_->setSelectionMode(QAbstractItemView::NoSelection);

    tabs_ = new QTabWidget(this);
    tabs_->setAccessibleName(tr("Elenchi delle parole"));
    tabs_->tabBar()->setAccessibleName(tr("Scelta dell'elenco"));
    tabs_->addTab(personalGrid_, tr("Le mie parole"));
    tabs_->addTab(shippedGrid_, tr("Parole del gioco"));

    addButton_ = new QPushButton(tr("&Aggiungi foto…"), this);
    addButton_->setAccessibleName(tr("Aggiungi foto"));
    addButton_->setToolTip(tr("Scegli una o più foto da trasformare in parole (Ctrl+O)"));
    renameButton_ = new QPushButton(tr("Ri&nomina"), this);
    renameButton_->setAccessibleName(tr("Rinomina la parola scelta"));
    renameButton_->setToolTip(tr("Cambia la parola o la sillaba della parola scelta (F2)"));
    removeButton_ = new QPushButton(tr("&Rimuovi"), this);
    removeButton_->setAccessibleName(tr("Rimuovi la parola scelta"));
    removeButton_->setToolTip(tr("Rimuove l'immagine e la voce della parola scelta (Canc)"));
    undoButton_ = new QPushButton(tr("Ann&ulla rimozione"), this);
    undoButton_->setAccessibleName(tr("Annulla l'ultima rimozione"));
    undoButton_->setToolTip(tr("Rimette l'ultima parola rimossa (Ctrl+Z)"));

    // Two rows of two: in one row they alone would take half the width of a
    // 1366 x 768 screen at scale factor 2.
    auto* buttons = new QGridLayout;
    buttons->addWidget(addButton_, 0, 0);
    buttons->addWidget(renameButton_, 0, 1);
    buttons->addWidget(removeButton_, 1, 0);
    buttons->addWidget(undoButton_, 1, 1);
    buttons->setColumnStretch(2, 1);

    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins({});
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    connect(addButton_, &QPushButton::clicked, this, &WordsWindow::chooseFiles);
    connect(renameButton_, &QPushButton::clicked, this, &WordsWindow::renameSelected);
    connect(removeButton_, &QPushButton::clicked, this, &WordsWindow::removeSelected);
    connect(undoButton_, &QPushButton::clicked, this, &WordsWindow::undoRemoval);
    return side;
}

void WordsWindow::buildActions()
{
    const auto addShortcut = [this](QWidget* owner, const QKeySequence& keys, Qt::ShortcutContext context,
                                    void (WordsWindow::*slot)()) {
        auto* action = new QAction(owner);
        action->setShortcut(keys);
        action->setShortcutContext(context);
        owner->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addShortcut(this, QKeySequence::Open, Qt::WindowShortcut, &WordsWindow::chooseFiles);
    addShortcut(this, QKeySequence::Save, Qt::WindowShortcut, &WordsWindow::save);
    // A text field keeps its own Ctrl+Z: it takes the shortcut first.
    addShortcut(this, QKeySequence::Undo, Qt::WindowShortcut, &WordsWindow::undoRemoval);
    addShortcut(this, QKeySequence(Qt::Key_F2), Qt::WindowShortcut, &WordsWindow::renameSelected);
    // Delete only on the grid, so it never removes a word while typing one.
    addShortcut(personalGrid_, QKeySequence::Delete, Qt::WidgetShortcut, &WordsWindow::removeSelected);
}

QString WordsWindow::message() const
{
    return messageBar_->text();
}

void WordsWindow::tell(const QString& text, bool failure)
{
    messageBar_->setText(text);
    messageBar_->setStyleSheet(failure ? "QLabel { background: #fde2e1; color: #5c0000; padding: 0.4em; }"
                                       : "QLabel { background: #e3f1e3; color: #0d3b0d; padding: 0.4em; }");
    messageBar_->setVisible(!text.isEmpty());
}

bool WordsWindow::ask(const QString& question)
{
    return asker_(this, question);
}

void WordsWindow::refresh()
{
    const std::string kept = personalGrid_->selectedName();
    const CatalogueReport report = checkCatalogue(folders_.programFolder, folders_.personalFolder);
    const WordLists lists = listWords(report);
    {
        const QSignalBlocker quiet(personalGrid_);
        personalGrid_->showWords(lists.personal);
        if (!kept.empty())
            personalGrid_->selectName(kept);
    }
    shippedGrid_->showWords(lists.shipped);
    tabs_->setTabText(0, tr("Le mie parole (%1)").arg(lists.personal.size()));
    tabs_->setTabText(1, tr("Parole del gioco (%1)").arg(lists.shipped.size()));
    selectionChanged();
}

void WordsWindow::selectionChanged()
{
    updateButtons();
    if (!waiting_.empty())
        return;
    const std::string name = personalGrid_->selectedName();
    if (name.empty()) {
        editor_->showNothing();
        return;
    }
    const std::string path = joinPath(folders_.personalFolder, name);
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    editor_->showSavedWord(reader.read(), splitOfName(name), path);
}

void WordsWindow::updateButtons()
{
    const bool chosen = !personalGrid_->selectedName().empty();
    removeButton_->setEnabled(chosen);
    renameButton_->setEnabled(chosen && waiting_.empty());
    undoButton_->setEnabled(lastRemoved_.has_value());
}

void WordsWindow::showNextInEditor()
{
    if (waiting_.empty()) {
        selectionChanged();
        return;
    }
    const WaitingPhoto& next = waiting_.front();
    editor_->showNewPhoto(next.square, next.word, static_cast<int>(waiting_.size()));
    editor_->wordField()->setFocus();
    updateButtons();
}

void WordsWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WordsWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void WordsWindow::dropEvent(QDropEvent* event)
{
    const QStringList files = localFilesOf(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    addPictureFiles(files);
}

void WordsWindow::chooseFiles()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Scegli le foto"), pictures,
        tr("Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG);;Tutti i file (*)"));
    if (!files.isEmpty())
        addPictureFiles(files);
}

void WordsWindow::addPictureFiles(const QStringList& paths)
{
    const bool wasShowingPhoto = !waiting_.empty();
    QStringList problems;
    for (const QString& path : paths) {
        WaitingPhoto photo;
        photo.path = path;
        try {
            photo.square = squareOnWhite(readPhoto(localPath(path)));
        } catch (const std::exception& error) {
            problems << tr("Immagine non leggibile, non aggiunta: %1").arg(shown(error.what()));
            continue;
        }
        photo.word = wordFromFileName(path);
        try {
            if (!photo.word.isEmpty())
                photo.name = pictureNameForWord(hyphenated(suggestedSplit(photo.word.toStdString())));
        } catch (const EWordNotUsable&) {
            // The teacher will type another word; the editor says why.
        }
        for (const WaitingPhoto& other : waiting_) {
            if (!photo.name.empty() && other.name == photo.name)
                problems << tr("«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, "
                               "altrimenti la seconda chiederà di sostituire la prima.")
                                .arg(QFileInfo(other.path).fileName(), QFileInfo(path).fileName(), photo.word);
        }
        waiting_.push_back(std::move(photo));
    }
    if (!problems.isEmpty())
        tell(problems.join("\n"), true);
    else if (!waiting_.empty())
        tell(tr("Scrivi la parola di ogni foto, controlla la sillaba e premi Salva."), false);
    if (wasShowingPhoto)
        editor_->setWaiting(static_cast<int>(waiting_.size()));
    else
        showNextInEditor();
}

void WordsWindow::save()
{
    if (editor_->editsNewPhoto()) {
        saveNewPhoto();
        return;
    }
    const std::string chosen = personalGrid_->selectedName();
    if (!chosen.empty())
        renameSavedWord(chosen);
}

void WordsWindow::saveNewPhoto()
{
    const WaitingPhoto& photo = waiting_.front();
    const WordSplit split = editor_->split();
    if (split.word.empty()) {
        tell(tr("Scrivi la parola prima di salvare."), true);
        editor_->wordField()->setFocus();
        return;
    }
    std::string name;
    try {
        name = pictureNameForWord(hyphenated(split));
    } catch (const EWordNotUsable& why) {
        tell(tr("Questa parola non può dare il nome a un'immagine: %1").arg(shown(why.what())), true);
        return;
    }
    const auto add = [&](ExistingFile existing) {
        return addWordPicture(localPath(photo.path), hyphenated(split), folders_.personalFolder, existing);
    };
    AddedWordPicture added;
    try {
        try {
            added = add(ExistingFile::Refuse);
        } catch (const EFileExists&) {
            if (!ask(tr("Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?")
                         .arg(shown(name)))) {
                tell(tr("Non salvata: «%1» resta com'era.").arg(shown(name)), false);
                return;
            }
            added = add(ExistingFile::Replace);
        }
    } catch (const std::exception& error) {
        tell(tr("Parola non salvata, nessun file è cambiato: %1").arg(shown(error.what())), true);
        return;
    }
    waiting_.pop_front();
    refresh();
    {
        const QSignalBlocker quiet(personalGrid_);
        personalGrid_->selectName(added.name);
    }
    tell(tr("Salvata «%1» tra le tue parole.").arg(shown(added.name)), false);
    showNextInEditor();
}

void WordsWindow::renameSavedWord(const std::string& from)
{
    std::string to;
    try {
        to = pictureNameForWord(hyphenated(editor_->split()));
    } catch (const EWordNotUsable& why) {
        tell(tr("Questa parola non può dare il nome a un'immagine: %1").arg(shown(why.what())), true);
        return;
    }
    if (to == from) {
        tell(tr("Nessuna modifica da salvare."), false);
        return;
    }
    try {
        try {
            renameWord(folders_.personalFolder, from, to, ExistingFile::Refuse);
        } catch (const EFileExists&) {
            if (!ask(tr("Esiste già una parola «%1». Vuoi sostituirla con «%2»?").arg(shown(to), shown(from)))) {
                tell(tr("Non rinominata: le due parole restano com'erano."), false);
                return;
            }
            renameWord(folders_.personalFolder, from, to, ExistingFile::Replace);
        }
    } catch (const std::exception& error) {
        tell(tr("Parola non rinominata, nessun file è cambiato: %1").arg(shown(error.what())), true);
        return;
    }
    {
        const QSignalBlocker quiet(personalGrid_);
        personalGrid_->clearSelection();
        refresh();
        personalGrid_->selectName(to);
    }
    selectionChanged();
    tell(tr("«%1» ora si chiama «%2».").arg(shown(from), shown(to)), false);
}

void WordsWindow::skipPhoto()
{
    if (waiting_.empty())
        return;
    tell(tr("Foto tralasciata: %1").arg(QFileInfo(waiting_.front().path).fileName()), false);
    waiting_.pop_front();
    showNextInEditor();
}

void WordsWindow::removeSelected()
{
    const std::string name = personalGrid_->selectedName();
    if (name.empty()) {
        tell(tr("Scegli prima una delle tue parole."), true);
        return;
    }
    try {
        lastRemoved_ = removeWord(folders_.personalFolder, name);
    } catch (const std::exception& error) {
        tell(tr("Parola non rimossa, nessun file è cambiato: %1").arg(shown(error.what())), true);
        return;
    }
    refresh();
    tell(tr("Rimossa «%1». Ctrl+Z la rimette.").arg(shown(name)), false);
}

void WordsWindow::undoRemoval()
{
    if (!lastRemoved_) {
        tell(tr("Non c'è nessuna rimozione da annullare."), false);
        return;
    }
    const std::string name = lastRemoved_->name;
    try {
        restoreWord(folders_.personalFolder, *lastRemoved_);
    } catch (const EFileExists&) {
        tell(tr("Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.")
                 .arg(shown(name)),
             true);
        return;
    } catch (const std::exception& error) {
        tell(tr("Non posso rimettere «%1»: %2").arg(shown(name), shown(error.what())), true);
        return;
    }
    lastRemoved_.reset();
    {
        const QSignalBlocker quiet(personalGrid_);
        refresh();
        personalGrid_->selectName(name);
    }
    selectionChanged();
    tell(tr("«%1» è di nuovo tra le tue parole.").arg(shown(name)), false);
}

void WordsWindow::renameSelected()
{
    if (!waiting_.empty()) {
        tell(tr("Salva o tralascia prima le foto nuove."), true);
        return;
    }
    if (personalGrid_->selectedName().empty()) {
        tell(tr("Scegli prima una delle tue parole."), true);
        return;
    }
    editor_->wordField()->setFocus();
    editor_->wordField()->selectAll();
    tell(tr("Cambia la parola o sposta la sillaba, poi premi Salva."), false);
}
