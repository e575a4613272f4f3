// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the record cannot be used, as a window words it in its user's
// language: a store's kind of failure, or what is wrong in records.conf
// with its details. The English text is for the log.

#include "records/SettingsError.h"
#include "records/StoreError.h"

#include <exception>
#include <string>
#include <variant>
#include <vector>

struct RecordFault {
    // std::monostate: neither kind is known, only the text.
    using Kind = std::variant<std::monostate, StoreFailure, SettingsFault>;
    Kind kind;
    std::vector<std::string> details;
    std::string text;

    static RecordFault of(const std::exception& error);
};
