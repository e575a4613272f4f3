// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class view: children in rows, the words of the set in columns, each
// cell coloured known, learning or not yet met. A click on a header sorts
// the children by that word (or by how many words they know); the words
// can be put hardest first, so the teacher sees what the whole class
// finds hard.

#include "records/ProgressFigures.h"

#include <QTableWidget>

class ClassGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit ClassGridView(QWidget* parent = nullptr);

    void showGrid(const ClassGrid& grid);
    const ClassGrid& grid() const { return grid_; }

    // The colour of a cell of that progress.
    static QColor colourOf(WordProgress progress);
    // Its text for a screen reader and a tooltip.
    static QString textOf(WordProgress progress);

private:
    ClassGrid grid_;
};
