// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordEvent.h"

#include <array>
#include <utility>

namespace {

// One table is read in both directions, so a kind and its name cannot drift apart. The names are
// those allowed by the CHECK on events.kind.
constexpr std::array<std::pair<EventKind, const char*>, 4> kKindNames = {{
    {EventKind::Deal, "deal"},
    {EventKind::Drop, "drop"},
    {EventKind::Preview, "preview"},
    {EventKind::Won, "won"},
}};

} // namespace

const char* eventKindName(EventKind kind)
{
    for (const auto& [k, name] : kKindNames)
        if (k == kind)
            return name;
    return "";
}

// On an unknown name, kind is left untouched and false is returned. For an unknown kind,
// eventKindName returns "".
bool eventKindFromName(const std::string& name, EventKind& kind)
{
    for (const auto& [k, n] : kKindNames) {
        if (name == n) {
            kind = k;
            return true;
        }
    }
    return false;
}
