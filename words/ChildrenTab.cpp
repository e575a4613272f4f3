// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ChildrenTab.h"

#include "core/PictureNames.h"
#include "curate/CatalogueWorker.h"
#include "game/PictureFolder.h"
#include "records/ChildNames.h"
#include "records/PictureChoice.h"
#include "records/Uuid.h"
#include "words/RecordFailureText.h"
#include "words/WordGrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// How often the count of waiting events is read again while the tab shows.
constexpr int kWaitingRefreshMs = 5000;
// Each list item carries its child's id under this role. The selection maps back to known_ by id,
// never by row.
constexpr int kChildIdRole = Qt::UserRole + 1;

// No is the default button, so pressing Enter does not remove. removeChild asks through asker_,
// which holds this function.
bool askWithMessageBox(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, ChildrenTab::tr("Rimuovere il bambino?"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString shown(const std::string& text)
{
    return QString::fromStdString(text);
}

// "gat-to" as the grid shows a word: "gat·to"; "re-" is "re".
QString captionOf(const std::string& key)
{
    // "gat-to" becomes "gat·to", and "re-" becomes "re". Only a trailing hyphen is dropped; each
    // inner hyphen becomes a middle dot.
    QString caption = shown(key);
    if (caption.endsWith('-'))
        caption.chop(1);
    caption.replace('-', QChar(0x00B7));
    return caption;
}

} // namespace

// If reading the configured store throws, records_ stays empty and the text goes to configFault_.
// The tab is still built, and refresh reports the fault instead of the constructor failing.
ChildrenTab::ChildrenTab(std::string programFolder, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), asker_(askWithMessageBox)
{
    try {
        records_.emplace(configuredStore(RecordsEnvironment::fromProcess()));
    } catch (const std::exception& e) {
        configFault_ = recordFailureText(e);
    }
    build();
}

// The store choice is given directly, so configFault_ stays empty and records_ is always set.
ChildrenTab::ChildrenTab(std::string programFolder, StoreChoice choice, QWidget* parent)
    : QWidget(parent), programFolder_(std::move(programFolder)), records_(std::in_place, std::move(choice)),
      asker_(askWithMessageBox)
{
    build();
}

ChildrenTab::~ChildrenTab() = default;

void ChildrenTab::build()
{
    setObjectName(QStringLiteral("ChildrenTab"));
    messageBar_ = new QLabel(this);
    messageBar_->setWordWrap(true);
    messageBar_->setAccessibleName(tr("Messaggi sui bambini"));
    messageBar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageBar_->setVisible(false);
    waiting_ = new QLabel(this);
    waiting_->setAccessibleName(tr("Giochi in attesa del server"));
    waiting_->setVisible(false);

    children_ = new QListWidget(this);
    children_->setAccessibleName(tr("Bambini"));
    children_->setViewMode(QListView::IconMode);
    children_->setMovement(QListView::Static);
    children_->setResizeMode(QListView::Adjust);
    children_->setIconSize({64, 64});
    children_->setSpacing(6);
    children_->setWordWrap(true);
    children_->setSelectionMode(QAbstractItemView::SingleSelection);

    name_ = new QLineEdit(this);
    name_->setAccessibleName(tr("Nome del bambino"));
    name_->setPlaceholderText(tr("Solo il nome, per esempio Giulia"));
    // Typing is limited to kLongestChildName characters. cleanChildName still checks the text on
    // saving.
    name_->setMaxLength(static_cast<int>(kLongestChildName));
    pictures_ = new WordGrid(this);
    pictures_->setAccessibleName(tr("Immagine del bambino"));
    // Thumbnails are made by the worker. Its previewed signal hands back the row number given to
    // preview, which showThumbnail uses as an index.
    thumbnails_ = new CatalogueWorker(WordGrid::kThumbnailSide, this);
    connect(thumbnails_, &CatalogueWorker::previewed, this, &ChildrenTab::showThumbnail);

    add_ = new QPushButton(tr("Aggiungi &bambino"), this);
    add_->setAccessibleName(tr("Aggiungi bambino"));
    add_->setToolTip(tr("Aggiunge un bambino con il nome scritto e l'immagine scelta"));
    save_ = new QPushButton(tr("&Salva nome e immagine"), this);
    save_->setAccessibleName(tr("Salva nome e immagine del bambino scelto"));
    save_->setToolTip(tr("Dà al bambino scelto il nome scritto e l'immagine scelta"));
    remove_ = new QPushButton(tr("Rimuovi bambino"), this);
    remove_->setAccessibleName(tr("Rimuovi il bambino scelto"));
    remove_->setToolTip(tr("Toglie il bambino scelto e tutti i suoi giochi registrati"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Nome:"), name_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(save_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);

    auto* editing = new QVBoxLayout;
    editing->addLayout(form);
    editing->addWidget(new QLabel(tr("Immagine (i bambini che non leggono ancora si riconoscono da questa):"), this));
    editing->addWidget(pictures_, 1);
    editing->addLayout(buttons);

    auto* sides = new QHBoxLayout;
    sides->addWidget(children_, 1);
    sides->addLayout(editing, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageBar_);
    layout->addLayout(sides, 1);
    layout->addWidget(waiting_);

    // The timer is only started by showEvent, and only when records go through a server.
    waitingTimer_ = new QTimer(this);
    waitingTimer_->setInterval(kWaitingRefreshMs);
    connect(waitingTimer_, &QTimer::timeout, this, &ChildrenTab::updateWaiting);
    connect(add_, &QPushButton::clicked, this, &ChildrenTab::addChild);
    connect(save_, &QPushButton::clicked, this, &ChildrenTab::saveChild);
    connect(remove_, &QPushButton::clicked, this, &ChildrenTab::removeChild);
    connect(children_, &QListWidget::itemSelectionChanged, this, &ChildrenTab::childSelected);
    connect(name_, &QLineEdit::textChanged, this, &ChildrenTab::updateButtons);
    // Called once so the buttons start disabled until a name is typed.
    updateButtons();
}

void ChildrenTab::showEvent(QShowEvent* event)
{
    // Calling the base first keeps Qt's own show handling. start() on an already running timer
    // restarts it.
    QWidget::showEvent(event);
    // The record and the pictures are read when the tab is first looked
    // at, so the word editor opens as fast as before.
    if (!picturesShown_) {
        showPictures();
        refresh();
    } else {
        updateWaiting();
    }
    if (records_ && records_->usesServer())
        waitingTimer_->start();
}

void ChildrenTab::showPictures()
{
    // The flag is set first, so every later show skips the scan.
    picturesShown_ = true;
    std::vector<ListedWord> words;
    for (const std::string& name : scanPictures(pictureFolderOf(programFolder_))) {
        const std::string key = wordKey(name);
        // shipped_ collects every picture key, from which pictureToSave picks a free one.
        shipped_.push_back(key);
        ListedWord word;
        word.name = name;
        word.path = picturePath(programFolder_, name);
        word.caption = captionOf(key).toStdString();
        // Stays false until the worker's thumbnail arrives in showThumbnail.
        word.pictureRead = false;
        words.push_back(std::move(word));
    }
    // In the order of the words they spell, as a teacher looks for them.
    std::sort(words.begin(), words.end(),
              [](const ListedWord& a, const ListedWord& b) { return spelledWord(a.name) < spelledWord(b.name); });
    // The grid and pictureWords_ come from the same sorted vector, so a grid row and an index into
    // pictureWords_ name the same word.
    pictures_->showWords(words);
    pictureWords_ = std::move(words);
    // Each preview goes before the ones asked for earlier: asked last to
    // first, the grid fills from the top.
    for (std::size_t row = pictureWords_.size(); row-- > 0;)
        thumbnails_->preview(pictureWords_[row].path, WordGrid::kThumbnailSide, row);
}

void ChildrenTab::showThumbnail(std::uint64_t row, const QImage& thumbnail)
{
    // Ignores a row that does not index pictureWords_.
    if (row >= pictureWords_.size())
        return;
    ListedWord& word = pictureWords_[row];
    word.thumbnail = thumbnail;
    word.pictureRead = true;
    pictures_->showWord(static_cast<int>(row), word);
    // A child's icon can only be copied once that picture's thumbnail is in the grid. The icons
    // are therefore redone after each thumbnail arrives.
    showChildIcons();
}

void ChildrenTab::showChildIcons()
{
    // Row i of the list is known_[i], because refresh adds items in the order of known_. Both
    // bounds are checked.
    for (int row = 0; row < children_->count() && row < static_cast<int>(known_.size()); ++row) {
        // Child pictures are stored without extension; adding it gives the file name the grid item
        // is found by.
        const std::string name = known_[static_cast<std::size_t>(row)].picture + std::string(kPictureExtension);
        if (QListWidgetItem* picture = pictures_->itemNamed(name))
            children_->item(row)->setIcon(picture->icon());
    }
}

void ChildrenTab::refresh()
{
    // Without records, only the configuration fault is shown, and updateButtons leaves every
    // action disabled.
    if (!records_) {
        tell(tr("Le impostazioni del registro non si leggono: %1").arg(configFault_), true);
        updateButtons();
        return;
    }
    // The selection is read before the list is cleared, so it can be restored by id afterwards.
    const std::optional<Child> kept = selectedChild();
    try {
        known_ = records_->store().children();
    } catch (const std::exception& e) {
        tell(tr("I bambini non si leggono: %1").arg(recordFailureText(e)), true);
    }
    // Blocks itemSelectionChanged during the clear and refill, so childSelected does not overwrite
    // the name being typed. Signals come back when quiet goes out of scope.
    const QSignalBlocker quiet(children_);
    children_->clear();
    for (const Child& child : known_) {
        auto* item = new QListWidgetItem(shown(child.name), children_);
        item->setData(kChildIdRole, shown(child.id));
        item->setToolTip(tr("%1, con l'immagine %2").arg(shown(child.name), captionOf(child.picture)));
        if (kept && kept->id == child.id)
            item->setSelected(true);
    }
    showChildIcons();
    updateWaiting();
    updateButtons();
}

void ChildrenTab::updateWaiting()
{
    // Shown only when records go through a server.
    if (!records_ || !records_->usesServer()) {
        waiting_->setVisible(false);
        return;
    }
    try {
        const std::int64_t waiting = records_->eventsWaiting();
        // %n picks the plural form. tr takes an int, so the count is clamped to INT32_MAX.
        waiting_->setText(waiting == 0 ? tr("Tutti i giochi di questo computer sono sul server della scuola.")
                                       : tr("%n eventi di gioco aspettano il server della scuola su questo "
                                            "computer: partiranno da soli quando il server risponde.",
                                            nullptr, static_cast<int>(std::min<std::int64_t>(waiting, INT32_MAX))));
    } catch (const std::exception& e) {
        waiting_->setText(tr("I giochi in attesa del server non si contano: %1").arg(recordFailureText(e)));
    }
    // The line shows even when counting failed, then carrying the fault text.
    waiting_->setVisible(true);
}

std::optional<Child> ChildrenTab::selectedChild() const
{
    const QList<QListWidgetItem*> selected = children_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // The id is looked up in known_, so an item whose child is no longer in known_ counts as no
    // selection.
    const std::string id = selected.front()->data(kChildIdRole).toString().toStdString();
    for (const Child& child : known_)
        if (child.id == id)
            return child;
    return std::nullopt;
}

void ChildrenTab::childSelected()
{
    // Deselecting leaves the name field and the chosen picture as they were.
    if (const auto child = selectedChild()) {
        name_->setText(shown(child->name));
        pictures_->selectName(child->picture + std::string(kPictureExtension));
    }
    updateButtons();
}

void ChildrenTab::updateButtons()
{
    const bool usable = records_.has_value();
    // The text is trimmed, so a name of only spaces does not enable add or save.
    const bool named = !name_->text().trimmed().isEmpty();
    const bool chosen = selectedChild().has_value();
    add_->setEnabled(usable && named);
    save_->setEnabled(usable && named && chosen);
    remove_->setEnabled(usable && chosen);
}

// except is the id skipped in the duplicate check, so a child can keep its own name. addChild
// passes an empty id. The empty string returned on a fault makes callers stop.
std::string ChildrenTab::nameToSave(const std::string& except)
{
    const CleanName clean = cleanChildName(name_->text().toStdString());
    if (!clean.fault.empty()) {
        tell(tr("Il nome non va bene: %1").arg(shown(clean.fault)), true);
        return {};
    }
    for (const Child& child : known_) {
        if (child.id != except && sameChildName(child.name, clean.name)) {
            tell(tr("C'è già un bambino che si chiama %1.").arg(shown(child.name)), true);
            return {};
        }
    }
    return clean.name;
}

std::string ChildrenTab::pictureToSave() const
{
    const std::string name = pictures_->selectedName();
    // With no picture chosen, freePicture picks one from shipped_ and known_; otherwise the chosen
    // file's key is used.
    return name.empty() ? freePicture(shipped_, known_) : wordKey(name);
}

void ChildrenTab::addChild()
{
    if (!records_)
        return;
    const std::string name = nameToSave({});
    if (name.empty())
        return;
    // Each added child gets a new id.
    const Child child{newUuid(), name, pictureToSave()};
    try {
        records_->store().addChild(child);
    } catch (const std::exception& e) {
        tell(tr("%1 non è stato aggiunto: %2").arg(shown(name), recordFailureText(e)), true);
        return;
    }
    // After refresh the selection and fields are cleared, so the next child starts blank.
    refresh();
    children_->clearSelection();
    name_->clear();
    pictures_->clearSelection();
    tell(tr("%1 può giocare: la troverà con l'immagine %2.").arg(shown(child.name), captionOf(child.picture)), false);
}

void ChildrenTab::saveChild()
{
    const std::optional<Child> chosen = selectedChild();
    if (!records_ || !chosen)
        return;
    const std::string name = nameToSave(chosen->id);
    if (name.empty())
        return;
    // With nothing chosen in the grid, the child keeps its current picture. pictureToSave alone
    // would pick a free picture and change it.
    const Child changed{chosen->id, name, pictures_->selectedName().empty() ? chosen->picture : pictureToSave()};
    try {
        // false means no such child was found to update. refresh then drops it from the list.
        if (!records_->store().updateChild(changed)) {
            tell(tr("%1 non c'è più nel registro.").arg(shown(chosen->name)), true);
            refresh();
            return;
        }
    } catch (const std::exception& e) {
        tell(tr("%1 non è stato cambiato: %2").arg(shown(chosen->name), recordFailureText(e)), true);
        return;
    }
    refresh();
    tell(tr("Salvato: %1 con l'immagine %2.").arg(shown(changed.name), captionOf(changed.picture)), false);
}

void ChildrenTab::removeChild()
{
    const std::optional<Child> chosen = selectedChild();
    if (!records_ || !chosen)
        return;
    // When the question is answered no, nothing is removed.
    if (!asker_(this,
                tr("Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.").arg(shown(chosen->name))))
        return;
    try {
        records_->store().forgetChild(chosen->id);
    } catch (const std::exception& e) {
        tell(tr("%1 non è stato rimosso: %2").arg(shown(chosen->name), recordFailureText(e)), true);
        return;
    }
    // The name is cleared before refresh; the removed child is gone from known_, so nothing stays
    // selected.
    name_->clear();
    refresh();
    tell(tr("%1 è stato rimosso con i suoi giochi.").arg(shown(chosen->name)), false);
}

QString ChildrenTab::message() const
{
    return messageBar_->text();
}

QString ChildrenTab::waitingLine() const
{
    // Empty while the line is hidden, for example when no server is used.
    return waiting_->isHidden() ? QString() : waiting_->text();
}

void ChildrenTab::tell(const QString& text, bool failure)
{
    messageBar_->setText(text);
    // One style for failures and another for success.
    messageBar_->setStyleSheet(failure ? "QLabel { background: #fde2e1; color: #5c0000; padding: 0.4em; }"
                                       : "QLabel { background: #e3f1e3; color: #0d3b0d; padding: 0.4em; }");
    // Empty text hides the bar.
    messageBar_->setVisible(!text.isEmpty());
}
