// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board: a panel that fills the window and keeps every control on it, at
// every depth, in proportion to its own size. Proportions are taken once, at
// the first size change, from the design layout; every size change then
// re-lays all recorded controls from those records. The flag stripes are
// drawn on the board's surface, below its controls.

#include "app/Panel.h"
#include "app/Proportions.h"

#include <QList>
#include <QPointer>
#include <optional>
#include <vector>

class FlagStripe;

class Board : public Panel {
    Q_OBJECT

public:
    Board(const QSize& referenceSize, QWidget* parent);

    // Stripes are drawn and hit in the order added, the later over the earlier.
    void addStripe(FlagStripe* stripe);

    // The control fills its container inside the container's bevel, whatever
    // the layout or anyone else does to it.
    void fillContainer(QWidget* control);

    // A helper widget on the board that places itself (it follows the
    // stripes, say): the proportional layout leaves it alone.
    void keepOutOfLayout(QWidget* widget);

    // The topmost stripe at a point of the board, or null.
    FlagStripe* stripeAt(const QPoint& at) const;

    bool hasRecorded() const { return !records_.empty(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Record {
        QPointer<QObject> control;
        QPointer<QWidget> container; // null for a control directly on the board
        Proportions bounds;
        std::optional<FontRatios> font;
    };

    void recordAll();
    void recordControl(QObject* control, QWidget* container, const QSize& containerSize);
    void recordChildren(QWidget* container);
    void relayout();
    void refill(QWidget* control) const;

    QSize referenceSize_;
    QList<FlagStripe*> stripes_;
    QList<QPointer<QWidget>> filling_;
    QList<QPointer<QWidget>> unrecorded_;
    std::vector<Record> records_;
};
