// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store that failed, with what kind of failure it was: the writer keeps a
// game going differently for a server that is away (spool and retry) and a
// local file that cannot take a write (stop recording, say why once).

#include "core/Exceptions.h"

enum class StoreFailure {
    Unreachable, // the server cannot be reached or the connection broke
    Corrupt,     // the file is not a database, or is damaged
    ReadOnly,    // the file or its folder cannot be written
    Busy,        // another program holds the file's lock past the timeout
    Full,        // the disk or the database's size limit is full
    Refused,     // the server or file refused: rights, schema, settings
    Other,
};

class StoreError : public Exception {
public:
    StoreError(StoreFailure failure, const std::string& message) : Exception(message), failure_(failure) {}
    StoreFailure failure() const { return failure_; }

private:
    StoreFailure failure_;
};
