// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatedLearners.h"

#include "core/AsciiCase.h"
#include "game/WordParts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace {

// A new distribution is made on every call, and its draw lies in [low, high).
double uniform(std::mt19937& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

int letterCount(const std::string& text)
{
    // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte accented letter counts as
    // one.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// Same length and one letter different, or one letter added anywhere.
bool similar(const std::string& a, const std::string& b)
{
    // A tile equal to the syllable is not counted as similar, so a syllable never interferes with
    // itself.
    if (a == b)
        return false;
    if (a.size() == b.size())
        return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus<>(), std::not_equal_to<>()) == 1;
    const std::string& longer = a.size() > b.size() ? a : b;
    const std::string& shorter = a.size() > b.size() ? b : a;
    if (longer.size() != shorter.size() + 1)
        return false;
    // Removing each byte of the longer string in turn, "CAR" without its last byte equals "CA".
    for (std::size_t skip = 0; skip < longer.size(); ++skip)
        if (longer.substr(0, skip) + longer.substr(skip + 1) == shorter)
            return true;
    return false;
}

// This marks a skill never practised; recall reports full memory for it.
constexpr double kNever = -std::numeric_limits<double>::infinity();

class SyllableSkill : public SimulatedChild {
public:
    explicit SyllableSkill(std::mt19937& parameters)
        : alpha_(uniform(parameters, 0.20, 0.40)), halfLife0_(uniform(parameters, 1, 3)),
          gamma_(uniform(parameters, 2, 4)), confusionPerTile_(uniform(parameters, 0.05, 0.15))
    {
    }

    double readingChance(const std::string& word, const std::vector<std::string>& boardSyllables,
                         double now) const override
    {
        const std::string syllable = syllableOf(word);
        const auto at = skills_.find(syllable);
        if (at == skills_.end())
            return 0;
        const Skill& skill = at->second;
        const auto similarTiles = std::count_if(boardSyllables.begin(), boardSyllables.end(),
                                                [&](const std::string& tile) { return similar(tile, syllable); });
        const double confusion = std::min(0.5, confusionPerTile_ * static_cast<double>(similarTiles));
        // For example, level 0.6 with full recall and two similar tiles at c = 0.1 gives confusion
        // 0.2, so the chance is 0.6 × (1 − 0.2 × 0.4) = 0.552.
        const double sure = skill.level * recall(skill, now);
        return sure * (1 - confusion * (1 - sure));
    }

    void practise(const std::string& word, bool read, double now, std::mt19937&) override
    {
        const std::string syllable = syllableOf(word);
        // A new skill starts at level 0 with the never-practised mark, so recall is 1 and a first
        // right reading leaves the half-life unchanged (factor 1 + gamma × 0).
        Skill& skill = skills_.try_emplace(syllable, Skill{0, halfLife0_, kNever}).first->second;
        // Two letters or fewer give a scale of 1, three letters give 2/3.
        const double lengthScale = std::min(1.0, 2.0 / std::max(1, letterCount(syllable)));
        // For example, alpha 0.3 on a three-letter syllable read from level 0 gives 0.3 × 2/3 =
        // 0.2.
        skill.level += alpha_ * lengthScale * (1 - skill.level) * (read ? 1.0 : 0.5);
        if (read)
            skill.halfLife *= 1 + gamma_ * (1 - recall(skill, now));
        else
            skill.halfLife = std::max(halfLife0_, skill.halfLife / 2);
        // The time is stamped only after recall has used the old gap to scale the half-life.
        skill.lastPractised = now;
    }

private:
    struct Skill {
        double level;
        double halfLife;
        double lastPractised;
    };

    // Upper-casing matches the board's tiles, which are compared in upper case.
    static std::string syllableOf(const std::string& word) { return toUpperAscii(firstSyllableOf(word)); }

    static double recall(const Skill& skill, double now)
    {
        if (skill.lastPractised == kNever)
            return 1;
        return std::exp2(-(now - skill.lastPractised) / skill.halfLife);
    }

    double alpha_, halfLife0_, gamma_, confusionPerTile_;
    std::unordered_map<std::string, Skill> skills_;
};

class WordMemory : public SimulatedChild {
public:
    explicit WordMemory(std::mt19937& parameters)
        : lambda_(uniform(parameters, 0.20, 0.40)), tau0_(uniform(parameters, 0.5, 2)),
          psi_(uniform(parameters, 0.5, 1.0)), gamma_(uniform(parameters, 2, 4)), easeSeed_(parameters())
    {
    }

    double readingChance(const std::string& word, const std::vector<std::string>&, double now) const override
    {
        const auto at = memories_.find(word);
        // A whole word is looked up, so the board's tiles play no part in this model.
        return at == memories_.end() || !at->second.learned ? 0 : recall(at->second, now);
    }

    void practise(const std::string& word, bool read, double now, std::mt19937& random) override
    {
        // A new memory is stamped now and not learned. Its first rows only try to learn it,
        // whether the child read it or not, and tau is untouched until it is learned.
        Memory& memory = memories_.try_emplace(word, Memory{false, tau0_, now}).first->second;
        if (!memory.learned)
            memory.learned = uniform(random, 0, 1) < lambda_ * easeOf(word);
        else if (read)
            memory.tau *= 1 + gamma_ * (1 - recall(memory, now));
        else
            memory.tau = std::max(tau0_, memory.tau / 2);
        memory.lastPractised = now;
    }

private:
    struct Memory {
        bool learned;
        double tau;
        double lastPractised;
    };

    double recall(const Memory& memory, double now) const
    {
        // At t = tau, recall is 2^-psi; with psi 0.5 that is about 0.71.
        return std::pow(1 + (now - memory.lastPractised) / memory.tau, -psi_);
    }

    // The same for a word whichever deal brings it first.
    double easeOf(const std::string& word) const
    {
        // Seeding from the child's seed and the word's hash gives each word one fixed ease per
        // child without storing it.
        std::mt19937 ease(easeSeed_ ^ static_cast<unsigned>(std::hash<std::string>()(word)));
        return uniform(ease, 0.5, 1.5);
    }

    double lambda_, tau0_, psi_, gamma_;
    unsigned easeSeed_;
    std::unordered_map<std::string, Memory> memories_;
};

} // namespace

const char* nameOf(LearnerModel model)
{
    return model == LearnerModel::SyllableSkill ? "syllable skill with interference" : "word memory with forgetting";
}

// Each constructor takes its draws from parameters in member declaration order, which matches its
// initializer list, so a seed gives the same child each time.
std::unique_ptr<SimulatedChild> makeChild(LearnerModel model, std::mt19937& parameters)
{
    if (model == LearnerModel::SyllableSkill)
        return std::make_unique<SyllableSkill>(parameters);
    return std::make_unique<WordMemory>(parameters);
}
