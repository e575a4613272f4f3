// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ProgressTab.h"

#include "records/ProgressCsv.h"
#include "words/ChildPageView.h"
#include "words/ClassGridView.h"
#include "words/ProgressExport.h"
#include "words/StoreWorker.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The default chooser; it returns an empty string when the teacher cancels.
QString askForPath(QWidget* parent, const QString& suggestedName, const QString& filter)
{
    // Qt's own dialog speaks the editor's language (words/FileDialogs.h).
    return QFileDialog::getSaveFileName(parent, ProgressTab::tr("Salva"), suggestedName, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString pdfFilter()
{
    return ProgressTab::tr("PDF (*.pdf)");
}

QString csvFilter()
{
    return ProgressTab::tr("CSV (*.csv)");
}

} // namespace

// Every widget is parented to the tab. The child list starts with no rows, and nothing is read
// until reload runs.
ProgressTab::ProgressTab(StoreWorker& worker, std::vector<std::string> setWords, QWidget* parent)
    : QWidget(parent), worker_(worker), setWords_(std::move(setWords)), chooser_(askForPath),
      childList_(new QTableWidget(0, 3, this)), views_(new QTabWidget(this)), classView_(new ClassGridView(this)),
      childPage_(new ChildPageView(this)), message_(new QLabel(this))
{
    childList_->setHorizontalHeaderLabels({tr("Bambino"), tr("Conosciute"), tr("Da imparare")});
    childList_->setAccessibleName(tr("I bambini"));
    childList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    childList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    childList_->setSelectionMode(QAbstractItemView::SingleSelection);
    childList_->verticalHeader()->hide();
    childList_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only the indicator is set here; sorting itself is switched on in showClass.
    childList_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // cellClicked gives the row as shown, which after sorting differs from the grid's index;
    // showChild maps it back through Qt::UserRole.
    connect(childList_, &QTableWidget::cellClicked, this, [this](int row, int) { showChild(row); });
    views_->addTab(classView_, tr("La classe"));
    views_->addTab(childPage_, tr("Pagina del bambino"));

    auto* buttons = new QHBoxLayout;
    // slot may be a member pointer or a lambda; each button is added to the row in call order.
    const auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(tr("Aggiorna"), &ProgressTab::reload);
    button(tr("Parole difficili prima"), &ProgressTab::orderHardestFirst);
    button(tr("Classe in PDF"), [this] { exportWith("classe.pdf", pdfFilter(), &ProgressTab::exportClassPdf); });
    button(tr("Classe in CSV"), [this] { exportWith("classe.csv", csvFilter(), &ProgressTab::exportClassCsv); });
    // The suggested name comes from the child on the page at the moment of the click.
    button(tr("Pagina in PDF"), [this] {
        exportWith(QString::fromStdString(childPage_->child().name) + ".pdf", pdfFilter(),
                   &ProgressTab::exportChildPdf);
    });
    button(tr("Pagina in CSV"), [this] {
        exportWith(QString::fromStdString(childPage_->child().name) + ".csv", csvFilter(),
                   &ProgressTab::exportChildCsv);
    });
    buttons->addStretch();

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(childList_);
    split->addWidget(views_);
    split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(message_);

    // Failures from the worker are shown in red in the message line.
    connect(&worker_, &StoreWorker::failed, this,
            [this](const QString& error) { tell(tr("Il registro non si può leggere: %1").arg(error), true); });
}

QString ProgressTab::message() const
{
    return message_->text();
}

void ProgressTab::tell(const QString& text, bool failure)
{
    message_->setText(text);
    message_->setStyleSheet(failure ? "color: #a00000" : "");
}

void ProgressTab::reload()
{
    // The read runs on the worker with its own copy of the words. The reply holds a QPointer, so
    // it does nothing if the tab is gone by then, and shares the grid through a shared_ptr instead
    // of copying it.
    worker_.run([this, words = setWords_](RecordStore& store) -> StoreWorker::Reply {
        auto grid = std::make_shared<ClassGrid>(classGrid(store.children(), words, store.recentWordGames(words)));
        return [tab = QPointer(this), grid] {
            if (tab)
                tab->showClass(*grid);
        };
    });
}

void ProgressTab::showClass(const ClassGrid& grid)
{
    classView_->showGrid(grid);
    // With sorting on, each setItem could re-sort rows while they are being filled and send later
    // items to the wrong row.
    childList_->setSortingEnabled(false);
    childList_->setRowCount(static_cast<int>(grid.children.size()));
    for (int c = 0; c < childList_->rowCount(); ++c) {
        const auto& cells = grid.cells[c];
        auto* name = new QTableWidgetItem(QString::fromStdString(grid.children[c].name));
        // Keeps the child's index in grid.children, which stays correct however the list is
        // sorted.
        name->setData(Qt::UserRole, c);
        childList_->setItem(c, 0, name);
        const auto count = [&](WordProgress p) {
            auto* item = new QTableWidgetItem;
            // Counts are stored as numbers, so sorting by these columns is numeric: 10 comes after
            // 9.
            item->setData(Qt::DisplayRole, static_cast<qlonglong>(std::count(cells.begin(), cells.end(), p)));
            return item;
        };
        childList_->setItem(c, 1, count(WordProgress::Known));
        childList_->setItem(c, 2, count(WordProgress::Learning));
    }
    childList_->setSortingEnabled(true);
    // %n picks the plural form from the number of children.
    tell(tr("%n bambini, %1 parole nella classe", "", static_cast<int>(grid.children.size())).arg(grid.words.size()),
         false);
    emit classShown();
}

void ProgressTab::showChild(int row)
{
    // item returns null for a row out of range, and then nothing happens.
    const QTableWidgetItem* name = childList_->item(row, 0);
    if (!name)
        return;
    // The child is copied from the shown grid by its stored index, so the worker's job owns its
    // own copy.
    const Child child = classView_->grid().children.at(name->data(Qt::UserRole).toInt());
    worker_.run([this, child](RecordStore& store) -> StoreWorker::Reply {
        auto progress = std::make_shared<ChildProgress>(childProgress(store.childRecord(child.id)));
        return [tab = QPointer(this), child, progress] {
            if (!tab)
                return;
            // The page is filled, brought forward and announced only if the tab still exists.
            tab->childPage_->showPage(child, *progress);
            tab->views_->setCurrentWidget(tab->childPage_);
            emit tab->pageShown();
        };
    });
}

void ProgressTab::orderHardestFirst()
{
    // Reorders a copy of the shown grid without reading the record. The child list is left as it
    // is, and the next reload brings back the store's order.
    ClassGrid grid = classView_->grid();
    ::orderHardestFirst(grid);
    classView_->showGrid(grid);
}

void ProgressTab::exportWith(const QString& suggestedName, const QString& filter,
                             bool (ProgressTab::*write)(const QString&))
{
    // An empty path means the teacher cancelled: nothing is written and the message is unchanged.
    const QString path = chooser_(this, suggestedName, filter);
    if (!path.isEmpty())
        (this->*write)(path);
}

bool ProgressTab::exportClassPdf(const QString& path)
{
    QString error;
    // Uses the grid as shown, so after orderHardestFirst the PDF follows that order.
    const bool written = writeClassGridPdf(path, classView_->grid(), error);
    tell(written ? tr("Salvato %1").arg(path) : tr("%1 non si può salvare: %2").arg(path, error), !written);
    return written;
}

bool ProgressTab::exportClassCsv(const QString& path)
{
    QString error;
    const bool written = writeTextFile(path, classGridCsv(classView_->grid()), error);
    tell(written ? tr("Salvato %1").arg(path) : tr("%1 non si può salvare: %2").arg(path, error), !written);
    return written;
}

bool ProgressTab::exportChildPdf(const QString& path)
{
    QString error;
    // Writes whatever child page is currently shown.
    const bool written = writeChildPagePdf(path, *childPage_, error);
    tell(written ? tr("Salvato %1").arg(path) : tr("%1 non si può salvare: %2").arg(path, error), !written);
    return written;
}

bool ProgressTab::exportChildCsv(const QString& path)
{
    QString error;
    const bool written = writeTextFile(path, childProgressCsv(childPage_->progress()), error);
    tell(written ? tr("Salvato %1").arg(path) : tr("%1 non si può salvare: %2").arg(path, error), !written);
    return written;
}
