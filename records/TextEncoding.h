// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from a file a teacher brings (a class list) as UTF-8, which every
// store keeps: UTF-8 stays as it is, anything else is read as
// Windows-1252, as older spreadsheets save it.

#include <string>
#include <string_view>

bool isValidUtf8(std::string_view bytes);

std::string utf8FromUtf8OrWindows1252(std::string_view bytes);
