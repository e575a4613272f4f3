// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/ClassGridView.h"

#include <QHeaderView>

namespace {

// Cells sort by this value: known above learning above not met.
constexpr int kSortRole = Qt::UserRole + 1;

// A cell that sorts by its kSortRole number when both cells have one, so the count column orders 9
// below 10 and word cells order by rank. Name cells carry no such number, so they fall back to
// Qt's own comparison of the shown text.
class SortedItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(kSortRole);
        const QVariant theirs = other.data(kSortRole);
        // Both cells must carry the value. A ranked cell compared with an unranked one is ordered
        // by Qt's default comparison instead.
        if (mine.isValid() && theirs.isValid())
            return mine.toLongLong() < theirs.toLongLong();
        return QTableWidgetItem::operator<(other);
    }
};

// The rank stored under kSortRole is Known 2, Learning 1, NotMet 0. An ascending sort on a word
// column therefore puts the children who have not met the word first.
int rankOf(WordProgress progress)
{
    switch (progress) {
    case WordProgress::Known:
        return 2;
    case WordProgress::Learning:
        return 1;
    case WordProgress::NotMet:
        break;
    }
    // NotMet, and any value the switch does not name, ranks lowest.
    return 0;
}

} // namespace

ClassGridView::ClassGridView(QWidget* parent) : QTableWidget(parent)
{
    setAccessibleName(tr("La classe, parola per parola"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->hide();
    // By name until the teacher clicks a header.
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
}

QColor ClassGridView::colourOf(WordProgress progress)
{
    switch (progress) {
    case WordProgress::Known:
        return QColor(0x7c, 0xc5, 0x76);
    case WordProgress::Learning:
        return QColor(0xf5, 0xc2, 0x42);
    case WordProgress::NotMet:
        break;
    }
    return QColor(0xe4, 0xe4, 0xe4);
}

QString ClassGridView::textOf(WordProgress progress)
{
    switch (progress) {
    case WordProgress::Known:
        return tr("conosciuta");
    case WordProgress::Learning:
        return tr("da imparare");
    case WordProgress::NotMet:
        break;
    }
    return tr("non ancora incontrata");
}

void ClassGridView::showGrid(const ClassGrid& grid)
{
    grid_ = grid;
    // Sorting is off while the rows fill. With it on, each setItem could move a row mid-loop, so
    // row c's later cells would land beside another child.
    setSortingEnabled(false);
    clear();
    setRowCount(static_cast<int>(grid.children.size()));
    // There are two fixed columns, the name and the known count, before the words. With 5 words
    // the grid has 7 columns, and word w sits in column w + 2.
    setColumnCount(static_cast<int>(grid.words.size()) + 2);
    QStringList headers = {tr("Bambino"), tr("Conosciute")};
    for (const std::string& word : grid.words)
        headers << QString::fromStdString(word);
    setHorizontalHeaderLabels(headers);

    for (int c = 0; c < rowCount(); ++c) {
        setItem(c, 0, new SortedItem(QString::fromStdString(grid.children[c].name)));
        const auto& cells = grid.cells[c];
        // Cells {Known, Learning, Known} give 2. It is stored as a number under kSortRole so that
        // counts sort numerically.
        const auto known = std::count(cells.begin(), cells.end(), WordProgress::Known);
        auto* count = new SortedItem(QString::number(known));
        count->setData(kSortRole, static_cast<qlonglong>(known));
        setItem(c, 1, count);
        for (int w = 0; w < static_cast<int>(cells.size()); ++w) {
            auto* cell = new SortedItem;
            cell->setBackground(colourOf(cells[w]));
            // The tooltip reads "word: state", taking the word from the header built above.
            cell->setToolTip(headers[w + 2] + ": " + textOf(cells[w]));
            cell->setData(Qt::AccessibleTextRole, textOf(cells[w]));
            cell->setData(kSortRole, rankOf(cells[w]));
            setItem(c, w + 2, cell);
        }
    }
    // Turning sorting back on re-sorts by the current header indicator. The first time, that is
    // column 0 ascending as the constructor set it, so the rows come by name.
    setSortingEnabled(true);
}
