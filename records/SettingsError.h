// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A records.conf that cannot be used, with what is wrong in it: the file,
// the line or the key are its details, so a program can word the fault in
// its user's language; what() keeps the English text for the log.

#include "core/Exceptions.h"

#include <string>
#include <utility>
#include <vector>

enum class SettingsFault {
    Unreadable,     // path
    Malformed,      // path, line
    OutsideSection, // path, key
    Password,       // path
    UnknownKey,     // path, key
    EqualsInName,   // path, the dbname
    MissingKey,     // path, key
};

class SettingsError : public Exception {
public:
    // details: as the fault lists them.
    SettingsError(SettingsFault fault, std::vector<std::string> details, const std::string& message)
        : Exception(FailureCode::Unspecified, std::move(details), message), fault_(fault)
    {
    }
    SettingsFault fault() const { return fault_; }

private:
    SettingsFault fault_;
};
