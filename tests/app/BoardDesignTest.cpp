// SPDX-License-Identifier: GPL-3.0-or-later
// The board's design table: the roles the game and the helpers look up are
// all there, once each, and every control lies on the board.

#include "app/BoardDesign.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

TEST(BoardDesign, EveryRoleOnceEveryControlOnTheBoard)
{
    std::map<ControlRole, int> roles;
    QSet<int> panels;
    QSet<QString> names;
    const QRect board(QPoint(0, 0), kBoardDesignSize);
    // frame stays empty until the picture frame is seen, so the picture check below passes only
    // when the frame comes earlier in the design.
    QRect frame;
    for (const ControlDesign& control : boardDesign()) {
        ++roles[control.role];
        EXPECT_FALSE(names.contains(control.name)) << control.name.toStdString();
        names.insert(control.name);
        if (control.role == ControlRole::GamePanel) {
            EXPECT_FALSE(panels.contains(panelNumber(control.panel))) << control.name.toStdString();
            panels.insert(panelNumber(control.panel));
            EXPECT_EQ(control.name.toStdString(), designName(control.panel));
        }
        if (control.role == ControlRole::PictureFrame)
            frame = control.bounds;
        // Picture bounds are relative to the frame, so they are checked against a rectangle of the
        // frame's size at the origin. Every other control is checked against the whole board.
        const QRect container = control.role == ControlRole::Picture ? QRect(QPoint(0, 0), frame.size()) : board;
        EXPECT_TRUE(container.contains(control.bounds)) << control.name.toStdString();
        EXPECT_FALSE(control.bounds.isEmpty()) << control.name.toStdString();
    }
    // Together with the duplicate check above, reaching kPanelCount distinct numbers means each
    // game panel appears exactly once.
    EXPECT_EQ(panels.size(), kPanelCount);
    EXPECT_EQ(roles[ControlRole::FlagStripe], kFlagStripeCount);
    // roles[] inserts a zero for an absent role, so a single role missing from the design fails
    // here as 0.
    for (const ControlRole single :
         {ControlRole::PictureFrame, ControlRole::Picture, ControlRole::CatalogueMemo, ControlRole::ExitPanel,
          ControlRole::LanguageList, ControlRole::LetterCase, ControlRole::SoundToggle})
        EXPECT_EQ(roles[single], 1) << static_cast<int>(single);
}
