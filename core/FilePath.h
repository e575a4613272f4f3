// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths are formed one way everywhere: a folder, "/", a name. A folder that
// already ends with "/" gives "//", which names the same file; the board's
// messages have always shown the picture folder so.

#include <string>
#include <string_view>

std::string joinPath(std::string_view folder, std::string_view name);
