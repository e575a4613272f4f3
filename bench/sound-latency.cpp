// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of the game's sounds: from a game event to the moment its first
// sound is handed to the audio outlet, synthesis included. Every word of
// the shipped picture folder is used, first as never heard before (a fresh
// speech cache, as on the first deal), then as heard already. The engine's
// start, paid once per run, is timed first and also ahead of play by the
// background start the window asks for.
//
//   cmake -S . -B build-bench -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build-bench --target sound-latency
//   build-bench/bench/sound-latency

#include "app/FeedbackSounds.h"
#include "core/PictureNames.h"
#include "game/WordParts.h"
#include "sound/EspeakSpeech.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kShippedPictures = QUENDO_SOURCE_DIR "/data/immagini/";

std::vector<std::string> shippedWords()
{
    std::vector<std::string> words;
    for (const auto& entry : std::filesystem::directory_iterator(kShippedPictures))
        if (matchesPicturePattern(entry.path().filename().string()))
            words.push_back(entry.path().filename().string());
    std::ranges::sort(words);
    return words;
}

// Notes when the first sound of an event reaches it.
class StampingOutlet : public AudioOutlet {
public:
    void play(const PcmSound& sound) override { stamp(sound); }
    void playNext(const PcmSound& sound) override { stamp(sound); }
    void stop() override {}

    void arm() { reached_ = false; }
    Clock::time_point reachedAt() const { return at_; }

private:
    void stamp(const PcmSound& sound)
    {
        benchmark::DoNotOptimize(sound.samples.data());
        if (!reached_) {
            at_ = Clock::now();
            reached_ = true;
        }
    }
    bool reached_ = false;
    Clock::time_point at_;
};

double secondsFrom(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double>(end - start).count();
}

std::string pathOf(const std::string& word)
{
    return kShippedPictures + word;
}

// Times one event per shipped word, round and round; heard decides whether
// the speech cache already holds what is spoken. Only the time from the
// event to its first sound counts, so making fresh objects does not.
template <typename Event> void timeEvents(benchmark::State& state, bool heard, Event event)
{
    const std::vector<std::string> words = shippedWords();
    StampingOutlet outlet;
    std::size_t next = 0;
    for (auto _ : state) {
        EspeakSpeech speech;
        FeedbackSounds sounds(outlet, speech, pathOf);
        const std::string& word = words[next++ % words.size()];
        if (heard)
            event(sounds, word);
        outlet.arm();
        const Clock::time_point start = Clock::now();
        event(sounds, word);
        state.SetIterationTime(secondsFrom(start, outlet.reachedAt()));
    }
}

void tileTaken(FeedbackSounds& sounds, const std::string& word)
{
    sounds.tileTaken(1, firstSyllableOf(word));
}

void rightDrop(FeedbackSounds& sounds, const std::string& word)
{
    sounds.rightDrop(1, 1, firstSyllableOf(word), word);
}

void wrongDrop(FeedbackSounds& sounds, const std::string&)
{
    sounds.wrongDrop(1, 1);
}

void previewShown(FeedbackSounds& sounds, const std::string& word)
{
    sounds.dealt();
    sounds.previewShown(1, word);
}

void BM_TileTakenNewSyllable(benchmark::State& state)
{
    timeEvents(state, false, tileTaken);
}
void BM_TileTakenHeardSyllable(benchmark::State& state)
{
    timeEvents(state, true, tileTaken);
}
void BM_RightDrop(benchmark::State& state)
{
    timeEvents(state, false, rightDrop);
}
void BM_WrongDrop(benchmark::State& state)
{
    timeEvents(state, false, wrongDrop);
}
void BM_PreviewNewWord(benchmark::State& state)
{
    timeEvents(state, false, previewShown);
}

// The whole event, word included, for a right drop: the word must be ready
// well before the chime in front of it ends.
void BM_RightDropWithWordReady(benchmark::State& state)
{
    const std::vector<std::string> words = shippedWords();
    StampingOutlet outlet;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EspeakSpeech speech;
        FeedbackSounds sounds(outlet, speech, pathOf);
        const std::string& word = words[next++ % words.size()];
        state.ResumeTiming();
        rightDrop(sounds, word);
    }
}

BENCHMARK(BM_TileTakenNewSyllable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_TileTakenHeardSyllable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_RightDrop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_WrongDrop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_PreviewNewWord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);
BENCHMARK(BM_RightDropWithWordReady)->Unit(benchmark::kMillisecond)->Iterations(500);

// The engine's start: once in a process, before any benchmark speaks.
void timeEngineStart()
{
    EspeakSpeech speech;
    const Clock::time_point start = Clock::now();
    speech.spokenSyllable("ca", SpeechLanguage::Italian);
    std::printf("engine start and first syllable: %.1f ms\n", 1000 * secondsFrom(start, Clock::now()));
}

} // namespace

int main(int argc, char** argv)
{
    timeEngineStart();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
