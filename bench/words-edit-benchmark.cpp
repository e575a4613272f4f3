// SPDX-License-Identifier: GPL-3.0-or-later
// The word editor's window, offscreen, over a personal folder of camera-like
// photos beside the shipped words: how long the GUI thread is blocked when
// the window opens and after an edit (a word removed, then put back).
//
//   cmake -S . -B build -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build --target words-edit-benchmark
//   build/bench/words-edit-benchmark [pictures [width height [rounds]]]
//
// Defaults: 150 photos of 2000 x 1500 and 3 rounds. For each step:
//   handler   the wall time of the call itself (the window opened and shown,
//             the removal, the undo), during which nothing else runs
//   stall     the longest gap between the ticks of a 1 ms timer from the end
//             of the call until both grids are complete and every picture is
//             read: the longest the window then stays deaf to a click
//   settled   from the start of the call until then
// Medians over the rounds; the open is measured once.

#include "BenchSupport.h"
#include "FakeCapture.h"
#include "JpegMaker.h"
#include "RecordingOutlet.h"

#include "words/WordGrid.h"
#include "words/WordsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSettleLimitMs = 600'000;

void writePhoto(const std::string& path, int width, int height, unsigned seed)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.quality = 90;
    recipe.sample = [=](int x, int y, int c) { return photoSample(x, y, c, width, height, seed); };
    const Bytes jpeg = makeJpeg(recipe);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
}

// "fo-toab.jpg": a word the game deals, a different one for each index.
std::string photoName(int index)
{
    std::string letters;
    for (int rest = index; letters.empty() || rest > 0; rest /= 26)
        letters += static_cast<char>('a' + rest % 26);
    return "fo-to" + letters + ".jpg";
}

struct Step {
    double handlerMs = 0;
    double stallMs = 0;
    double settledMs = 0;
};

// Runs call, then the event loop until the grids are complete, timing both.
template <typename Call> Step measureStep(WordsWindow*& window, std::size_t personalWords, Call&& call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    Step step;
    step.handlerMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;

    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        step.stallMs = std::max(step.stallMs, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    ticker.start();
    const auto complete = [&] {
        return static_cast<std::size_t>(window->personalGrid()->count()) == personalWords
            && window->shippedGrid()->count() > 0 && !window->controller()->checking();
    };
    while (!complete()) {
        if (clock.elapsed() > kSettleLimitMs)
            throw std::runtime_error("the grids never showed every word");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    step.settledMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return step;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void print(const char* what, const std::vector<Step>& steps)
{
    std::vector<double> handler, stall, settled;
    for (const Step& step : steps) {
        handler.push_back(step.handlerMs);
        stall.push_back(step.stallMs);
        settled.push_back(step.settledMs);
    }
    std::printf("%-8s handler %9.1f ms   stall %7.1f ms   settled %9.1f ms\n", what, median(handler), median(stall),
                median(settled));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int pictures = argc > 1 ? std::stoi(argv[1]) : 150;
    const int width = argc > 3 ? std::stoi(argv[2]) : 2000;
    const int height = argc > 3 ? std::stoi(argv[3]) : 1500;
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 3;

    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quendo-words-edit-benchmark";
    std::filesystem::remove_all(root);
    const std::string program = (root / "program").string() + "/";
    const std::string personal = (root / "personal").string();
    std::filesystem::create_directories(program);
    std::filesystem::copy(QUENDO_SOURCE_DIR "/data/immagini", program + "immagini");
    std::filesystem::create_directories(personal);
    for (int index = 0; index < pictures; ++index)
        writePhoto(personal + "/" + photoName(index), width, height, static_cast<unsigned>(index) % 16);
    std::printf("%d photos of %d x %d (%.1f MB each) beside %zu shipped words; load average %s\n", pictures, width,
                height, static_cast<double>(std::filesystem::file_size(personal + "/" + photoName(0))) / 1e6,
                static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(program + "immagini"),
                                                       std::filesystem::directory_iterator())),
                loadAverage().c_str());
    std::fflush(stdout);

    FakeCapture microphone;
    RecordingOutlet loudspeaker;
    WordsWindow* window = nullptr;
    const auto count = static_cast<std::size_t>(pictures);
    const Step open = measureStep(window, count, [&] {
        window = new WordsWindow({program, personal}, microphone, loudspeaker);
        window->show();
    });
    print("open", {open});

    std::vector<Step> removals, undos;
    for (int round = 0; round < rounds; ++round) {
        const std::string name = photoName(round * 7 % pictures);
        if (!window->personalGrid()->selectName(name))
            throw std::runtime_error("no word " + name);
        removals.push_back(measureStep(window, count - 1, [&] { window->removeSelected(); }));
        undos.push_back(measureStep(window, count, [&] { window->undoRemoval(); }));
        if (window->message().isEmpty())
            throw std::runtime_error("the window said nothing");
    }
    print("remove", removals);
    print("undo", undos);
    delete window;
    std::filesystem::remove_all(root);
    return 0;
}
