// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KeyboardPlay.h"

#include "app/BoardControls.h"
#include "app/FlagFocus.h"
#include "app/Panel.h"
#include "app/QuendoApplication.h"
#include "app/TilePlacement.h"
#include "app/WindowCommands.h"
#include "game/Game.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

namespace {

bool isActivation(const QKeyEvent* key)
{
    // A key held down does not take and drop again and again.
    return !key->isAutoRepeat()
        && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// -1 for Left and Up, +1 for Right and Down, 0 for any other key.
int arrowStep(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

// The number after `from` going `step` round 1 ... kRowCount.
int around(int from, int step)
{
    // Adding kRowCount keeps the left operand of % from going negative when step is -1: from 1,
    // step -1 gives (kRowCount - 1) % kRowCount + 1 = kRowCount; from kRowCount, step +1 gives 1.
    // Only steps of at most kRowCount either way wrap correctly.
    return (from - 1 + step + kRowCount) % kRowCount + 1;
}

} // namespace

KeyboardPlay::KeyboardPlay(QWidget& window, const BoardControls& controls, Game& game, TilePlacement& placement,
                           WindowCommands& commands)
    : window_(window), controls_(controls), game_(game), placement_(placement), commands_(commands)
{
    game_.addListener(*this);
    addShortcuts();
    for (int k = 1; k <= kRowCount; ++k) {
        // The filters on tiles and slots see each key before the control does, so arrows and
        // activation keys can be taken here.
        controls_.tile(k)->installEventFilter(this);
        controls_.slot(k)->installEventFilter(this);
    }
    // The window is filtered for the keys that reach it when no control has the focus.
    for (QObject* control : {static_cast<QObject*>(controls_.playPanel()), static_cast<QObject*>(controls_.exitPanel()),
                             static_cast<QObject*>(controls_.flagFocus()), static_cast<QObject*>(&window_)})
        control->installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay()
{
    game_.removeListener(*this);
}

void KeyboardPlay::addShortcuts()
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}) {
        // Each shortcut is parented to the window, which owns it; F2 and Ctrl+N make the same
        // deal.
        auto* deal = new QShortcut(keys, &window_);
        connect(deal, &QShortcut::activated, this, [this] { runEventHandler([this] { commands_.deal(); }); });
    }
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window_);
    connect(quit, &QShortcut::activated, this, [this] { runEventHandler([this] { commands_.quit(); }); });
}

void KeyboardPlay::dealt()
{
    // The focus policies are set from the new tile texts before a tile is chosen for the focus.
    updateTileStops();
    if (const int tile = tileWithSyllable(0, 1))
        focusTile(tile);
}

void KeyboardPlay::rightDrop(int, int tile, const std::string&, const std::string&)
{
    updateTileStops();
    // A tile emptied by the mouse may have had the focus.
    if (controls_.tile(tile)->hasFocus()) {
        // Only when the emptied tile had the focus is it moved; elsewhere the focus stays where it
        // was.
        if (const int next = tileWithSyllable(tile, 1))
            focusTile(next);
    }
}

void KeyboardPlay::gameWon()
{
    controls_.playPanel()->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::updateTileStops()
{
    const auto& texts = game_.state().tileTexts;
    for (int k = 1; k <= kRowCount; ++k)
        controls_.tile(k)->setFocusPolicy(texts[static_cast<std::size_t>(k - 1)].empty() ? Qt::NoFocus : Qt::TabFocus);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Ctrl, Alt or Meta pass on untouched, so Ctrl+N and Ctrl+Q reach the shortcuts;
    // Shift is not excluded, so Shift+Tab reaches slotKey as Backtab.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (watched == &window_)
        return keyWithNothingFocused(key);
    for (int k = 1; k <= kRowCount; ++k) {
        if (watched == controls_.tile(k))
            return tileKey(k, key);
        if (watched == controls_.slot(k))
            return slotKey(k, key);
    }
    return activationKey(watched, key);
}

bool KeyboardPlay::tileKey(int tile, QKeyEvent* key)
{
    if (const int step = arrowStep(key)) {
        if (const int next = tileWithSyllable(tile, step))
            focusTile(next);
        // An arrow is taken even when no other tile has a syllable, so it never moves the focus
        // off the tiles.
        return true;
    }
    // Escape on a tile is taken only while a tile is held; otherwise it passes on.
    if (key->key() == Qt::Key_Escape && placement_.isHolding()) {
        placement_.putBack();
        return true;
    }
    if (!isActivation(key))
        return false;
    const int row = openSlot(0, 1);
    // With no open slot, or an empty tile, the key is taken and nothing happens.
    if (!row || game_.state().tileTexts[static_cast<std::size_t>(tile - 1)].empty())
        return true;
    placement_.take(tile);
    focusSlot(row);
    return true;
}

bool KeyboardPlay::slotKey(int row, QKeyEvent* key)
{
    const int held = placement_.heldTile();
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        // Tab and Backtab call putBack whether or not a tile is held, then return false so the
        // usual focus move still happens.
        placement_.putBack();
        return false;
    }
    // Without a held tile a slot handles no other key here.
    if (!held)
        return false;
    if (const int step = arrowStep(key)) {
        if (const int next = openSlot(row, step))
            focusSlot(next);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        placement_.putBack();
        focusTile(held);
        return true;
    }
    if (!isActivation(key))
        return false;
    // A right drop disables this slot: the focus leaves it first, for the
    // tile it will go to next whatever the outcome.
    const int next = tileWithSyllable(held, 1);
    // The next tile is found before the drop; when no other tile has a syllable, the focus parks
    // on the held tile itself.
    focusTile(next ? next : held);
    placement_.dropOn(row);
    // After the drop the target is found again from the changed texts; when no tile is left, a
    // visible play panel takes the focus.
    focusAfterDrop(held);
    return true;
}

bool KeyboardPlay::activationKey(QObject* watched, QKeyEvent* key)
{
    if (!isActivation(key))
        return false;
    if (watched == controls_.playPanel())
        runEventHandler([this] { commands_.deal(); });
    else if (watched == controls_.exitPanel())
        runEventHandler([this] { commands_.quit(); });
    else if (watched == controls_.flagFocus())
        runEventHandler([this] { commands_.openLanguageList(); });
    else
        return false;
    return true;
}

bool KeyboardPlay::keyWithNothingFocused(QKeyEvent* key)
{
    // With nothing focused (the control that had it was hidden, say), an
    // arrow brings the focus back to the game.
    if (QApplication::focusWidget() || !arrowStep(key))
        return false;
    // An arrow with nothing focused goes to the first tile with a syllable; with none, the key
    // passes on.
    if (const int tile = tileWithSyllable(0, 1)) {
        focusTile(tile);
        return true;
    }
    return false;
}

int KeyboardPlay::tileWithSyllable(int after, int step) const
{
    const auto& texts = game_.state().tileTexts;
    // The start is the tile just before the first one in the direction: kRowCount going forward,
    // so around gives 1 first, and 1 going back, so around gives kRowCount first. kRowCount steps
    // visit every tile once, with after itself last; after 3 going forward, tile 4 is checked
    // first and 3 last.
    int tile = after ? after : (step > 0 ? kRowCount : 1);
    for (int i = 0; i < kRowCount; ++i) {
        tile = around(tile, step);
        // A disabled tile is skipped even when it still has text.
        if (controls_.tile(tile)->isEnabled() && !texts[static_cast<std::size_t>(tile - 1)].empty())
            return tile;
    }
    return 0;
}

int KeyboardPlay::openSlot(int after, int step) const
{
    int row = after ? after : (step > 0 ? kRowCount : 1);
    for (int i = 0; i < kRowCount; ++i) {
        row = around(row, step);
        // An enabled slot is taken as an open one.
        if (controls_.slot(row)->isEnabled())
            return row;
    }
    return 0;
}

void KeyboardPlay::focusTile(int tile)
{
    controls_.tile(tile)->setFocus(Qt::OtherFocusReason);
}

void KeyboardPlay::focusSlot(int row)
{
    controls_.slot(row)->setFocus(Qt::OtherFocusReason);
    // The row is previewed after the slot has the focus, as pointing at it would.
    runEventHandler([this, row] { game_.preview(row); });
}

void KeyboardPlay::focusAfterDrop(int droppedTile)
{
    if (const int next = tileWithSyllable(droppedTile, 1))
        focusTile(next);
    else if (controls_.playPanel()->isVisible())
        controls_.playPanel()->setFocus(Qt::OtherFocusReason);
    else
        focusTile(droppedTile);
}
