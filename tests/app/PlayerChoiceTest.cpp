// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlayerChoice.h"

#include <gtest/gtest.h>

namespace {

std::vector<Child> children(std::initializer_list<const char*> names)
{
    std::vector<Child> made;
    int id = 0;
    for (const char* name : names)
        made.push_back({"id-" + std::to_string(id++), name, "gat-to"});
    return made;
}

} // namespace

// A class list reads by name: the screen shows the children so, whatever
// case a teacher typed, and two of one name keep a fixed order.
TEST(PlayerChoice, ShowsTheChildrenByNameIgnoringCase)
{
    std::vector<Child> list = children({"bruno", "Anna", "carla", "Bruno"});
    const PlayerChoice choice(list);
    std::vector<std::string> order;
    for (const Child& child : choice.children())
        order.push_back(child.name + "/" + child.id);
    EXPECT_EQ(order, (std::vector<std::string>{"Anna/id-1", "bruno/id-0", "Bruno/id-3", "carla/id-2"}));
    EXPECT_EQ(choice.focus(), 0);
    EXPECT_FALSE(choice.chosen());
}

// Five children in a grid of three columns (0 1 2 / 3 4): the arrows move
// across it and stop at its edges; down into the short row lands on its
// last picture.
TEST(PlayerChoice, ArrowsMoveTheFocusAcrossTheGridAndStopAtItsEdges)
{
    struct Case {
        int from;
        FocusMove move;
        int to;
    };
    const Case cases[] = {
        {0, FocusMove::Left, 0},  {0, FocusMove::Up, 0},   {0, FocusMove::Right, 1}, {1, FocusMove::Down, 4},
        {2, FocusMove::Right, 2}, {2, FocusMove::Down, 4}, {4, FocusMove::Right, 4}, {4, FocusMove::Up, 1},
        {3, FocusMove::Down, 3},  {3, FocusMove::Left, 3}, {3, FocusMove::Up, 0},    {4, FocusMove::Left, 3},
    };
    PlayerChoice choice(children({"a", "b", "c", "d", "e"}));
    ASSERT_EQ(choice.columns(), 3);
    ASSERT_EQ(choice.rows(), 2);
    for (const Case& c : cases) {
        choice.setFocus(c.from);
        EXPECT_EQ(choice.move(c.move), c.from != c.to) << c.from << " " << static_cast<int>(c.move);
        EXPECT_EQ(choice.focus(), c.to) << c.from << " " << static_cast<int>(c.move);
    }
}

TEST(PlayerChoice, ChoosingTakesTheFocusedChildAndIgnoresAnIndexOutside)
{
    PlayerChoice choice(children({"Anna", "Bruno"}));
    choice.move(FocusMove::Right);
    choice.chooseFocused();
    ASSERT_TRUE(choice.chosen());
    EXPECT_EQ(choice.chosen()->name, "Bruno");
    choice.choose(7);
    EXPECT_EQ(choice.chosen()->name, "Bruno");

    PlayerChoice none({});
    EXPECT_EQ(none.focus(), -1);
    EXPECT_FALSE(none.move(FocusMove::Right));
    none.chooseFocused();
    EXPECT_FALSE(none.chosen());
}
