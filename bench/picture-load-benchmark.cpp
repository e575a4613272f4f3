// SPDX-License-Identifier: GPL-3.0-or-later
// Showing a word's picture as a hover does, on a real picture control in a
// frame shown offscreen, the repaint included, against djpeg -colors 256
// -bmp on the same files in the same run.
//
//   cmake -S . -B build-bench -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build-bench --target picture-load-benchmark
//   build-bench/bench/picture-load-benchmark
//   build-bench/bench/picture-load-benchmark --peak-memory   (48 MP only)
//
// For a 400 x 400 picture, a 4000 x 3000 and an 8000 x 6000 photo:
//   first       the control held another picture, nothing decoded in advance
//   prefetched  the same, once PicturePrefetch has decoded the file
//   repeat      the control already shows this very file
//   djpeg       the process djpeg -colors 256 -bmp -outfile /dev/null FILE
// and for a deal of ten 12 MP photos:
//   serial      decoding them one after the other on this thread
//   prefetch    PicturePrefetch::start with the ten, until all are done
// Medians and ratios are printed at the end. Repetitions are interleaved at
// random, so a busy machine slows all alike.

#include "BenchSupport.h"
#include "JpegMaker.h"
#include "core/PictureNames.h"
#include "picture/FileBytes.h"
#include "picture/JPEGImage.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"
#include "picture/ShowWordPicture.h"

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// The board's frame at its design size; the control fills it less the bevel.
const QSize kFrameSize(321, 318);

struct Picture {
    std::string label;
    int width;
    int height;
    std::string name;  // word file name in the picture folder
};

std::string programFolder;

// Photograph-like content: smooth gradients, a disc and some noise, so the
// quantizer has many colours to choose from. seed makes each file differ.
std::uint8_t photoSample(int x, int y, int component, int width, int height, unsigned seed)
{
    const unsigned noise = (static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u
                            ^ (static_cast<unsigned>(component) + seed) * 97u) >> 27;
    const int cx = x - width / 2;
    const int cy = y - height / 2;
    const bool disc = cx * cx + cy * cy < (height / 3) * (height / 3);
    int value = 0;
    switch (component) {
    case 0: value = x * 255 / width; break;
    case 1: value = y * 255 / height; break;
    default: value = disc ? 200 - (cx + cy) * 60 / height : (x + y) * 255 / (width + height); break;
    }
    return static_cast<std::uint8_t>(std::clamp(value + static_cast<int>(noise) - 16 + static_cast<int>(seed), 0, 255));
}

void writePicture(const std::string& name, int width, int height, unsigned seed = 0)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.quality = 90;
    recipe.sample = [=](int x, int y, int c) { return photoSample(x, y, c, width, height, seed); };
    const Bytes jpeg = makeJpeg(recipe);
    std::ofstream(picturePath(programFolder, name), std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
}

// The picture frame and its control, shown offscreen, as on the board.
class Board {
public:
    explicit Board(std::string folder) : programFolder_(std::move(folder))
    {
        frame_.resize(kFrameSize);
        image_ = new TJPEGImage(&frame_);
        image_->setGeometry(1, 1, kFrameSize.width() - 2, kFrameSize.height() - 2);
        image_->setPrefetch(&prefetch_);
        frame_.show();
        QApplication::processEvents();
    }

    // What a hover does: load and fit, then the control repaints.
    void show(const std::string& name)
    {
        showWordPicture(*image_, kFrameSize, picturePath(programFolder_, name));
        image_->repaint();
    }

    void forget()
    {
        image_->setFileName("");
        prefetch_.cancel();
    }

    void prefetch(const std::vector<std::string>& names)
    {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(picturePath(programFolder_, name));
        prefetch_.start(paths);
        prefetch_.waitForDone();
    }

private:
    std::string programFolder_;
    QWidget frame_;
    TJPEGImage* image_ = nullptr;
    PicturePrefetch prefetch_;
};

Board* board = nullptr;

void first(benchmark::State& state, const Picture& picture)
{
    for (auto _ : state) {
        state.PauseTiming();
        board->forget();
        state.ResumeTiming();
        board->show(picture.name);
    }
}

void prefetched(benchmark::State& state, const Picture& picture)
{
    for (auto _ : state) {
        state.PauseTiming();
        board->forget();
        board->prefetch({picture.name});
        state.ResumeTiming();
        board->show(picture.name);
    }
}

void repeat(benchmark::State& state, const Picture& picture)
{
    board->forget();
    board->show(picture.name);
    for (auto _ : state)
        board->show(picture.name);
}

void djpeg(benchmark::State& state, const Picture& picture)
{
    const std::string path = picturePath(programFolder, picture.name);
    for (auto _ : state)
        runProcess({"djpeg", "-colors", "256", "-bmp", "-outfile", "/dev/null", path});
}

std::vector<std::string> dealNames;

void dealSerial(benchmark::State& state)
{
    board->forget();
    for (auto _ : state)
        for (const std::string& name : dealNames) {
            const QImage picture = decodePicture(readWholeFile(picturePath(programFolder, name)), DecodeSettings{});
            benchmark::DoNotOptimize(picture.constBits());
        }
}

void dealPrefetch(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        board->forget();
        state.ResumeTiming();
        board->prefetch(dealNames);
    }
    board->forget();
}

// The registered name, without the options the library adds after it.
std::string plainName(const std::string& name)
{
    return name.substr(0, std::min(name.find("/iterations"), name.find("/repeats")));
}

// Keeps the median real time of every benchmark, in milliseconds.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[plainName(run.benchmark_name())] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
};

// Peak resident memory of loading and showing one 48 MP photo, from a
// resident size that holds only the empty board.
int peakMemory(const Picture& photo)
{
    std::ofstream("/proc/self/clear_refs") << "5";  // resets VmHWM
    const long before = statusKilobytes("VmRSS:");
    board->show(photo.name);
    const long peak = statusKilobytes("VmHWM:");
    const long after = statusKilobytes("VmRSS:");
    std::printf("%s shown: resident before %ld MB, peak %ld MB (+%ld MB), after %ld MB\n", photo.label.c_str(),
                before / 1024, peak / 1024, (peak - before) / 1024, after / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quendo-picture-load-benchmark";
    std::filesystem::create_directories(root / std::string(kPictureFolderName));
    programFolder = root.string() + "/";
    Board shownBoard(programFolder);
    board = &shownBoard;

    std::vector<Picture> pictures = {{"400x400", 400, 400, "pic-cola.jpg"},
                                     {"4000x3000", 4000, 3000, "fo-to.jpg"},
                                     {"8000x6000", 8000, 6000, "gran-de.jpg"}};
    const bool peakOnly = argc > 1 && std::string(argv[1]) == "--peak-memory";
    if (peakOnly) {
        writePicture(pictures[2].name, pictures[2].width, pictures[2].height);
        const int result = peakMemory(pictures[2]);
        std::filesystem::remove_all(root);
        return result;
    }

    for (const Picture& picture : pictures)
        writePicture(picture.name, picture.width, picture.height);
    for (unsigned i = 0; i < 10; ++i) {
        dealNames.push_back("dea-le" + std::to_string(i) + ".jpg");
        writePicture(dealNames.back(), 4000, 3000, i * 3);
    }

    // Fixed iteration counts: the paused part (the advance decoding) must not
    // make the library run a photo's decode hundreds of times.
    for (const Picture& picture : pictures) {
        const bool photo = picture.width * picture.height > 1'000'000;
        const int repetitions = picture.width * picture.height > 20'000'000 ? 5 : photo ? 9 : 15;
        for (const auto& [name, function] :
             {std::pair{"first", &first}, {"prefetched", &prefetched}, {"repeat", &repeat}, {"djpeg", &djpeg}}) {
            benchmark::RegisterBenchmark((picture.label + "/" + name).c_str(), function, picture)
                ->Repetitions(repetitions)
                ->Iterations(photo ? 1 : 20)
                ->ReportAggregatesOnly(true)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const auto& [name, function] : {std::pair{"deal/serial", &dealSerial}, {"deal/prefetch", &dealPrefetch}})
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(3)
            ->Iterations(1)
            ->ReportAggregatesOnly(true)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);

    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto median = [&](const std::string& name) { return reporter.medians[name]; };
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf("\nMedian real time of showing a picture, repaint included (targets: first <= 1.05 x djpeg;"
                " prefetched and repeat <= 16 ms; 400x400 <= 3 ms)\n");
    for (const Picture& picture : pictures) {
        const double reference = median(picture.label + "/djpeg");
        for (const char* name : {"first", "prefetched", "repeat", "djpeg"}) {
            const double time = median(picture.label + "/" + name);
            std::printf("  %-10s %-10s %9.2f ms  ratio to djpeg %.3f\n", picture.label.c_str(), name, time,
                        ratio(time, reference));
        }
    }
    const int cores = QThread::idealThreadCount();
    const double serial = median("deal/serial");
    const double prefetch = median("deal/prefetch");
    std::printf("\nDeal of ten 4000x3000 photos on %d cores (target: prefetch <= 1.10 x serial / cores)\n", cores);
    std::printf("  serial %.1f ms, prefetch %.1f ms, prefetch / (serial / cores) = %.3f\n", serial, prefetch,
                ratio(prefetch, serial / cores));
    std::filesystem::remove_all(root);
    return 0;
}
