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

struct MetWord {
    const std::string* name;
    std::span<const WordEncounter> games;
    double dueness;
    bool known;
};

// The history by word, names of one word merged into one time line.
class HistoryByWord {
public:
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
            auto& merged = merged_.emplace_back();
            for (const auto* part : parts)
                merged.insert(merged.end(), part->begin(), part->end());
            std::stable_sort(merged.begin(), merged.end(),
                             [](const WordEncounter& a, const WordEncounter& b) { return a.playedAt < b.playedAt; });
            games_.emplace(identity, merged);
        }
    }

    std::span<const WordEncounter> gamesOf(const std::string& identity) const
    {
        const auto at = games_.find(identity);
        return at == games_.end() ? std::span<const WordEncounter>() : at->second;
    }

private:
    std::deque<std::vector<WordEncounter>> merged_;
    std::unordered_map<std::string, std::span<const WordEncounter>> games_;
};

// The catalogue's names of the chosen words, one name a word, in listing
// order.
std::vector<const std::string*> wordsInPlay(const std::vector<std::string>& catalogue, const PracticeWords& words)
{
    std::unordered_set<std::string> chosen;
    for (const auto& theme : words.themes)
        for (const auto& name : theme)
            chosen.insert(wordIdentityOf(name));
    std::vector<const std::string*> inPlay;
    std::unordered_set<std::string> seen;
    for (const auto& name : catalogue) {
        std::string identity = wordIdentityOf(name);
        if ((words.allWords || chosen.contains(identity)) && seen.insert(std::move(identity)).second)
            inPlay.push_back(&name);
    }
    return inPlay;
}

std::vector<const std::string*> easiestFirst(std::vector<const std::string*> names, RandomSource& random)
{
    // Words equally easy come in a random order, so that a teacher's words
    // mix with the shipped ones and children do not all meet the same ones.
    shuffleInPlace(names, random);
    std::vector<std::pair<ReadingDifficulty, const std::string*>> ranked;
    for (const auto* name : names)
        ranked.emplace_back(readingDifficultyOf(*name), name);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const std::string*> ordered;
    for (const auto& entry : ranked)
        ordered.push_back(entry.second);
    return ordered;
}

bool mostDueFirst(const MetWord& a, const MetWord& b)
{
    // Box 0 words are all due at once: the one missed longest ago first.
    if (a.dueness != b.dueness)
        return a.dueness > b.dueness;
    return a.games.back().playedAt < b.games.back().playedAt;
}

class DealPlan {
public:
    DealPlan(const PracticeSituation& situation, const std::vector<const std::string*>& inPlay, RandomSource& random)
    {
        const HistoryByWord history(situation.history);
        std::vector<const std::string*> unmet;
        for (const auto* name : inPlay) {
            const auto games = history.gamesOf(wordIdentityOf(*name));
            if (games.empty())
                unmet.push_back(name);
            else
                met_.push_back({name, games, dueness(games, situation.now), isKnown(games)});
        }
        std::stable_sort(met_.begin(), met_.end(), mostDueFirst);
        newWords_ = easiestFirst(std::move(unmet), random);
    }

    GameWords deal(RandomSource& random)
    {
        take([](const MetWord& word) { return !word.known && word.dueness >= 1; });
        takeNewWords(kNewWordsPerDeal);
        take([](const MetWord&) { return true; });
        takeNewWords(kRowCount);
        return rows_.deal(random);
    }

private:
    template <typename Wanted>
    void take(Wanted wanted)
    {
        for (const MetWord& word : met_)
            if (!rows_.full() && wanted(word))
                rows_.take(*word.name);
    }

    void takeNewWords(int most)
    {
        for (int taken = 0; taken < most && next_ < newWords_.size() && !rows_.full(); ++next_)
            taken += rows_.take(*newWords_[next_]) ? 1 : 0;
    }

    std::vector<MetWord> met_;
    std::vector<const std::string*> newWords_;
    std::size_t next_ = 0;
    DistinctRows rows_;
};

} // namespace

GameWords planPracticeDeal(const PracticeSituation& situation, RandomSource& random)
{
    std::vector<const std::string*> inPlay = wordsInPlay(situation.catalogue, situation.words);
    if (inPlay.empty() && !situation.words.allWords)
        inPlay = wordsInPlay(situation.catalogue, PracticeWords{});
    return DealPlan(situation, inPlay, random).deal(random);
}
