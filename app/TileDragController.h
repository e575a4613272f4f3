// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dragging tiles onto slots inside the window: a press of the left button on an enabled tile
// starts the drag at once; while it lasts, the enabled target under the
// pointer is asked whether it takes the tile, and the cursor shows the drag
// or the no-drop cursor; a release over a target that takes it drops there;
// a release anywhere else, or Escape, ends the drag and does nothing.
//
// Works on the mouse events of the tile's window, so it behaves the same
// with a real mouse and with QTest events offscreen.
// A floating picture of the tile follows the pointer.
//
// A press and release on the same tile with the pointer never further than
// the platform's drag distance from the press is a tap, not a drag: the drag
// ends without a drop and tapped() tells who wants to know.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QMouseEvent;
class QWidget;

class TileDragController : public QObject {
    Q_OBJECT

public:
    using DragOverHandler = std::function<bool(QObject* dragged)>;
    using DropHandler = std::function<void(QObject* dragged)>;

    explicit TileDragController(QObject* parent = nullptr);
    ~TileDragController() override;

    void addSource(QWidget* tile);
    void addTarget(QWidget* slot, DragOverHandler dragOver, DropHandler drop);

    bool isDragging() const { return !dragged_.isNull(); }

signals:
    // A tile was taken up: the drag has begun.
    void dragStarted(QWidget* tile);
    // The pointer went further than a tap allows: this drag is no tap.
    void tapRuledOut(QWidget* tile);
    // The press on the tile ended as a tap.
    void tapped(QWidget* tile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        DragOverHandler dragOver;
        DropHandler drop;
    };

    void begin(QWidget* tile, QMouseEvent* press);
    void follow(const QPoint& windowPos, const QPoint& globalPos);
    void finish(const QPoint& windowPos);
    void end();

    bool inDraggedWindow(QObject* watched) const;
    // Whether a release at this point ends the drag as a tap.
    bool isTap(const QPoint& windowPos) const;
    QPoint pointInWindow(QObject* watched, QMouseEvent* event) const;
    // The enabled target under a point of the window, or null.
    QWidget* targetAt(const QPoint& windowPos) const;
    bool accepts(QWidget* target, QWidget* tile) const;
    void showCursorFor(QWidget* target);
    void moveFloatingPicture(const QPoint& globalPos);

    std::map<QObject*, Target> targets_;
    QPointer<QWidget> dragged_;
    QPoint grabOffset_;
    QPoint pressInWindow_;
    bool beyondTap_ = false;
    std::unique_ptr<QLabel> floating_;
};
