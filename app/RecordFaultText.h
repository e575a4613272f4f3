// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the games are not recorded, in the game's language, made from the
// record's kind of failure and its details alone: the record's own text is
// English and goes to the terminal.

#include "records/RecordFault.h"

#include <QString>

// A short clause, without a full stop.
QString recordFaultText(const RecordFault& fault);
