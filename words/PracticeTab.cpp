// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/PracticeTab.h"

#include "core/PictureNames.h"
#include "core/TeacherSettings.h"
#include "records/Uuid.h"
#include "words/StoreWorker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace {

// Each item keeps its record id here, apart from the shown text. That id is a theme's id in
// childThemes_ and a word key in themeWords_.
constexpr int kIdRole = Qt::UserRole;

// Adds a checkbox item to list. The list owns the new item.
QListWidgetItem* checkable(const QString& text, const QString& id, bool checked, QListWidget* list)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(kIdRole, id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Returns the ids of the checked items in list order. It is empty when nothing is checked.
std::vector<std::string> checkedIds(const QListWidget* list)
{
    std::vector<std::string> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids.push_back(list->item(i)->data(kIdRole).toString().toStdString());
    return ids;
}

QPushButton* button(const QString& text, QWidget* parent, QLayout* layout)
{
    auto* b = new QPushButton(text, parent);
    layout->addWidget(b);
    return b;
}

} // namespace

// The child and theme lists start empty until reload() fills them. Word items use the word key as
// both their text and their id.
PracticeTab::PracticeTab(StoreWorker& worker, TeacherSettings& settings, std::vector<std::string> words,
                         QWidget* parent)
    : QWidget(parent), worker_(worker), settings_(settings), children_(new QListWidget(this)),
      allWords_(new QRadioButton(tr("Tutte le parole"), this)),
      byThemes_(new QRadioButton(tr("Le parole dei temi scelti:"), this)), childThemes_(new QListWidget(this)),
      adaptive_(new QCheckBox(tr("L'esercizio si adatta al bambino"), this)),
      distinct_(new QCheckBox(tr("Senza bambino scelto: dieci parole diverse in ogni partita"), this)),
      exitButton_(new QComboBox(this)),
      themes_(new QListWidget(this)), themeName_(new QLineEdit(this)), themeWords_(new QListWidget(this)),
      message_(new QLabel(this))
{
    children_->setAccessibleName(tr("I bambini"));
    childThemes_->setAccessibleName(tr("I temi del bambino"));
    themes_->setAccessibleName(tr("I temi"));
    themeName_->setPlaceholderText(tr("Nome del tema"));
    themeWords_->setAccessibleName(tr("Le parole del tema"));
    // In the order of the words they spell, as a teacher looks for them.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return spelledWord(a) < spelledWord(b); });
    // Every catalogue word starts unchecked. themeChosen later checks the words of the chosen
    // theme.
    for (const std::string& word : words)
        checkable(QString::fromStdString(word), QString::fromStdString(word), false, themeWords_);

    auto* childBox = new QGroupBox(tr("Che cosa esercita il bambino"), this);
    auto* childLayout = new QVBoxLayout(childBox);
    childLayout->addWidget(allWords_);
    childLayout->addWidget(byThemes_);
    childLayout->addWidget(childThemes_);
    childLayout->addWidget(adaptive_);
    connect(button(tr("Salva per il bambino"), childBox, childLayout), &QPushButton::clicked, this,
            &PracticeTab::saveChildSettings);
    // The child's theme list is enabled only while "by themes" is on.
    connect(byThemes_, &QRadioButton::toggled, childThemes_, &QWidget::setEnabled);

    auto* themeBox = new QGroupBox(tr("Temi"), this);
    auto* themeButtons = new QHBoxLayout;
    connect(button(tr("Nuovo tema"), themeBox, themeButtons), &QPushButton::clicked, this, &PracticeTab::newTheme);
    connect(button(tr("Salva il tema"), themeBox, themeButtons), &QPushButton::clicked, this, &PracticeTab::saveTheme);
    connect(button(tr("Togli il tema"), themeBox, themeButtons), &QPushButton::clicked, this,
            &PracticeTab::removeTheme);
    auto* themeEditor = new QVBoxLayout;
    themeEditor->addWidget(themeName_);
    themeEditor->addWidget(themeWords_);
    auto* themeLayout = new QHBoxLayout;
    themeLayout->addWidget(themes_);
    themeLayout->addLayout(themeEditor, 1);
    auto* themeOuter = new QVBoxLayout(themeBox);
    themeOuter->addLayout(themeLayout);
    themeOuter->addLayout(themeButtons);

    auto* top = new QHBoxLayout;
    top->addWidget(children_);
    top->addWidget(childBox, 1);
    top->addWidget(themeBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(distinct_);
    auto* exitRow = new QHBoxLayout;
    auto* exitLabel = new QLabel(tr("ESCI durante una partita:"), this);
    exitLabel->setBuddy(exitButton_);
    exitRow->addWidget(exitLabel);
    exitRow->addWidget(exitButton_);
    exitRow->addStretch(1);
    layout->addLayout(exitRow);
    layout->addWidget(message_);

    // The checkbox is written back to TeacherSettings and saved on each toggle. On a failed save
    // the box stays as toggled and only the message tells.
    distinct_->setChecked(settings_.distinctWordsWithoutChild());
    connect(distinct_, &QCheckBox::toggled, this, [this](bool on) {
        settings_.setDistinctWordsWithoutChild(on);
        if (!settings_.save())
            tell(tr("L'impostazione non si può salvare"), true);
    });
    // In the order of ExitButton.
    exitButton_->addItems({tr("chiude subito il gioco"), tr("chiede prima «Vuoi uscire dal gioco?»"), tr("è nascosto")});
    // The index is cast straight to ExitButton, so these three items must stay in the enum's
    // order.
    exitButton_->setCurrentIndex(static_cast<int>(settings_.exitButton()));
    connect(exitButton_, &QComboBox::currentIndexChanged, this, [this](int index) {
        settings_.setExitButton(static_cast<ExitButton>(index));
        if (!settings_.save())
            tell(tr("L'impostazione non si può salvare"), true);
    });
    connect(children_, &QListWidget::currentRowChanged, this, &PracticeTab::childChosen);
    connect(themes_, &QListWidget::currentRowChanged, this, &PracticeTab::themeChosen);
    connect(&worker_, &StoreWorker::failed, this,
            [this](const QString& error) { tell(tr("Il registro non risponde: %1").arg(error), true); });
    // At start neither radio is checked, so no toggled signal has disabled the list yet. It is
    // disabled here instead.
    childThemes_->setEnabled(false);
}

QString PracticeTab::message() const
{
    return message_->text();
}

void PracticeTab::tell(const QString& text, bool failure)
{
    message_->setText(text);
    // Red marks a failure. An empty style sheet restores the default look.
    message_->setStyleSheet(failure ? "color: #a00000" : "");
}

void PracticeTab::reload()
{
    // The store is read inside the worker's job. Only the returned closure touches the widgets.
    // The results travel in shared pointers, so the closure captures pointers rather than whole
    // vectors.
    worker_.run([this](RecordStore& store) -> StoreWorker::Reply {
        auto children = std::make_shared<std::vector<Child>>(store.children());
        auto themes = std::make_shared<std::vector<Theme>>(store.themes());
        // The QPointer turns null if the tab was destroyed before the reply runs, so a late reply
        // does nothing.
        return [tab = QPointer(this), children, themes] {
            if (tab)
                tab->showLists(*children, *themes);
        };
    });
}

void PracticeTab::showLists(const std::vector<Child>& children, const std::vector<Theme>& themes)
{
    // The current rows are kept so the selection survives a reload. They are clamped to the new
    // counts: row 3 with only 2 children becomes row 1, and with no children the result is -1, no
    // selection.
    const int child = children_->currentRow();
    const int theme = themes_->currentRow();
    childList_ = children;
    themeList_ = themes;
    {
        // Signals are blocked while the list is cleared and refilled, so childChosen does not run
        // for each passing row change. The setCurrentRow call below then emits once, from -1 to
        // the kept row.
        const QSignalBlocker quiet(children_);
        children_->clear();
        for (const Child& c : childList_)
            children_->addItem(QString::fromStdString(c.name));
    }
    {
        const QSignalBlocker quiet(themes_);
        themes_->clear();
        for (const Theme& t : themeList_)
            themes_->addItem(QString::fromStdString(t.name));
    }
    children_->setCurrentRow(std::min(child, children_->count() - 1));
    themes_->setCurrentRow(std::min(theme, themes_->count() - 1));
    // With no child selected, no childChosen reply will come to emit done, so it is emitted here.
    // Otherwise done follows that reply.
    if (children_->currentRow() < 0)
        emit done();
}

void PracticeTab::childChosen()
{
    const int row = children_->currentRow();
    // Returns early when there is no selection (-1) or the row lies beyond the cached list.
    if (row < 0 || row >= static_cast<int>(childList_.size()))
        return;
    // The id is copied out because childList_ can be replaced by another reload before the job
    // runs.
    const std::string childId = childList_[row].id;
    worker_.run([this, childId](RecordStore& store) -> StoreWorker::Reply {
        const PracticeSettings settings = store.practiceSettings(childId);
        return [tab = QPointer(this), settings] {
            if (!tab)
                return;
            tab->allWords_->setChecked(settings.allWords);
            // Exactly one radio is set. Setting byThemes also enables or disables childThemes_
            // through the connection made in the constructor.
            tab->byThemes_->setChecked(!settings.allWords);
            const std::unordered_set<std::string> chosen(settings.themeIds.begin(), settings.themeIds.end());
            // The list is rebuilt from the current themeList_, checking the themes whose ids the
            // child's settings hold. A stored id with no theme in the list is not shown.
            tab->childThemes_->clear();
            for (const Theme& theme : tab->themeList_)
                checkable(QString::fromStdString(theme.name), QString::fromStdString(theme.id),
                          chosen.contains(theme.id), tab->childThemes_);
            tab->adaptive_->setChecked(settings.adaptive);
            emit tab->done();
        };
    });
}

void PracticeTab::saveChildSettings()
{
    const int row = children_->currentRow();
    if (row < 0 || row >= static_cast<int>(childList_.size()))
        return;
    // The child and the boxes' state are copied now, so edits made while the job waits do not
    // change what is saved.
    const Child child = childList_[row];
    const PracticeSettings settings{allWords_->isChecked(), checkedIds(childThemes_), adaptive_->isChecked()};
    worker_.run([this, child, settings](RecordStore& store) -> StoreWorker::Reply {
        store.setPracticeSettings(child.id, settings);
        return [tab = QPointer(this), child] {
            if (!tab)
                return;
            tab->tell(tr("Salvato per %1").arg(QString::fromStdString(child.name)), false);
            emit tab->done();
        };
    });
}

void PracticeTab::themeChosen()
{
    const int row = themes_->currentRow();
    // The theme is null when none is chosen, as after newTheme. The name is then cleared and every
    // word unchecked.
    const Theme* theme = row >= 0 && row < static_cast<int>(themeList_.size()) ? &themeList_[row] : nullptr;
    themeName_->setText(theme ? QString::fromStdString(theme->name) : QString());
    const std::unordered_set<std::string> words = theme
        ? std::unordered_set<std::string>(theme->words.begin(), theme->words.end())
        : std::unordered_set<std::string>{};
    for (int i = 0; i < themeWords_->count(); ++i) {
        QListWidgetItem* item = themeWords_->item(i);
        // Words of the theme that are not among the catalogue items have no checkbox here.
        // saveTheme adds them back.
        item->setCheckState(words.contains(item->data(kIdRole).toString().toStdString()) ? Qt::Checked : Qt::Unchecked);
    }
}

void PracticeTab::newTheme()
{
    // The selection is cleared. themeChosen is also called directly, because with no row selected
    // before, the row does not change and no signal fires.
    themes_->setCurrentRow(-1);
    themeChosen();
    themeName_->setFocus();
}

void PracticeTab::saveTheme()
{
    const QString name = themeName_->text().trimmed();
    // A name of only spaces trims to empty and is refused.
    if (name.isEmpty()) {
        tell(tr("Il tema ha bisogno di un nome"), true);
        return;
    }
    const int row = themes_->currentRow();
    const Theme* before = row >= 0 && row < static_cast<int>(themeList_.size()) ? &themeList_[row] : nullptr;
    // An existing theme keeps its id, so the store's saveTheme gets the same id again. With none
    // chosen, a fresh uuid makes it a new theme. The words are the checked keys in list order.
    Theme theme{before ? before->id : newUuid(), name.toStdString(), checkedIds(themeWords_)};
    // A word of the theme whose picture is gone for now stays in it.
    if (before) {
        // Every word shown has a checkbox, so it could be unchecked. An old word absent from the
        // list could not be, and it is kept. For example, old {cane, gatto} with only gatto listed
        // and unchecked saves {cane}.
        std::unordered_set<std::string> listed;
        for (int i = 0; i < themeWords_->count(); ++i)
            listed.insert(themeWords_->item(i)->data(kIdRole).toString().toStdString());
        for (const std::string& word : before->words)
            if (!listed.contains(word))
                theme.words.push_back(word);
    }
    worker_.run([this, theme](RecordStore& store) -> StoreWorker::Reply {
        store.saveTheme(theme);
        // Both lists are reread after the write, so the saved or renamed theme appears. showLists
        // restores the selection by row index.
        auto themes = std::make_shared<std::vector<Theme>>(store.themes());
        auto children = std::make_shared<std::vector<Child>>(store.children());
        return [tab = QPointer(this), theme, children, themes] {
            if (!tab)
                return;
            tab->tell(tr("Tema \"%1\" salvato").arg(QString::fromStdString(theme.name)), false);
            tab->showLists(*children, *themes);
        };
    });
}

void PracticeTab::removeTheme()
{
    const int row = themes_->currentRow();
    if (row < 0 || row >= static_cast<int>(themeList_.size()))
        return;
    // The id is copied before the job, since themeList_ can change meanwhile.
    const std::string id = themeList_[row].id;
    worker_.run([this, id](RecordStore& store) -> StoreWorker::Reply {
        store.removeTheme(id);
        auto themes = std::make_shared<std::vector<Theme>>(store.themes());
        auto children = std::make_shared<std::vector<Child>>(store.children());
        return [tab = QPointer(this), children, themes] {
            if (tab)
                tab->showLists(*children, *themes);
        };
    });
}
