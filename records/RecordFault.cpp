// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordFault.h"

RecordFault RecordFault::of(const std::exception& error)
{
    RecordFault fault;
    fault.text = error.what();
    // text is always kept. For any other exception the kind stays std::monostate, and only a
    // SettingsError brings details.
    if (const auto* store = dynamic_cast<const StoreError*>(&error)) {
        fault.kind = store->failure();
    } else if (const auto* settings = dynamic_cast<const SettingsError*>(&error)) {
        fault.kind = settings->fault();
        fault.details = settings->details();
    }
    return fault;
}
