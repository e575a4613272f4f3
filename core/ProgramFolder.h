// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The folder of the running executable, symlinks resolved, ending with "/".
// The picture folder, the language list and the language files live here.
std::string programFolder();
