// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the error box: the message, with a full stop appended when its
// last character has a code above that of the full stop ("File not found"
// becomes "File not found.", "... (3)" or "ends." stay as they are).

#include <string>
#include <string_view>

std::string errorBoxText(std::string_view message);
