// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event as one string, for the spool that keeps it while the server is
// away: each member as its length, a colon and its bytes, so any text a
// word or name holds comes back unchanged.

#include "records/RecordEvent.h"

#include <string>

std::string encodeEvent(const GameRecordEvent& event);
// Throws StoreError (Corrupt) for text that encodeEvent did not make.
GameRecordEvent decodeEvent(const std::string& text);
