// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the record of the children's games failed, in the editor's language:
// by the record's kind of failure (records/RecordFaultText.h), else as the floors
// below word theirs (curate/ReasonTexts.h). The record's own text, English
// and for whoever looks after the record, goes to the log.

#include <QString>
#include <exception>

// A short clause, without a full stop.
QString recordFailureText(const std::exception& error);
