// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Board.h"
#include "app/CaseCheckBox.h"
#include "app/DesignFont.h"
#include "app/FlagStripe.h"
#include "app/Panel.h"
#include "app/LanguageComboBox.h"
#include "app/Proportions.h"
#include "app/JPEGImage.h"
#include "WindowTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

// The place of one control: its geometry and its font size in points. The defaulted == compares
// both, so two maps of places match only if every control kept both.
struct Placed {
    QRect bounds;
    int points;
    bool operator==(const Placed&) const = default;
};

// Keyed by object name, so a later component with the same name overwrites an earlier one. Flag
// stripes are tested first and recorded with bounds() and 0 points. Other widgets get their
// geometry and font points, and components of neither kind are skipped.
std::map<QString, Placed> placeOfEveryControl(const TPrincipale& window)
{
    std::map<QString, Placed> places;
    for (QObject* component : window.ownedComponents()) {
        if (auto* stripe = qobject_cast<FlagStripe*>(component))
            places[stripe->objectName()] = {stripe->bounds(), 0};
        else if (auto* control = qobject_cast<QWidget*>(component))
            places[control->objectName()] = {control->geometry(), fontPoints(control)};
    }
    return places;
}

// The board itself, since the window keeps a minimum size while the layout
// rule holds at any size.
void resizeBoard(TPrincipale& window, QSize size)
{
    window.board()->resize(size);
    // Checks that the board took the exact size asked for, so a failure here points at resizing
    // rather than at the layout.
    ASSERT_EQ(window.board()->size(), size);
}

} // namespace

// Halves go to the even neighbour (0.5 to 0, 2.5 to 2, -0.5 to 0); other values go to the nearest
// integer (3.49 to 3, 3.51 to 4).
TEST(Proportions, RoundsHalvesToTheEvenNeighbour)
{
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.49, 3}, {3.51, 4}, {-0.5, 0}, {7.0, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfToEven(c.value), c.rounded) << c.value;
}

// The known layout at one larger size: positions follow each scale factor,
// fonts the smaller of the two.
TEST(BoardLayout, ScalesControlsAndFontsAt1016x653)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    resizeBoard(window, QSize(1016, 653));

    // At the design size 738x465 Panel1 is (6, 11, 67, 38). The factors 1016/738 ≈ 1.377 and
    // 653/465 ≈ 1.404 give x 8.26 → 8, y 15.4 → 15, width 92.3 → 92 and height 53.4 → 53.
    const struct {
        QWidget* control;
        QRect bounds;
        int points;
    } expected[] = {
        {window.designPanel(1), QRect(8, 15, 92, 53), 21},
        {window.designPanel(31), QRect(562, 465, 442, 53), 22},
        {window.designPanel(35), QRect(562, 587, 321, 55), 27},
        {window.letterCaseBox(), QRect(870, 539, 134, 24), 13},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.control->geometry(), e.bounds) << e.control->objectName().toStdString();
        EXPECT_EQ(fontPoints(e.control), e.points) << e.control->objectName().toStdString();
    }
    // The picture control fills its frame inside the frame's bevel.
    EXPECT_EQ(window.picture()->geometry(), window.pictureFrame()->rect().adjusted(1, 1, -1, -1));
}

// Proportions are recorded once, so no series of sizes makes the layout drift.
TEST(BoardLayout, ReturnsExactlyToTheDesignAfterManySizes)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    resizeBoard(window, QSize(738, 465));
    // The map of places at the design size, later compared entry by entry after the series of
    // resizes.
    const auto design = placeOfEveryControl(window);
    EXPECT_EQ(design.at("Panel1").bounds, QRect(6, 11, 67, 38));
    EXPECT_EQ(design.at("Panel1").points, 16);
    EXPECT_EQ(design.at("Immagine").bounds, QRect(1, 1, 319, 316));
    EXPECT_EQ(design.at("RichiamaLingua2").bounds, QRect(370, 424, 12, 28));

    // Sizes near the design, far above it and down to 2x3, where the rounded geometry alone could
    // no longer give back the design proportions.
    for (QSize size : {QSize(1016, 653), QSize(301, 199), QSize(1920, 1080), QSize(739, 466), QSize(2, 3)})
        resizeBoard(window, size);
    resizeBoard(window, QSize(738, 465));
    EXPECT_EQ(placeOfEveryControl(window), design);
}

TEST(BoardLayout, TinyBoardGivesZeroSizesAndOnePointFonts)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    resizeBoard(window, QSize(20, 10));
    EXPECT_EQ(window.designPanel(33)->width(), 1); // 33 / 738 * 20 = 0.89
    EXPECT_EQ(window.designPanel(1)->height(), 1); // 38 / 465 * 10 = 0.82
    EXPECT_EQ(window.flagStripe(1)->bounds().width(), 0);
    // Fonts bottom out at one point, not zero, even where the scale factor would round them below
    // that.
    for (int number : {1, 11, 21, 31, 35})
        EXPECT_EQ(fontPoints(window.designPanel(number)), 1) << number;
    EXPECT_EQ(fontPoints(window.letterCaseBox()), 1);
}

// Resizing is layout only: no text, state or visibility changes with it.
TEST(BoardLayout, ResizingChangesNoTextStateOrVisibility)
{
    ShownWindow shown;
    TPrincipale& window = *shown.window;
    window.designPanel(21)->setCaption("SA");
    window.designPanel(5)->setEnabled(true);
    // Each design panel's caption, enabled and hidden state, then one entry with an empty caption
    // for the case box's check and the language list's visibility.
    auto snapshot = [&] {
        std::vector<std::tuple<std::string, bool, bool>> states;
        for (int n = 1; n <= kPanelCount; ++n)
            states.emplace_back(window.designPanel(n)->caption(), window.designPanel(n)->isEnabled(),
                                window.designPanel(n)->isHidden());
        states.emplace_back("", window.letterCaseBox()->isChecked(), window.languageList()->isHidden());
        return states;
    };
    const auto before = snapshot();
    // The series ends at the design size, so the snapshot compares like with like.
    for (QSize size : {QSize(1016, 653), QSize(400, 300), QSize(738, 465)})
        resizeBoard(window, size);
    EXPECT_EQ(snapshot(), before);
}
