// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordSchema.h"

#include "records/StoreError.h"

#include <string>
#include <vector>

namespace {

// The statements name two column types by placeholder: {uuid} and {bool}
// are native in PostgreSQL; SQLite keeps the UUID's text and a boolean as 0
// or 1.
std::string forDialect(std::string statement, SqlDialect dialect)
{
    const bool postgres = dialect == SqlDialect::Postgres;
    const std::pair<std::string, std::string> types[] = {
        {"{uuid}", postgres ? "UUID" : "TEXT"},
        {"{bool}", postgres ? "BOOLEAN" : "INTEGER"},
    };
    for (const auto& [placeholder, type] : types)
        for (auto at = statement.find(placeholder); at != std::string::npos; at = statement.find(placeholder, at))
            statement.replace(at, placeholder.size(), type);
    return statement;
}

const std::vector<std::string> kVersionOne = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE children ("
    " id {uuid} PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " picture TEXT NOT NULL,"
    " added_ms BIGINT NOT NULL)",
    // One table for every kind of event: a drop, the commonest, is one row,
    // and the reports read one index per question.
    "CREATE TABLE events ("
    " id {uuid} PRIMARY KEY,"
    " child_id {uuid} NOT NULL REFERENCES children (id) ON DELETE CASCADE,"
    " machine TEXT NOT NULL,"
    " at_ms BIGINT NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('deal', 'drop', 'preview', 'won')),"
    " game_id {uuid} NOT NULL,"
    " row_index INTEGER,"
    " word TEXT,"
    " syllable TEXT,"
    " is_right {bool},"
    " since_deal_ms BIGINT,"
    " duration_ms BIGINT,"
    " language TEXT)",
    // A child's events by time: the per-week figures and the export.
    "CREATE INDEX events_child_time ON events (child_id, at_ms)",
    // A child's games: played, won, and how long each lasted, read from the
    // index alone; also the cascade when a child is forgotten.
    "CREATE INDEX events_child_game ON events (child_id, game_id, kind, at_ms)",
    // The first drop on a row of a game: right first time or not.
    "CREATE INDEX events_game_row ON events (game_id, row_index, kind, since_deal_ms, at_ms, is_right)",
    // The wrong syllables dropped on each word of a child.
    "CREATE INDEX events_wrong_drops ON events (child_id, word, syllable) WHERE kind = 'drop' AND NOT is_right",
    "CREATE TABLE dealt_words ("
    " event_id {uuid} NOT NULL REFERENCES events (id) ON DELETE CASCADE,"
    " row_index INTEGER NOT NULL,"
    " child_id {uuid} NOT NULL,"
    " game_id {uuid} NOT NULL,"
    " at_ms BIGINT NOT NULL,"
    " word TEXT NOT NULL,"
    " first_syllable TEXT NOT NULL,"
    " rest TEXT NOT NULL,"
    " PRIMARY KEY (event_id, row_index))",
    // Per child and word, newest last: where a word came up, its last games,
    // and the class view of every child's words.
    "CREATE INDEX dealt_words_child_word ON dealt_words (child_id, word, at_ms, game_id, row_index)",
    "INSERT INTO schema_version (version) VALUES (0)",
};

const std::vector<std::string> kVersionTwo = {
    "CREATE TABLE themes ("
    " id {uuid} PRIMARY KEY,"
    " name TEXT NOT NULL)",
    "CREATE TABLE theme_words ("
    " theme_id {uuid} NOT NULL REFERENCES themes (id) ON DELETE CASCADE,"
    " word TEXT NOT NULL,"
    " PRIMARY KEY (theme_id, word))",
    "CREATE TABLE child_settings ("
    " child_id {uuid} PRIMARY KEY REFERENCES children (id) ON DELETE CASCADE,"
    " practise_all_words {bool} NOT NULL,"
    " adaptive {bool} NOT NULL)",
    "CREATE TABLE child_themes ("
    " child_id {uuid} NOT NULL REFERENCES children (id) ON DELETE CASCADE,"
    " theme_id {uuid} NOT NULL REFERENCES themes (id) ON DELETE CASCADE,"
    " PRIMARY KEY (child_id, theme_id))",
    "CREATE INDEX child_themes_theme ON child_themes (theme_id)",
    "INSERT INTO child_settings (child_id, practise_all_words, adaptive) SELECT id, TRUE, TRUE FROM children",
};

const std::vector<std::string>& stepTo(int version)
{
    static const std::vector<std::string> kNone;
    switch (version) {
    case 1:
        return kVersionOne;
    case 2:
        return kVersionTwo;
    default:
        return kNone;
    }
}

bool hasVersionTable(SqlConnection& connection)
{
    const std::string sql = connection.dialect() == SqlDialect::Sqlite
        ? "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'schema_version'"
        : "SELECT count(*) FROM information_schema.tables"
          " WHERE table_schema = current_schema() AND table_name = 'schema_version'";
    bool found = false;
    connection.query(sql, {}, [&](const SqlRow& row) { found = row.integer(0) > 0; });
    return found;
}

} // namespace

int recordSchemaVersion(SqlConnection& connection)
{
    if (!hasVersionTable(connection))
        return 0;
    int version = 0;
    connection.query("SELECT max(version) FROM schema_version", {},
                     [&](const SqlRow& row) { version = static_cast<int>(row.integer(0)); });
    return version;
}

void upgradeRecordSchema(SqlConnection& connection, int targetVersion)
{
    // Most opens find the current version and need no write lock.
    const int found = recordSchemaVersion(connection);
    if (found >= targetVersion && found <= kRecordSchemaVersion)
        return;
    for (int attempt = 1;; ++attempt) {
        try {
            connection.transaction([&] {
                const int current = recordSchemaVersion(connection);
                if (current > kRecordSchemaVersion)
                    throw StoreError(StoreFailure::Refused,
                                     "The record was made by a newer Quendo (version " + std::to_string(current)
                                         + "); this one knows up to version " + std::to_string(kRecordSchemaVersion));
                if (current >= targetVersion)
                    return;
                for (int version = current + 1; version <= targetVersion; ++version)
                    for (const std::string& statement : stepTo(version))
                        connection.execute(forDialect(statement, connection.dialect()));
                connection.execute("UPDATE schema_version SET version = $1",
                                   {static_cast<std::int64_t>(targetVersion)});
            });
            return;
        } catch (const StoreError& error) {
            // Two machines upgrading one server at once: the second fails on
            // the tables the first made, and finds them done at the next try.
            constexpr int kAttempts = 3;
            if (attempt == kAttempts || error.failure() != StoreFailure::Other)
                throw;
        }
    }
}
