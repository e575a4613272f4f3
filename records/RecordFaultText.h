// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the record cannot be used, in the language of the program's installed
// translations (the game's and the editor's both carry these texts), made
// from the record's kind of failure and its details alone: the record's own
// text is English and for the log.

#include "records/RecordFault.h"

#include <QString>

// A short clause, without a full stop.
QString recordFaultText(const RecordFault& fault);
