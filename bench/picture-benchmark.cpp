// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a word picture to the BMP with the board's settings, against
// djpeg -colors 256 -bmp on the same files, side by side in one run.
//
//   cmake -S . -B build-bench -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build-bench --target picture-benchmark
//   build-bench/bench/picture-benchmark
//
// Three ways for each picture:
//   ours     reading the file and decoding it to the BMP in memory, in
//            process: what the picture control does before the bitmap loads
//   tool     the process quendo-pictures bmp FILE /dev/null
//   djpeg    the process djpeg -colors 256 -bmp -outfile /dev/null FILE
//   start    the process djpeg -version: what starting djpeg costs
// The medians and the ratios to djpeg are printed at the end, and the ratio
// of ours to djpeg less its start, which compares the decoding alone.
// Repetitions are interleaved at random, so a busy machine slows all alike.

#include "BenchSupport.h"
#include "JpegMaker.h"
#include "core/RegularFile.h"
#include "picture/JpegDecoder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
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

struct Picture {
    std::string label;
    int width;
    int height;
    std::string path;
};

std::string writePicture(const std::filesystem::path& folder, int width, int height)
{
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.quality = 75;
    recipe.sample = [=](int x, int y, int c) { return photoSample(x, y, c, width, height); };
    const Bytes jpeg = makeJpeg(recipe);
    const std::filesystem::path path = folder / (std::to_string(width) + "x" + std::to_string(height) + ".jpg");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    return path.string();
}

void ours(benchmark::State& state, const Picture& picture)
{
    for (auto _ : state) {
        const QByteArray jpeg = readWholeFile(picture.path);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
        const std::vector<std::uint8_t> bmp =
            decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, DecodeSettings{});
        benchmark::DoNotOptimize(bmp.data());
    }
}

void tool(benchmark::State& state, const Picture& picture)
{
    for (auto _ : state)
        runProcess({QUENDO_PICTURES_TOOL, "bmp", picture.path, "/dev/null"});
}

void djpeg(benchmark::State& state, const Picture& picture)
{
    for (auto _ : state)
        runProcess({"djpeg", "-colors", "256", "-bmp", "-outfile", "/dev/null", picture.path});
}

void start(benchmark::State& state)
{
    for (auto _ : state)
        runProcess({"djpeg", "-version"});
}

// Keeps the median real time of every benchmark, in milliseconds.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quendo-picture-benchmark";
    std::filesystem::create_directories(folder);
    std::vector<Picture> pictures = {{"640x480", 640, 480, {}}, {"3000x2000", 3000, 2000, {}}};
    for (Picture& picture : pictures)
        picture.path = writePicture(folder, picture.width, picture.height);

    for (const Picture& picture : pictures) {
        for (const auto& [name, function] : {std::pair{"ours", &ours}, {"tool", &tool}, {"djpeg", &djpeg}}) {
            benchmark::RegisterBenchmark((picture.label + "/" + name).c_str(), function, picture)
                ->Repetitions(15)
                ->ReportAggregatesOnly(true)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
    }

    benchmark::RegisterBenchmark("djpeg-start", start)
        ->Repetitions(15)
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

    const auto median = [&](const std::string& name) { return reporter.medians[name + "/repeats:15/real_time"]; };
    const double startTime = median("djpeg-start");
    std::printf("\nMedian real time, ratio to djpeg -colors 256 -bmp (target: ours at most 1.10)\n");
    std::printf("djpeg's own start (djpeg -version): %.2f ms\n", startTime);
    for (const Picture& picture : pictures) {
        const double reference = median(picture.label + "/djpeg");
        for (const char* name : {"ours", "tool", "djpeg"}) {
            const double time = median(picture.label + "/" + name);
            std::printf("  %-10s %-6s %9.2f ms  ratio %.3f\n", picture.label.c_str(), name, time,
                        reference > 0 ? time / reference : 0.0);
        }
        const double decodeOnly = reference - startTime;
        std::printf("  %-10s ours / (djpeg - start) = %.3f\n", picture.label.c_str(),
                    decodeOnly > 0 ? median(picture.label + "/ours") / decodeOnly : 0.0);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
