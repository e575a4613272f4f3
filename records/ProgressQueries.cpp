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
    // Words go in batches of a fixed size, so each dialect prepares one
    // statement; an empty word fills the last batch and matches nothing.
    constexpr std::size_t kBatch = 64;
    std::string set;
    for (std::size_t i = 1; i <= kBatch; ++i)
        set += (i > 1 ? " UNION ALL " : "") + std::string("SELECT CAST($") + std::to_string(i) + " AS TEXT) AS word";
    const std::string sql = std::string("SELECT w.child_id, w.word, w.game_id, w.at_ms, ") + kFirstDropIsRight
        + " FROM (SELECT p.child_id, p.word, COALESCE((SELECT d.at_ms FROM dealt_words d"
          " WHERE d.child_id = p.child_id AND d.word = p.word ORDER BY d.at_ms DESC LIMIT 1 OFFSET "
        + std::to_string(kGamesToKnowAWord - 1)
        + "), 0) AS since FROM (SELECT c.id AS child_id, s.word FROM children c CROSS JOIN (" + set
        + ") AS s) AS p) AS cut"
          // CROSS JOIN keeps SQLite from scanning every dealt word and
          // working out the cut for each; PostgreSQL reads it as a join.
          " CROSS JOIN dealt_words w WHERE w.child_id = cut.child_id AND w.word = cut.word AND w.at_ms >= cut.since";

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
