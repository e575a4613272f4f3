// SPDX-License-Identifier: GPL-3.0-or-later
// Values for string-list properties: where they are cut, and the separator's
// write rule.

#include "lang/StringListText.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

TEST(SplitAtSeparator, FollowsTheTrimmingAndLastItemRules)
{
    const struct {
        const char* value;
        const char* separator;
        Items items;
    } cases[] = {
        {"a, b", ",", {"a", "b"}},     // a blank after the comma is not part of the item
        {"a,,b", ",", {"a", "", "b"}}, // two commas give an empty item between
        {",a", ",", {"", "a"}},        // a leading comma gives an empty first item
        {"a,", ",", {"a"}},            // a trailing comma adds no item
        {"a, ", ",", {"a"}},
        {" , ", ",", {""}},
        {"", ",", {}},
        {"  one  ", ",", {"one"}},
        {"a ; b;c ; ", " ; ", {"a", "b;c"}}, // matched exactly, blanks included
        {"aXbxc", "X", {"a", "bxc"}},        // letter case matters
        {"a<>b<>", "<>", {"a", "b"}},
        {"\xC3\xA7,\xC3\xB1", ",", {"\xC3\xA7", "\xC3\xB1"}},
        {"a,b", "", {"a", "b"}}, // never reached by the translator; must not hang
    };
    for (const auto& row : cases)
        EXPECT_EQ(splitAtSeparator(row.value, row.separator), row.items)
            << '"' << row.value << "\" at \"" << row.separator << '"';
}

TEST(SeparatorFromText, BlankGivesCommaOtherwiseKeptAsWritten)
{
    EXPECT_EQ(separatorFromText(""), ",");
    EXPECT_EQ(separatorFromText("   "), ",");
    EXPECT_EQ(separatorFromText("\t\r\n\x1F"), ",");
    EXPECT_EQ(separatorFromText(" ; "), " ; ");
    EXPECT_EQ(separatorFromText("\xC2\xA0"), "\xC2\xA0"); // bytes of 128 and above are not blanks
}

} // namespace
