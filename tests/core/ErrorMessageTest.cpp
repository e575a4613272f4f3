// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorMessage.h"

#include <gtest/gtest.h>

// The box adds a full stop only after a character whose code is above '.'.
TEST(ErrorBoxText, AddsFullStopAfterCharactersAboveTheFullStop)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"File not found", "File not found."},
        {"Premature end of JPEG file", "Premature end of JPEG file."},
        {"Quoted 'x'", "Quoted 'x'"},
        {"I/O error 5", "I/O error 5."},
        {"Already ends.", "Already ends."},
        {"Ends in a dash -", "Ends in a dash -"},
        {"Ends in a slash/", "Ends in a slash/."},
        {"", ""},
        {"\xE0", "\xE0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}
