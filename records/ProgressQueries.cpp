// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressQueries.h"

#include "game/KnownWords.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

// Whether the first drop on the row of w (a dealt_words row) was right, as
// the report judges it.
constexpr const char* kFirstDropIsRight = "(SELECT d.is_right FROM events d"
                                          " WHERE d.game_id = w.game_id AND d.row_index = w.row_index"
                                          " AND d.kind = 'drop' ORDER BY d.since_deal_ms, d.at_ms LIMIT 1)";

} // namespace

ChildRecord queryChildRecord(SqlConnection& connection, const std::string& childId)
{
    ChildRecord record;
    const SqlParams child = {childId};
    std::unordered_map<std::string, std::size_t> gameAt;
    connection.query("SELECT game_id, min(at_ms), max(at_ms), max(CASE WHEN kind = 'won' THEN 1 ELSE 0 END)"
                     " FROM events WHERE child_id = $1 GROUP BY game_id",
                     child, [&](const SqlRow& row) {
                         gameAt.emplace(row.text(0), record.games.size());
                         record.games.push_back({row.text(0), row.integer(1), row.integer(2), row.integer(3) != 0, {}});
                     });

    struct DealtRow {
        std::size_t game;
        std::int64_t index;
        RowOutcome outcome;
    };
    std::vector<DealtRow> rows;
    connection.query(std::string("SELECT w.game_id, w.row_index, w.word, ") + kFirstDropIsRight
                         + " FROM dealt_words w WHERE w.child_id = $1",
                     child, [&](const SqlRow& row) {
                         const auto game = gameAt.find(row.text(0));
                         if (game != gameAt.end())
                             rows.push_back({game->second, row.integer(1), {row.text(2), row.boolean(3)}});
                     });
    std::sort(rows.begin(), rows.end(), [](const DealtRow& a, const DealtRow& b) {
        return std::tie(a.game, a.index) < std::tie(b.game, b.index);
    });
    for (DealtRow& row : rows)
        record.games[row.game].rows.push_back(std::move(row.outcome));
    std::stable_sort(record.games.begin(), record.games.end(), [](const PlayedGame& a, const PlayedGame& b) {
        return a.startMs != b.startMs ? a.startMs < b.startMs : a.gameId < b.gameId;
    });

    std::map<std::string, WordConfusion> confusions;
    connection.query("SELECT word, syllable, count(*) FROM events"
                     " WHERE child_id = $1 AND kind = 'drop' AND NOT is_right GROUP BY word, syllable",
                     child, [&](const SqlRow& row) {
                         WordConfusion& confusion = confusions[row.text(0)];
                         confusion.word = row.text(0);
                         confusion.wrongSyllables.push_back({row.text(1), row.integer(2)});
                     });
    for (auto& [word, confusion] : confusions) {
        std::sort(confusion.wrongSyllables.begin(), confusion.wrongSyllables.end(),
                  [](const SyllableCount& a, const SyllableCount& b) {
                      return a.count != b.count ? a.count > b.count : a.syllable < b.syllable;
                  });
        record.confusions.push_back(std::move(confusion));
    }
    return record;
}

std::vector<WordInGame> queryRecentWordGames(SqlConnection& connection, const std::vector<std::string>& words)
{
    // For each child and word of the set: the time of its third game from
    // the newest, one seek in dealt_words_child_word; then the games since,
    // each row's first drop one seek in events_game_row. The cost grows
    // with children times words, never with the years of games behind them.
    //
    // One statement per child and batch of words: its plan is small
    // whatever the server knows of the tables (a class's thirty children
    // never reach autovacuum's threshold for statistics, and a plan costed
    // for hundreds spends a second compiling itself with PostgreSQL's JIT).
    // The batches have a fixed size, so each dialect prepares one
    // statement; empty words fill the last batch and are left out at once.
    // MATERIALIZED works the cuts out first rather than once per dealt
    // word; CROSS JOIN keeps SQLite's join order (PostgreSQL reads it as a
    // plain join).
    constexpr std::size_t kBatch = 256;
    // Both dialects name a VALUES list's column column1.
    std::string set = "SELECT column1 AS word FROM (VALUES ";
    for (std::size_t i = 1; i <= kBatch; ++i)
        set += (i > 1 ? ", (CAST($" : "(CAST($") + std::to_string(i + 1) + " AS TEXT))";
    set += ") AS v WHERE column1 <> ''";
    const std::string sql = "WITH cut AS MATERIALIZED (SELECT s.word, COALESCE((SELECT d.at_ms FROM dealt_words d"
                            " WHERE d.child_id = $1 AND d.word = s.word ORDER BY d.at_ms DESC LIMIT 1 OFFSET "
        + std::to_string(kGamesToKnowAWord - 1) + "), 0) AS since FROM (" + set + ") AS s)"
        + " SELECT w.child_id, w.word, w.game_id, w.at_ms, " + kFirstDropIsRight
        + " FROM cut CROSS JOIN dealt_words w WHERE w.child_id = $1 AND w.word = cut.word AND w.at_ms >= cut.since";

    std::vector<std::string> children;
    connection.query("SELECT id FROM children", {}, [&](const SqlRow& row) { children.push_back(row.text(0)); });
    std::vector<WordInGame> recent;
    for (const std::string& child : children)
        for (std::size_t first = 0; first < words.size(); first += kBatch) {
            SqlParams batch = {child};
            for (std::size_t i = first; i < first + kBatch; ++i)
                batch.push_back(i < words.size() ? words[i] : std::string());
            connection.query(sql, batch, [&](const SqlRow& row) {
                recent.push_back({row.text(0), row.text(1), row.text(2), row.integer(3), row.boolean(4)});
            });
        }
    return recent;
}
