// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record in an SQLite file on this machine. A fresh install has no file,
// and reading one finds nothing without creating it; the file and its
// folder are made by the first write that adds something (a child, a
// theme). The schema is brought up to date when the file is opened.

#include "records/SqlRecordStore.h"
#include "records/SqliteConnection.h"

#include <memory>
#include <string>

class SqliteStore : public SqlRecordStore {
public:
    explicit SqliteStore(std::string path, SqliteOptions options = {});

    std::string description() const override { return path_; }
    // Whether the file is there: a fresh install has none.
    bool exists() const;

protected:
    SqlConnection* connection(Access access) override;

private:
    std::string path_;
    SqliteOptions options_;
    std::unique_ptr<SqliteConnection> connection_;
};

// Creates the folder and any missing folders above it, readable by the user
// alone (children's records). Throws StoreError when it cannot.
void makeRecordFolder(const std::string& folder);
// Creates an empty record file, and its folder, readable by the user alone,
// unless it exists. Throws StoreError when the folder cannot be made.
void makeRecordFile(const std::string& path);
