// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/RecordFailureText.h"

#include "curate/ReasonTexts.h"
#include "records/RecordFault.h"
#include "records/RecordFaultText.h"

#include <QtGlobal>
#include <variant>

QString recordFailureText(const std::exception& error)
{
    // The English text is logged before being mapped. A fault with no record kind (monostate)
    // falls back to the general reason text.
    qWarning("quendo-words: the record: %s", error.what());
    const RecordFault fault = RecordFault::of(error);
    if (std::holds_alternative<std::monostate>(fault.kind))
        return reasonText(error);
    return recordFaultText(fault);
}
