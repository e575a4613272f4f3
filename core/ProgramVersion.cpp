// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramVersion.h"

#ifndef QUENDO_VERSION
#error "the build gives QUENDO_VERSION"
#endif

std::string programVersion()
{
    return QUENDO_VERSION;
}

std::string applicationTitle()
{
    return "Quendo " + programVersion();
}
