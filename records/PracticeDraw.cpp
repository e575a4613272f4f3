// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PracticeDraw.h"

#include "core/PictureNames.h"
#include "game/PracticePlanner.h"
#include "game/WordIdentity.h"
#include "records/ProgressFigures.h"
#include "records/StoreError.h"

#include <memory>
#include <optional>
#include <unordered_set>

namespace {

struct ChildChoice {
    PracticeWords words;
    bool adaptive = true;
};

ChildChoice choiceOf(RecordStore& store, const std::string& childId)
{
    ChildChoice choice;
    try {
        const PracticeSettings settings = store.practiceSettings(childId);
        choice.adaptive = settings.adaptive;
        choice.words.allWords = settings.allWords;
        if (!settings.allWords) {
            const std::unordered_set<std::string> chosen(settings.themeIds.begin(), settings.themeIds.end());
            for (const Theme& theme : store.themes()) {
                if (!chosen.contains(theme.id))
                    continue;
                // Themes keep word keys; the planner matches picture names.
                auto& names = choice.words.themes.emplace_back();
                for (const std::string& key : theme.words)
                    names.push_back(key + std::string(kPictureExtension));
            }
        }
    } catch (const StoreError&) {
        // A record that cannot be read plans nothing: the game's own deal.
        choice = {};
        choice.adaptive = false;
    }
    return choice;
}

// The catalogue's names the child practises; all of them when none of the
// chosen themes' words is there, as the planner does.
std::vector<std::string> chosenNames(const std::vector<std::string>& catalogue, const PracticeWords& words)
{
    if (words.allWords)
        return catalogue;
    std::unordered_set<std::string> chosen;
    for (const auto& theme : words.themes)
        for (const auto& name : theme)
            chosen.insert(wordIdentityOf(name));
    std::vector<std::string> names;
    for (const std::string& name : catalogue)
        if (chosen.contains(wordIdentityOf(name)))
            names.push_back(name);
    return names.empty() ? catalogue : names;
}

// What a child's draw keeps between deals: the planner, made for the
// catalogue the game deals from, and the last history the store gave.
struct PlannedPractice {
    RecordStore& store;
    std::string childId;
    PracticeWords words;
    const std::string* catalogueData = nullptr;
    std::size_t catalogueSize = 0;
    std::optional<PracticePlanner> planner;
    PracticeHistory history;

    GameWords deal(const std::vector<std::string>& catalogue, RandomSource& random)
    {
        if (!planner || catalogue.data() != catalogueData || catalogue.size() != catalogueSize) {
            planner.emplace(catalogue, words, random);
            catalogueData = catalogue.data();
            catalogueSize = catalogue.size();
        }
        try {
            history = practiceHistoryOf(store.childRecord(childId));
        } catch (const StoreError&) {
            // The last history read still plans a sound deal.
        }
        return planner->nextDeal(history, PracticeClock::now(), random);
    }
};

} // namespace

WordDraw practiceWordDraw(RecordStore& store, const std::string& childId, bool distinctWithoutChild)
{
    if (childId.empty())
        return distinctWithoutChild ? WordDraw(drawDistinctGameWords) : WordDraw(drawGameWords);
    ChildChoice choice = choiceOf(store, childId);
    if (!choice.adaptive)
        return [words = std::move(choice.words)](const std::vector<std::string>& catalogue, RandomSource& random) {
            return drawGameWords(chosenNames(catalogue, words), random);
        };
    auto practice = std::make_shared<PlannedPractice>(PlannedPractice{store, childId, std::move(choice.words), nullptr, 0, std::nullopt, {}});
    return [practice](const std::vector<std::string>& catalogue, RandomSource& random) {
        return practice->deal(catalogue, random);
    };
}
