// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version, as the build's project version gives it, so the
// title, the packages and the tools never disagree.

#include <string>

// "1.0"
std::string programVersion();

// "Quendo 1.0": the application title, which error boxes carry.
std::string applicationTitle();
