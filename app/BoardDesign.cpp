// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BoardDesign.h"

#include "app/DesignFont.h"

namespace {

const QColor kFrameColor(255, 255, 255);
const QColor kWordLineColor(192, 192, 192);
const QColor kScoreColor(240, 251, 255);
const QColor kButtonColor(240, 202, 166);
// Indexed by stripe number minus one, so stripe 1 takes the first colour.
const QColor kFlagColors[kFlagStripeCount] = {QColor(0, 128, 0), QColor(255, 255, 255), QColor(255, 0, 0)};

constexpr int kRowPoints = 16;    // height -21
constexpr int kScorePoints = 14;  // height -19
constexpr int kButtonPoints = 20; // height -27

// The flag's stripes stand side by side, each overlapping the last by one
// pixel.
constexpr int kStripeLefts[kFlagStripeCount] = {359, 370, 382};
// With the 12-pixel width below, stripe 1 spans x 359 to 370.
constexpr int kStripeTop = 424;
const QSize kStripeSize(12, 28);

// The rows' columns: tile, slot, rest panel.
constexpr int kTileLeft = 6;
constexpr int kTileWidth = 67;
constexpr int kSlotLeft = 88;
constexpr int kSlotWidth = 65;
constexpr int kRestLeft = 160;
constexpr int kRestWidth = 241;

constexpr int kRowTop = 11;
// A pitch of 40 with rows 38 high leaves a 2-pixel gap between rows.
constexpr int kRowPitch = 40;
constexpr int kRowHeight = 38;

QRect rowBounds(int left, int row, int width)
{
    // Rows are 1-based: rowBounds(88, 3, 65) gives QRect(88, 91, 65, 38), since 11 + 40 × 2 = 91.
    return QRect(left, kRowTop + kRowPitch * (row - 1), width, kRowHeight);
}

// Every game panel is bold and takes its name from designName; text defaults to empty.
ControlDesign gamePanel(BoardPanel panel, const QRect& bounds, const QColor& color, int points, const char* text = "")
{
    return {.role = ControlRole::GamePanel,
            .kind = ControlKind::Panel,
            .name = QString::fromStdString(designName(panel)),
            .panel = panel,
            .bounds = bounds,
            .color = color,
            .points = points,
            .bold = true,
            .text = text};
}

// A row column's left edge, width and caption alignment at the design size.
struct Column {
    int left;
    int width;
    Qt::Alignment alignment;
};

// A row's column: its tile, its slot, whose caption stands against the rest
// that follows it, or its rest panel.
Column columnOf(BoardRole role)
{
    switch (role) {
    case BoardRole::Tile:
        return {kTileLeft, kTileWidth, Qt::AlignHCenter};
    case BoardRole::Slot:
        return {kSlotLeft, kSlotWidth, Qt::AlignRight};
    // Rest panels, and any other role, fall to the rightmost column.
    default:
        return {kRestLeft, kRestWidth, Qt::AlignLeft};
    }
}

// The rows' panels are disabled until the first deal.
ControlDesign rowPanel(BoardPanel panel)
{
    const Column column = columnOf(panel.role);
    // All row panels share the board colour and the row font size; only the column varies.
    ControlDesign row = gamePanel(panel, rowBounds(column.left, panel.index, column.width), kBoardColor, kRowPoints);
    row.alignment = column.alignment;
    row.enabled = false;
    return row;
}

std::vector<ControlDesign> makeBoardDesign()
{
    std::vector<ControlDesign> design;
    // Stripes come first in the design, numbered from 1.
    for (int stripe = 1; stripe <= kFlagStripeCount; ++stripe)
        design.push_back({.role = ControlRole::FlagStripe,
                          .kind = ControlKind::Stripe,
                          .name = QStringLiteral("RichiamaLingua%1").arg(stripe),
                          .bounds = QRect(QPoint(kStripeLefts[stripe - 1], kStripeTop), kStripeSize),
                          .color = kFlagColors[stripe - 1],
                          .stripe = stripe});

    // The tiles, then the slots, then the rest panels, with the picture
    // frame and the picture in it right after the first tile.
    for (int number = 1; number <= 3 * kRowCount; ++number) {
        // panelOfNumber turns the running number into each row panel in turn.
        design.push_back(rowPanel(panelOfNumber(number)));
        // The frame and picture are inserted once, after the first tile only.
        if (number != 1)
            continue;
        design.push_back({.role = ControlRole::PictureFrame,
                          .name = QStringLiteral("ImmagineContenitore"),
                          .bounds = QRect(408, 11, 321, 318),
                          .color = kFrameColor,
                          .points = kWindowFontPoints});
        // The picture's bounds are inside its frame: at (1, 1) and 2 pixels smaller each way, it
        // leaves a 1-pixel border of the 321 by 318 frame.
        design.push_back({.role = ControlRole::Picture,
                          .kind = ControlKind::Picture,
                          .name = QStringLiteral("Immagine"),
                          .bounds = QRect(1, 1, 319, 316)});
    }

    design.push_back(gamePanel({BoardRole::WordLine}, QRect(408, 331, 321, 38), kWordLineColor, kRowPoints));
    design.push_back(
        gamePanel({BoardRole::ScoreCaption}, QRect(6, 419, 171, 38), kScoreColor, kScorePoints, "HAI TROVATO"));
    // The score sits between its two captions, its 33-pixel width holding the found-words count.
    design.push_back(gamePanel({BoardRole::Score}, QRect(176, 419, 33, 38), kScoreColor, kScorePoints));
    design.push_back(
        gamePanel({BoardRole::WordsCaption}, QRect(208, 419, 137, 38), kScoreColor, kScorePoints, "PAROLE"));
    design.push_back(gamePanel({BoardRole::Play}, QRect(408, 418, 233, 39), kButtonColor, kButtonPoints, "GIOCA"));

    // The memo is hidden for good; the language list until the flag opens it.
    design.push_back({.role = ControlRole::CatalogueMemo,
                      .kind = ControlKind::Memo,
                      .name = QStringLiteral("Memo1"),
                      .bounds = QRect(208, 264, 505, 41),
                      .points = kWindowFontPoints,
                      .shown = false});
    design.push_back({.role = ControlRole::ExitPanel,
                      .name = QStringLiteral("Esci"),
                      .bounds = QRect(648, 418, 81, 39),
                      .color = kButtonColor,
                      .points = kButtonPoints,
                      .bold = true,
                      .text = "ESCI"});
    // Hidden at start; it shows only when the flag opens it.
    design.push_back({.role = ControlRole::LanguageList,
                      .kind = ControlKind::ComboBox,
                      .name = QStringLiteral("SceltaLingua"),
                      .bounds = QRect(360, 248, 275, 39),
                      .points = kButtonPoints,
                      .bold = true,
                      .text = "italiano",
                      .shown = false});
    design.push_back({.role = ControlRole::LetterCase,
                      .kind = ControlKind::CheckBox,
                      .name = QStringLiteral("MaiuscoloMinuscolo"),
                      .bounds = QRect(632, 384, 97, 17),
                      .points = kWindowFontPoints,
                      .text = "a --> A"});
    // Left of the letter-case check box, in the space under the word line.
    design.push_back({.role = ControlRole::SoundToggle,
                      .kind = ControlKind::SoundToggle,
                      .name = QStringLiteral("SoundToggle"),
                      .bounds = QRect(600, 380, 26, 24)});
    return design;
}

} // namespace

const std::vector<ControlDesign>& boardDesign()
{
    // Built on the first call only; every later call returns the same vector.
    static const std::vector<ControlDesign> design = makeBoardDesign();
    return design;
}
