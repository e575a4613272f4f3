// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressQueries.h"

#include "game/KnownWords.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

// Whether the first drop on the row of w (a dealt_words row) was right, as
// the report judges it. One seek in events_game_row per row; rows given in
// that index's order let neighbouring seeks share their pages.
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
                         + " FROM (SELECT game_id, row_index, word FROM dealt_words WHERE child_id = $1"
                           " ORDER BY game_id, row_index) AS w",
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
    // One statement for the whole class. For each child and word of the
    // set: the time of its third newest game, one seek in
    // dealt_words_child_word (DISTINCT: a word dealt to two rows of a game
    // came up in one game), which bounds the seek for the rows since; each
    // row's first drop, one seek in events_game_row. The cost grows with
    // children times words, never with the years of games behind them.
    // PostgreSQL's first-drop seeks gain more from going in that index's
    // order than the sort costs; SQLite's gain less than it.
    //
    // The words go in batches of a fixed size, so each dialect prepares one
    // statement; empty words fill the last batch and are left out at once.
    // The rows since a cut must be seeks whatever the planner guesses of the
    // set: CROSS JOIN keeps SQLite's join order, and PostgreSQL, costing the
    // padded batch, would rather read the whole index in one merge join
    // unless the rows are a LATERAL subquery it cannot flatten.
    constexpr std::size_t kBatch = 256;
    // Both dialects name a VALUES list's column column1.
    std::string set = "SELECT column1 AS word FROM (VALUES ";
    for (std::size_t i = 1; i <= kBatch; ++i)
        set += (i > 1 ? ", (CAST($" : "(CAST($") + std::to_string(i) + " AS TEXT))";
    set += ") AS v WHERE column1 <> ''";
    const std::string sinceCut = "w.child_id = c.id AND w.word = s.word AND w.at_ms >= COALESCE((SELECT DISTINCT"
                                 " d.at_ms FROM dealt_words d WHERE d.child_id = c.id AND d.word = s.word"
                                 " ORDER BY d.at_ms DESC LIMIT 1 OFFSET "
        + std::to_string(kGamesToKnowAWord - 1) + "), 0)";
    const std::string rowsSince = connection.dialect() == SqlDialect::Postgres
        ? "CROSS JOIN LATERAL (SELECT w.game_id, w.at_ms, w.row_index FROM dealt_words w WHERE " + sinceCut
            + " OFFSET 0) AS w"
        : "CROSS JOIN dealt_words w WHERE " + sinceCut;
    const std::string recentRows =
        connection.dialect() == SqlDialect::Postgres ? "(SELECT * FROM recent ORDER BY game_id, row_index)" : "recent";
    const std::string sql = "WITH recent AS MATERIALIZED (SELECT c.id AS child_id, s.word, w.game_id, w.at_ms,"
                            " w.row_index FROM children c CROSS JOIN ("
        + set + ") AS s " + rowsSince + ") SELECT w.child_id, w.word, w.game_id, w.at_ms, " + kFirstDropIsRight
        + " FROM " + recentRows + " AS w";

    std::vector<WordInGame> recent;
    for (std::size_t first = 0; first < words.size(); first += kBatch) {
        SqlParams batch;
        for (std::size_t i = first; i < first + kBatch; ++i)
            batch.push_back(i < words.size() ? words[i] : std::string());
        connection.query(sql, batch, [&](const SqlRow& row) {
            recent.push_back({row.text(0), row.text(1), row.text(2), row.integer(3), row.boolean(4)});
        });
    }
    return recent;
}
