// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record's tables, and the steps that bring a database from any earlier
// version to the current one. The version lives in the table
// schema_version; a database without it is empty (version 0).
//
//   1  children, events (one row per deal, drop, preview, game won) and
//      dealt_words (a deal's ten rows), with the indexes the reports need
//   2  practice settings per child, themes (named word lists) and the
//      themes each child practises; every existing child gets the default
//      settings (all words, adaptive)
//
// Only portable SQL: keys are UUIDs made by the client, no sequences, so a
// PostgreSQL-compatible distributed database takes the same statements.

#include "records/SqlConnection.h"

inline constexpr int kRecordSchemaVersion = 2;

// The version a database is at; 0 for one without the record's tables.
int recordSchemaVersion(SqlConnection& connection);

// Brings the database to targetVersion in one transaction: every step runs
// or none does, so a failing step leaves the earlier version whole. Does
// nothing at that version or above it.
// Throws StoreError, Refused when the database is of a newer version than
// this program knows.
void upgradeRecordSchema(SqlConnection& connection, int targetVersion = kRecordSchemaVersion);
