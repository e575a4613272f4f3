// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: 10,000 hover previews on the real window, the pointer going round
// the ten rows of a dealt game: nine rows with good word pictures and one
// whose picture is broken. Every move reads and decodes its picture; the
// broken row's failure goes to the error presenter, which counts it instead
// of showing a box. Resident memory (VmRSS) is read at the start, after a
// first round of warming up, and at the end: it must not grow beyond noise.
//
//   cmake -S . -B build-bench -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build-bench --target hover-soak
//   build-bench/bench/hover-soak

#include "BenchSupport.h"
#include "ScriptedRandom.h"

#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "game/Game.h"
#include "app/JPEGImage.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kHovers = 10'000;
constexpr int kWarmUpHovers = 100;
const std::string kShippedPictures = QUENDO_SOURCE_DIR "/data/immagini/";
const char* const kGoodWords[] = {"nu-vola.jpg", "den-te.jpg",  "por-ta.jpg", "can-dela.jpg", "let-to.jpg",
                                  "a-pe.jpg",    "ba-nana.jpg", "au-to.jpg",  "a-rancia.jpg"};
constexpr const char* kBrokenWord = "rot-to.jpg";

// A program folder with the nine good pictures and the broken one.
std::string makeProgramFolder(const QTemporaryDir& scratch)
{
    const std::string folder = scratch.path().toStdString() + "/";
    std::filesystem::create_directory(folder + "immagini");
    for (const char* word : kGoodWords)
        std::filesystem::copy_file(kShippedPictures + word, folder + "immagini/" + word);
    std::ofstream(folder + "immagini/" + kBrokenWord, std::ios::binary) << "\xFF\xD8\xFF\xE0 cut short";
    return folder;
}

// Deals the good words to rows 1 ... 9 and the broken one to the last row.
void dealSoakRows(TPrincipale& window, ScriptedRandom& random)
{
    const auto& catalogue = window.catalogueMemo()->lines();
    std::vector<int> draws;
    auto indexOf = [&](const std::string& word) {
        return static_cast<int>(std::find(catalogue.begin(), catalogue.end(), word) - catalogue.begin());
    };
    for (const char* word : kGoodWords)
        draws.push_back(indexOf(word));
    draws.push_back(indexOf(kBrokenWord));
    draws.push_back(0); // the tile shuffle
    random.prepare(std::move(draws));
    QTest::mouseClick(window.playPanel(), Qt::LeftButton);
}

void HoverSoak(benchmark::State& state)
{
    QTemporaryDir scratch;
    TPrincipale window(makeProgramFolder(scratch));
    auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
    ScriptedRandom& draws = *random;
    window.game().setRandomSource(std::move(random));
    window.resize(738, 465);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was not shown");
        return;
    }

    long failures = 0;
    std::string lastFailure;
    QuendoApplication::instance()->setErrorPresenter([&](const QString&, const QString& text) {
        ++failures;
        lastFailure = text.toStdString();
    });
    dealSoakRows(window, draws);

    const long startKb = residentKilobytes();
    long warmKb = startKb;
    int hover = 0;
    for (auto _ : state) {
        const int row = hover % kRowCount + 1;
        Panel* rest = window.restPanel(row);
        // A new point on every round, so that every move is an event.
        QTest::mouseMove(rest, rest->rect().center() + QPoint(hover / kRowCount % 2, 0));
        if (++hover == kWarmUpHovers)
            warmKb = residentKilobytes();
    }
    const long endKb = residentKilobytes();
    QuendoApplication::instance()->setErrorPresenter(nullptr);

    const long expectedFailures = hover / kRowCount; // row 10 comes last in each round
    if (failures != expectedFailures)
        state.SkipWithError("the broken row did not fail on every move");
    state.counters["failures"] = static_cast<double>(failures);
    state.counters["rss_start_kB"] = static_cast<double>(startKb);
    state.counters["rss_warm_kB"] = static_cast<double>(warmKb);
    state.counters["rss_end_kB"] = static_cast<double>(endKb);
    std::printf("hovers %d, failures caught %ld (\"%s\")\n"
                "VmRSS start %ld kB, after %d hovers %ld kB, end %ld kB (end - start %+ld kB)\n",
                hover, failures, lastFailure.c_str(), startKb, kWarmUpHovers, warmKb, endKb, endKb - startKb);
}

BENCHMARK(HoverSoak)->Iterations(kHovers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuendoApplication application(argc, argv);
    application.setTitle("Quendo 1.0");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
