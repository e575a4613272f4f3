// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PracticePlanner.h"
#include "game/ReadingLevel.h"
#include "game/WordIdentity.h"

#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

// The deal a child who practises gets, from what it has played. Each rule
// holds for any random source, so every case runs over several seeds.

namespace {

using std::chrono::hours;

// Each rule is checked under 20 seeds, so a rule that held for only some random sources would show
// up as a failure on one of them.
constexpr unsigned kSeeds = 20;
// A fixed now far past the clock's zero, so every game set back from it, even the thousands of
// hours of the shipped-words test, still lies after that zero.
const PracticeClock::time_point kNow{hours(24 * 20000)};

// 24 words, all rests different, four to eight of each level.
const std::vector<std::string> kOpen = {"a-pe.jpg",  "ca-sa.jpg", "lu-na.jpg", "ma-no.jpg",
                                        "me-la.jpg", "na-ve.jpg", "to-po.jpg", "u-va.jpg"};
// The lists group the catalogue by reading level: the 8 open words and these 4 vowel groups make
// the ten easiest, which is why a deal without history holds every open word and no closed or
// harder one.
const std::vector<std::string> kVowelGroup = {"au-to.jpg", "uo-vo.jpg", "fio-re.jpg", "pie-de.jpg"};
const std::vector<std::string> kClosed = {"den-te.jpg", "fun-go.jpg", "piz-za.jpg", "tor-ta.jpg"};
const std::vector<std::string> kHarder = {"fra-gola.jpg",  "sti-vale.jpg", "trom-ba.jpg",  "scar-pa.jpg",
                                          "chi-tarra.jpg", "gno-mo.jpg",   "gli-cine.jpg", "qua-dro.jpg"};

// Concatenates the lists in the order given, keeping duplicates.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> lists)
{
    std::vector<std::string> all;
    for (const auto& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

// 24 names: 8 open, 4 vowel group, 4 closed, 8 harder.
const std::vector<std::string> kCatalogue = joined({kOpen, kVowelGroup, kClosed, kHarder});

// Games of some words: outcomes oldest first (R right first time, W
// missed), a day apart, the last one hoursAgo before now.
struct Played {
    std::vector<std::string> words;
    const char* outcomes;
    int hoursAgo;
};

// Each word gets one encounter per outcome character, a day apart, in the Played entries' order;
// e.g. {"RR", 30} gives right games at kNow-54h and kNow-30h.
PracticeHistory historyOf(const std::vector<Played>& played)
{
    PracticeHistory history;
    for (const Played& p : played) {
        const std::string_view outcomes = p.outcomes;
        for (const auto& word : p.words)
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                // For "RRR", i = 0 gives 2 days before the last game and i = 2 gives 0.
                const auto daysBefore = static_cast<int>(outcomes.size() - 1 - i);
                history[word].push_back({kNow - hours(p.hoursAgo + 24 * daysBefore), outcomes[i] == 'R', {}});
            }
    }
    return history;
}

// n must not exceed the list's size.
std::vector<std::string> first(const std::vector<std::string>& words, std::size_t n)
{
    return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Drops order and duplicates, so a deal that repeated a word would show fewer than kRowCount
// names.
std::set<std::string> dealtSet(const GameWords& rows)
{
    return {rows.begin(), rows.end()};
}

// One seeded source both builds the planner and draws the deal, so each seed gives a repeatable
// deal.
GameWords plan(const PracticeHistory& history, const std::vector<std::string>& catalogue, const PracticeWords& words,
               unsigned seed)
{
    SeededRandom random(seed);
    return PracticePlanner(catalogue, words, random).nextDeal(history, kNow, random);
}

} // namespace

TEST(PracticePlanner, ScheduleFromHistory)
{
    // Ten words, one full deal, when every one of them is due.
    const std::vector<std::string> dueOnce = joined({kOpen, first(kVowelGroup, 2)});
    const std::vector<std::string> lastOpen(kOpen.begin() + 2, kOpen.end());
    // Every open word but ca-sa: with ca-sa missed, these seven are not yet due, so the deal is
    // ca-sa, three new words and six of these.
    std::vector<std::string> rightOnce = kOpen;
    std::erase(rightOnce, "ca-sa.jpg");
    const struct {
        const char* what;
        std::vector<Played> history;
        std::vector<std::string> mustDeal;
        std::vector<std::string> mustNotDeal;
        int newWords;
    } cases[] = {
        {"no history: the ten easiest words", {}, kOpen, joined({kClosed, kHarder}), 10},
        {"a word missed comes back at once, with three new words, the easiest",
         {{{"ca-sa.jpg"}, "W", 1}, {rightOnce, "R", 1}},
         {"ca-sa.jpg", "au-to.jpg", "uo-vo.jpg"},
         joined({kClosed, kHarder}),
         3},
        {"ten words due: no new word", {{dueOnce, "R", 30}}, dueOnce, {}, 0},
        {"the most overdue first",
         {{kClosed, "R", 60}, {kVowelGroup, "R", 40}, {first(kOpen, 2), "R", 30}, {lastOpen, "R", 20}},
         joined({kClosed, kVowelGroup, first(kOpen, 2)}),
         lastOpen,
         0},
        {"a known word rests while others are due",
         {{{"a-pe.jpg"}, "RRR", 30}, {joined({lastOpen, kVowelGroup}), "R", 30}},
         {},
         {"a-pe.jpg"},
         0},
        {"due words being learned, then three new words, then known words due, then words not due",
         {{first(kOpen, 5), "R", 30}, {{"na-ve.jpg", "to-po.jpg"}, "RRR", 100}, {kVowelGroup, "R", 1}},
         {"a-pe.jpg", "ca-sa.jpg", "lu-na.jpg", "ma-no.jpg", "me-la.jpg", "u-va.jpg", "na-ve.jpg", "to-po.jpg"},
         kVowelGroup,
         3},
        {"a word played under another case of its name is the same word",
         {{{"LU-NA.JPG"}, "W", 1}, {joined({{"a-pe.jpg", "ca-sa.jpg"}, kVowelGroup, kClosed}), "R", 30}},
         {"lu-na.jpg"},
         {},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PracticeHistory history = historyOf(c.history);
        // Word identities of everything played, so a dealt name counts as met even under another
        // case of its spelling.
        std::set<std::string> met;
        for (const auto& [name, games] : history)
            met.insert(wordIdentityOf(name));
        for (unsigned seed = 0; seed < kSeeds; ++seed) {
            const std::set<std::string> dealt = dealtSet(plan(history, kCatalogue, {}, seed));
            // A deal always has kRowCount distinct names, whatever the history.
            ASSERT_EQ(dealt.size(), static_cast<std::size_t>(kRowCount));
            for (const auto& word : c.mustDeal)
                EXPECT_TRUE(dealt.contains(word)) << word << " missing, seed " << seed;
            for (const auto& word : c.mustNotDeal)
                EXPECT_FALSE(dealt.contains(word)) << word << " dealt, seed " << seed;
            const auto newWords = std::count_if(dealt.begin(), dealt.end(), [&](const std::string& word) {
                return !met.contains(wordIdentityOf(word));
            });
            EXPECT_EQ(newWords, c.newWords) << "seed " << seed;
            // A failure ends the whole test, so one broken rule is not reported again for every
            // seed and case.
            if (HasFailure())
                return;
        }
    }
}

// The shipped words share many rests ("to" of au-to, let-to, mo-to, ...):
// whatever the child has played, the deal has ten different words whose
// rests all differ.
TEST(PracticePlanner, TenDifferentRestsWhateverTheHistory)
{
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(QUENDO_SOURCE_DIR "/data/immagini"))
        shipped.push_back(entry.path().filename().string());
    // Fails before any deal if the shipped picture folder was not found.
    ASSERT_GT(shipped.size(), 100u);
    for (unsigned seed = 0; seed < 200; ++seed) {
        // A separate generator builds the history: 0 to 4 games per word, each game index about
        // 1000 hours newer than the one before, about two in three right.
        std::mt19937 pick(seed);
        PracticeHistory history;
        for (const auto& word : shipped)
            for (int game = 0, games = static_cast<int>(pick() % 5); game < games; ++game)
                history[word].push_back({kNow - hours(pick() % 2000 + 1000 * (5 - game)), pick() % 3 != 0, {}});
        const GameWords rows = plan(history, shipped, {}, seed);
        std::set<std::string> rests;
        for (const auto& word : rows)
            rests.insert(restIdentityOf(word));
        // Ten different rest identities means no two dealt words share a rest.
        ASSERT_EQ(rests.size(), static_cast<std::size_t>(kRowCount)) << "seed " << seed;
    }
}

// A theme's words are dealt again and again rather than words outside it.
TEST(PracticePlanner, ThemesChooseTheWords)
{
    // The capitalised name matches the catalogue's gat-to.jpg, and the catalogue's spelling is
    // what gets dealt.
    const std::vector<std::string> animals = {"GAT-TO.JPG", "ca-ne.jpg", "to-po.jpg", "a-pe.jpg"};
    // zuc-ca.jpg is not in the catalogue, so this theme adds only two words.
    const std::vector<std::string> home = {"ca-sa.jpg", "por-ta.jpg", "zuc-ca.jpg"};
    const std::vector<std::string> catalogue = {"gat-to.jpg", "ca-ne.jpg", "to-po.jpg", "a-pe.jpg", "ca-sa.jpg",
                                                "por-ta.jpg", "lu-na.jpg", "u-va.jpg",  "me-la.jpg"};
    // With fewer theme words than rows, the expected set is just those words, which must then fill
    // the ten rows by repeating.
    const struct {
        const char* what;
        PracticeWords words;
        std::set<std::string> dealt;
    } cases[] = {
        {"one theme, a name in capitals", {false, {animals}}, {"gat-to.jpg", "ca-ne.jpg", "to-po.jpg", "a-pe.jpg"}},
        {"two themes, one word missing from the catalogue",
         {false, {animals, home}},
         {"gat-to.jpg", "ca-ne.jpg", "to-po.jpg", "a-pe.jpg", "ca-sa.jpg", "por-ta.jpg"}},
        {"a theme of words the catalogue lacks gives way to all words",
         {false, {{"zuc-ca.jpg"}}},
         {catalogue.begin(), catalogue.end()}},
        {"all words", {}, {catalogue.begin(), catalogue.end()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (unsigned seed = 0; seed < kSeeds; ++seed)
            EXPECT_EQ(dealtSet(plan({}, catalogue, c.words, seed)), c.dealt) << "seed " << seed;
    }
}

TEST(PracticePlanner, EmptyCatalogueGivesTenEmptyWords)
{
    // With nothing to deal, every row stays empty, with or without a theme.
    EXPECT_EQ(plan({}, {}, {}, 1), GameWords{});
    EXPECT_EQ(plan({}, {}, {false, {{"ca-sa.jpg"}}}, 1), GameWords{});
}
