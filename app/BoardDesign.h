// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's design: every control on it by role, with its kind, its place
// at the design size and its look, in creation order. Windowed controls
// stack in that order, the later above the earlier, and the proportional
// layout records them from the places given here, so every position on the
// board is written here and nowhere else. Language files address controls
// by the names given here; the game panels' names come from BoardRoles.

#include "game/BoardRoles.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// The board's size in the design: every bound below is on a board of it.
inline const QSize kBoardDesignSize(738, 465);
// The board's colour, which the rows' panels share.
inline const QColor kBoardColor(192, 220, 192);
inline constexpr int kFlagStripeCount = 3;

// What a control is for on the window.
enum class ControlRole {
    FlagStripe,    // RichiamaLingua1 ... 3
    GamePanel,     // a panel the game plays on, named by panel
    PictureFrame,  // ImmagineContenitore
    Picture,       // Immagine, inside the frame
    CatalogueMemo, // Memo1
    ExitPanel,     // Esci
    LanguageList,  // SceltaLingua
    LetterCase,    // MaiuscoloMinuscolo
    SoundToggle,   // the loudspeaker, an addition to the design
};

// Which control the window makes for a role.
enum class ControlKind {
    Stripe,
    Panel,
    Picture,
    Memo,
    ComboBox,
    CheckBox,
    SoundToggle
};

struct ControlDesign {
    ControlRole role = ControlRole::GamePanel;
    ControlKind kind = ControlKind::Panel;
    QString name{};
    // A game panel's role and number.
    BoardPanel panel{BoardRole::Tile};
    // On the board; the picture's inside its frame.
    QRect bounds{};
    // A panel's or a stripe's fill; invalid where the control has its own.
    QColor color{};
    // The font's size in points, bold or not; 0 where the control keeps the
    // font it inherits.
    int points = 0;
    bool bold = false;
    // The caption or text at start.
    const char* text = "";
    Qt::Alignment alignment = Qt::AlignHCenter;
    bool enabled = true;
    bool shown = true;
    // A flag stripe's number, 1 ... kFlagStripeCount.
    int stripe = 0;
};

// Every control of the board, in creation order.
const std::vector<ControlDesign>& boardDesign();
