// SPDX-License-Identifier: GPL-3.0-or-later
// Text to integer with the Pascal run time's syntax and its exact message.

#include "core/Exceptions.h"
#include "lang/IntegerText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Accepted forms are leading spaces, then an optional sign and decimal digits, or "$" and hex
// digits in either case. Hex is read as a 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000" is
// the minimum. Leading zeros never count toward the limit.
TEST(StrToInt, AcceptsSignedDecimalAndUnsignedHexadecimal)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"+12", 12},
        {"$1F", 31},
        {"$1f", 31},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"   7", 7}, // leading spaces are skipped
        {"-0", 0},
        {"000000000000000000012", 12}, // leading zeros never overflow
        {"$FFFFFFFF", -1},             // the 32-bit pattern
        {"$80000000", std::numeric_limits<int>::min()},
        {"$0000000001", 1},
    };
    for (const auto& row : cases)
        EXPECT_EQ(strToInt(row.text), row.value) << row.text;
}

// Each text must throw EConvertError, and the message must quote it exactly. The cases include a
// sign before "$", trailing blanks, a tab (only spaces are skipped), a lone sign or "$", nine hex
// digits, a "0x" prefix, and values just one past each limit.
TEST(StrToInt, RejectsEverythingElseWithTheValueInTheMessage)
{
    const char* const cases[] = {
        "-$1F", "1.5", "2147483648", "-2147483649", "12 x", "12 ",  "",     " ",   "+",
        "-",    "$",   "+-1",        "$100000000",  "$1G",  "0x1F", "\t12", "1e3", "99999999999999999999999999",
    };
    for (const char* text : cases) {
        try {
            strToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
