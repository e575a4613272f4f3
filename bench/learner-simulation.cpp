// SPDX-License-Identifier: GPL-3.0-or-later
// Whether practice that adapts to the child teaches the shipped Italian
// words sooner than the random deal: a simulated class plays both, and each
// child's games are counted until 90 % of the words are known, "known" by
// the rule the game and the teacher's view use (KnownWords).
//
//   cmake -S . -B build -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build --target learner-simulation
//   build/bench/learner-simulation [--children N] [--seed S]
//
// The class: 30 children. Each plays on 2, 3 or 4 school days a week (drawn
// once, Monday to Friday), 1, 2 or 3 games a sitting, five minutes apart,
// the sitting starting at a random whole hour from 9 to 14. Each child's
// learning parameters are drawn once (SimulatedLearners.h) and the same
// child plays every deal compared, on the same days.
//
// A game: the child first does the rows it feels surest of (highest chance
// of reading first). On each row it reads the syllable with its model's
// chance; when it does not, it drops a tile picked at random from those
// still on the board, so the first drop is right by luck now and then, and
// always on the last row. Either way the row ends completed and the child
// sees the right syllable. A word is right in that game when the first drop
// on each of its rows was right. The board's shared rests play no part:
// the random deal's refused right drops (a syllable read right on a row
// showing another word's rest) are not counted against it.
//
// Deals compared: the game's own random deal (drawGameWords), the random deal
// of ten different words and rests (drawDistinctGameWords), and the adaptive
// deal (PracticePlanner). A child who has not reached 90 % after
// kMostGames games counts as kMostGames.
//
// Two measures. "Known" is the issue's: games until 90 % of the words are
// known by the rule. It trusts a known word until it next comes up, so it
// favours a deal that lets known words rest: "reads" is the check on it,
// games until the child's own chance of reading a word, as its model has
// it at that moment on a board with no similar syllables, averages 90 %.

#include "SeededRandom.h"
#include "SimulatedLearners.h"

#include "core/AsciiCase.h"
#include "core/PictureNames.h"
#include "game/DealDraws.h"
#include "game/KnownWords.h"
#include "game/PracticePlanner.h"
#include "game/WordParts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

const std::string kShippedPictures = QUENDO_SOURCE_DIR "/data/immagini/";
constexpr int kClassSize = 30;
constexpr double kShareToKnow = 0.9;
constexpr int kMostGames = 2000;
constexpr double kMinutesBetweenGames = 5;

std::vector<std::string> shippedWords()
{
    std::vector<std::string> words;
    for (const auto& entry : std::filesystem::directory_iterator(kShippedPictures))
        if (matchesPicturePattern(entry.path().filename().string()))
            words.push_back(entry.path().filename().string());
    std::ranges::sort(words);
    return words;
}

// When a child plays: its game n (from 0) is at day gameDay(n).
class PlayCalendar {
public:
    explicit PlayCalendar(std::mt19937& random)
    {
        std::vector<int> weekdays = {0, 1, 2, 3, 4};
        std::shuffle(weekdays.begin(), weekdays.end(), random);
        weekdays.resize(static_cast<std::size_t>(std::uniform_int_distribution<int>(2, 4)(random)));
        std::ranges::sort(weekdays);
        weekdays_ = weekdays;
        gamesPerSitting_ = std::uniform_int_distribution<int>(1, 3)(random);
        startSeed_ = random();
    }

    double gameDay(int game) const
    {
        const int sitting = game / gamesPerSitting_;
        const int inSitting = game % gamesPerSitting_;
        const int week = sitting / static_cast<int>(weekdays_.size());
        const int day = weekdays_[static_cast<std::size_t>(sitting) % weekdays_.size()];
        std::mt19937 hour(startSeed_ + static_cast<unsigned>(sitting));
        const int startHour = std::uniform_int_distribution<int>(9, 14)(hour);
        return 7.0 * week + day + startHour / 24.0 + inSitting * kMinutesBetweenGames / (24 * 60);
    }

private:
    std::vector<int> weekdays_;
    int gamesPerSitting_ = 1;
    unsigned startSeed_ = 0;
};

enum class DealKind {
    Random,
    RandomDistinct,
    Adaptive
};
constexpr std::array<DealKind, 3> kDealKinds = {DealKind::Random, DealKind::RandomDistinct, DealKind::Adaptive};

const char* nameOf(DealKind kind)
{
    switch (kind) {
    case DealKind::Random:
        return "random (the game's own)";
    case DealKind::RandomDistinct:
        return "random, ten different rests";
    case DealKind::Adaptive:
        return "adaptive";
    }
    return "";
}

PracticeClock::time_point clockAt(double day)
{
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    const auto start = PracticeClock::time_point{} + std::chrono::years(55);
    return start + std::chrono::duration_cast<PracticeClock::duration>(Days(day));
}

// Plays one deal; returns for each word whether it was right first time.
std::map<std::string, bool> playGame(const GameWords& rows, SimulatedChild& child, double now, std::mt19937& random)
{
    std::vector<std::string> tiles;
    for (const auto& word : rows)
        tiles.push_back(toUpperAscii(firstSyllableOf(word)));
    std::vector<double> chance;
    for (const auto& word : rows)
        chance.push_back(child.readingChance(word, tiles, now));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return chance[a] > chance[b]; });

    std::vector<std::string> onBoard = tiles;
    std::map<std::string, bool> right;
    std::uniform_real_distribution<double> coin(0, 1);
    for (std::size_t row : order) {
        const bool read = coin(random) < chance[row];
        const std::string& guess = onBoard[std::uniform_int_distribution<std::size_t>(0, onBoard.size() - 1)(random)];
        const bool rightFirstTime = read || guess == tiles[row];
        onBoard.erase(std::find(onBoard.begin(), onBoard.end(), tiles[row]));
        child.practise(rows[row], read, now, random);
        right.try_emplace(rows[row], true).first->second &= rightFirstTime;
    }
    return right;
}

// Games until each measure reaches the share, for one child and one deal.
struct Reached {
    int known = kMostGames;    // that share of the words known, by the rule
    int readable = kMostGames; // the child's own chance of reading, on average
};

double meanReadingChance(const std::vector<std::string>& catalogue, const SimulatedChild& child, double now)
{
    double sum = 0;
    for (const auto& word : catalogue)
        sum += child.readingChance(word, {}, now);
    return sum / static_cast<double>(catalogue.size());
}

GameWords nextDeal(DealKind kind, const std::vector<std::string>& catalogue, const PracticePlanner& planner,
                   const PracticeHistory& history, double now, RandomSource& random)
{
    switch (kind) {
    case DealKind::Random:
        return drawGameWords(catalogue, random);
    case DealKind::RandomDistinct:
        return drawDistinctGameWords(catalogue, random);
    case DealKind::Adaptive:
        break;
    }
    return planner.nextDeal(history, clockAt(now), random);
}

Reached playUntilKnown(const std::vector<std::string>& catalogue, LearnerModel model, unsigned childSeed, DealKind kind)
{
    std::mt19937 parameters(childSeed);
    const PlayCalendar calendar(parameters);
    const auto child = makeChild(model, parameters);
    std::mt19937 play(childSeed * 7919u + 1);
    SeededRandom deals(childSeed * 104729u + 3);
    const PracticePlanner planner(catalogue, PracticeWords{}, deals);
    const auto toKnow = static_cast<int>(std::ceil(kShareToKnow * static_cast<double>(catalogue.size())));

    PracticeHistory history;
    int known = 0;
    Reached reached;
    for (int game = 0; game < kMostGames; ++game) {
        const double now = calendar.gameDay(game);
        const GameWords rows = nextDeal(kind, catalogue, planner, history, now, deals);
        for (const auto& [word, right] : playGame(rows, *child, now, play)) {
            auto& games = history[word];
            known -= isKnown(games) ? 1 : 0;
            games.push_back({clockAt(now), right, {}});
            known += isKnown(games) ? 1 : 0;
        }
        if (reached.known == kMostGames && known >= toKnow)
            reached.known = game + 1;
        if (reached.readable == kMostGames && meanReadingChance(catalogue, *child, now) >= kShareToKnow)
            reached.readable = game + 1;
        if (reached.known < kMostGames && reached.readable < kMostGames)
            break;
    }
    return reached;
}

struct Figures {
    double median = 0;
    double mean = 0;
    int notReached = 0;
};

Figures figuresOf(std::vector<int> games)
{
    std::ranges::sort(games);
    Figures figures;
    const std::size_t n = games.size();
    figures.median = n % 2 ? games[n / 2] : (games[n / 2 - 1] + games[n / 2]) / 2.0;
    figures.mean = std::accumulate(games.begin(), games.end(), 0.0) / static_cast<double>(n);
    figures.notReached = static_cast<int>(std::ranges::count(games, kMostGames));
    return figures;
}

void printRow(const char* deal, const Figures& known, const Figures& readable)
{
    std::printf("  %-28s %7.1f %7.1f %5d    %7.1f %7.1f %5d\n", deal, known.median, known.mean, known.notReached,
                readable.median, readable.mean, readable.notReached);
}

// Adaptive over random. A child not there within the cap counts as the
// cap, so the deal with such children looks better than it is.
void printRatio(const char* measure, const Figures& adaptive, const Figures& random)
{
    std::printf("  adaptive / random, %s: %.2f (medians), %.2f (means)", measure, adaptive.median / random.median,
                adaptive.mean / random.mean);
    if (random.notReached > 0 || adaptive.notReached > 0)
        std::printf("; at the cap: %d children random, %d adaptive", random.notReached, adaptive.notReached);
    std::printf("\n");
}

void simulateClass(const std::vector<std::string>& catalogue, LearnerModel model, int children, unsigned seed)
{
    std::map<DealKind, std::vector<int>> known;
    std::map<DealKind, std::vector<int>> readable;
    for (int c = 0; c < children; ++c) {
        const unsigned childSeed = seed * 1000u + static_cast<unsigned>(c);
        for (DealKind kind : kDealKinds) {
            const Reached reached = playUntilKnown(catalogue, model, childSeed, kind);
            known[kind].push_back(reached.known);
            readable[kind].push_back(reached.readable);
        }
    }
    std::printf("\nmodel: %s\n", nameOf(model));
    std::printf("  %-28s %-29s %s\n", "", "games until 90 % known", "games until it reads 90 %");
    std::printf("  %-28s %7s %7s %5s    %7s %7s %5s\n", "deal", "median", "mean", "cap", "median", "mean", "cap");
    for (DealKind kind : kDealKinds)
        printRow(nameOf(kind), figuresOf(known[kind]), figuresOf(readable[kind]));
    printRatio("known", figuresOf(known[DealKind::Adaptive]), figuresOf(known[DealKind::Random]));
    printRatio("reads", figuresOf(readable[DealKind::Adaptive]), figuresOf(readable[DealKind::Random]));
}

} // namespace

int main(int argc, char** argv)
{
    int children = kClassSize;
    unsigned seed = 2024;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--children")
            children = std::max(1, std::atoi(argv[i + 1]));
        else if (i + 1 < argc && option == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else {
            std::fprintf(stderr, "usage: %s [--children N] [--seed S]\n", argv[0]);
            return 2;
        }
    }
    const std::vector<std::string> catalogue = shippedWords();
    std::printf("%zu words, %d children, class seed %u. Known: right first time in the last %d games where the "
                "word came up.\nReads: the child's own chance of reading a word, averaged over the words. "
                "\"cap\": children not there within %d games.\n",
                catalogue.size(), children, seed, kGamesToKnowAWord, kMostGames);
    for (LearnerModel model : {LearnerModel::SyllableSkill, LearnerModel::WordMemory})
        simulateClass(catalogue, model, children, seed);
    return 0;
}
