// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PracticePlanner.h"

#include "game/DistinctRows.h"
#include "game/KnownWords.h"
#include "game/LeitnerSchedule.h"
#include "game/ReadingLevel.h"
#include "game/WordIdentity.h"

#include <algorithm>
#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace {

// name points into the planner's easiestFirst_ and games into the history or HistoryByWord, so a
// MetWord lives only inside nextDeal.
struct MetWord {
    const std::string* name;
    std::size_t easiness; // place among the words easiest first
    std::span<const WordEncounter> games;
    double dueness;
    bool known;
};

// The history by word, names of one word merged into one time line.
class HistoryByWord {
public:
    // Groups the names by word identity and skips names with no games; a single name's games are
    // viewed in place, while several are copied into one line sorted by time.
    explicit HistoryByWord(const PracticeHistory& history)
    {
        std::unordered_map<std::string, std::vector<const std::vector<WordEncounter>*>> lines;
        for (const auto& [name, games] : history)
            if (!games.empty())
                lines[wordIdentityOf(name)].push_back(&games);
        for (auto& [identity, parts] : lines) {
            if (parts.size() == 1) {
                games_.emplace(identity, *parts.front());
                continue;
            }
            // A deque keeps earlier merged lines where they are when another is added, so the
            // spans into them stay valid.
            auto& merged = merged_.emplace_back();
            for (const auto* part : parts)
                merged.insert(merged.end(), part->begin(), part->end());
            // Stable, so games played at the same time keep the order of their names, which the
            // history keeps sorted.
            std::stable_sort(merged.begin(), merged.end(),
                             [](const WordEncounter& a, const WordEncounter& b) { return a.playedAt < b.playedAt; });
            games_.emplace(identity, merged);
        }
    }

    const std::unordered_map<std::string, std::span<const WordEncounter>>& byIdentity() const { return games_; }
    bool met(const std::string& identity) const { return games_.contains(identity); }

private:
    std::deque<std::vector<WordEncounter>> merged_;
    std::unordered_map<std::string, std::span<const WordEncounter>> games_;
};

// Higher dueness comes first, so 1.5 comes before 1.2; equal dueness, such as infinity for every
// box 0 word, falls to the older last game, then to the easier word.
bool mostDueFirst(const MetWord& a, const MetWord& b)
{
    // Box 0 words are all due at once: the one missed longest ago first.
    if (a.dueness != b.dueness)
        return a.dueness > b.dueness;
    if (a.games.back().playedAt != b.games.back().playedAt)
        return a.games.back().playedAt < b.games.back().playedAt;
    return a.easiness < b.easiness;
}

} // namespace

// A name is in play when all words are chosen or its identity is in any theme; catalogue order and
// repeated identities are kept here.
std::vector<PracticePlanner::Word> PracticePlanner::wordsInPlay(const std::vector<std::string>& catalogue,
                                                                const PracticeWords& words)
{
    std::unordered_set<std::string> chosen;
    for (const auto& theme : words.themes)
        for (const auto& name : theme)
            chosen.insert(wordIdentityOf(name));
    std::vector<Word> inPlay;
    inPlay.reserve(words.allWords ? catalogue.size() : chosen.size());
    for (const auto& name : catalogue) {
        std::string identity = wordIdentityOf(name);
        if (words.allWords || chosen.contains(identity))
            inPlay.push_back({name, std::move(identity)});
    }
    return inPlay;
}

PracticePlanner::PracticePlanner(const std::vector<std::string>& catalogue, const PracticeWords& words,
                                 RandomSource& random)
{
    std::vector<Word> inPlay = wordsInPlay(catalogue, words);
    // A choice that matches no catalogue name falls back to default-constructed PracticeWords.
    if (inPlay.empty())
        inPlay = wordsInPlay(catalogue, PracticeWords{});
    // Shuffled before the stable sort by difficulty, so words of equal difficulty come in a new
    // random order for each planner.
    shuffleInPlace(inPlay, random);
    std::vector<std::pair<ReadingDifficulty, std::size_t>> ranked;
    ranked.reserve(inPlay.size());
    placeOf_.reserve(inPlay.size());
    easiestFirst_.reserve(inPlay.size());
    for (std::size_t i = 0; i < inPlay.size(); ++i)
        ranked.emplace_back(readingDifficultyOf(inPlay[i].name), i);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // placeOf_ maps each identity to its index in easiestFirst_.
    for (const auto& [difficulty, i] : ranked) {
        // A word listed twice keeps its first place.
        if (placeOf_.emplace(inPlay[i].identity, easiestFirst_.size()).second)
            easiestFirst_.push_back(std::move(inPlay[i]));
    }
}

GameWords PracticePlanner::nextDeal(const PracticeHistory& history, PracticeClock::time_point now,
                                    RandomSource& random) const
{
    const HistoryByWord byWord(history);
    std::vector<MetWord> met;
    for (const auto& [identity, games] : byWord.byIdentity()) {
        const auto place = placeOf_.find(identity);
        // A met word outside the words in play is never dealt.
        if (place == placeOf_.end())
            continue;
        const std::size_t easiness = place->second;
        met.push_back({&easiestFirst_[easiness].name, easiness, games, dueness(games, now), isKnown(games)});
    }
    std::sort(met.begin(), met.end(), mostDueFirst);

    DistinctRows rows;
    const auto takeMet = [&](auto wanted) {
        for (const MetWord& word : met)
            if (!rows.full() && wanted(word))
                rows.take(*word.name);
    };
    // nextNew carries over between the two takeNew calls, so the second goes on where the first
    // stopped; a met or refused word uses up its place without counting.
    std::size_t nextNew = 0;
    const auto takeNew = [&](int most) {
        for (int taken = 0; taken < most && nextNew < easiestFirst_.size() && !rows.full(); ++nextNew)
            if (!byWord.met(easiestFirst_[nextNew].identity))
                taken += rows.take(easiestFirst_[nextNew].name) ? 1 : 0;
    };

    // The order of taking is: met words that are not known and are due (dueness 1 or more), then
    // up to kNewWordsPerDeal new words, then any met word by dueness, then new words until the
    // rows are full.
    takeMet([](const MetWord& word) { return !word.known && word.dueness >= 1; });
    takeNew(kNewWordsPerDeal);
    // Words taken in the first pass come round again here, and DistinctRows refuses them because
    // their rest is already shown.
    takeMet([](const MetWord&) { return true; });
    takeNew(kRowCount);
    // When fewer than a full deal's worth of words were taken, the taken words are dealt again to
    // fill the rows.
    return rows.deal(random);
}
