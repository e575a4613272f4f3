// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the catalogue grows: the time from starting a process to its
// first painted window, and its resident memory a moment later, for Quendo's
// window over picture folders of 0, 10,000 and 100,000 names, beside a bare
// Qt Widgets window shown maximized the same way (and, for comparison, one
// that shows a line of text). Each start is a process of
// its own (this program run again), interleaved and repeated; medians and
// their ratios to the bare window are printed.
//
//   cmake -S . -B build-bench -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build-bench --target startup-benchmark
//   build-bench/bench/startup-benchmark            (offscreen without DISPLAY)
//
// The picture files are empty: start-up lists names and never decodes.

#include "BenchSupport.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRepeats = 5;
constexpr int kSettleMilliseconds = 1000; // before memory is read
const int kPictureCounts[] = {0, 10'000, 100'000};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// Reports the first paint of a window, then memory once things settle.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(long long startedAt) : startedAt_(startedAt) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The board covers the whole window, so the first paint may be a child's.
        if (event->type() == QEvent::Paint && !painted_ && watched->isWidgetType()) {
            painted_ = true;
            // After this paint has run.
            QTimer::singleShot(0, [this] {
                const double ms = (monotonicNanoseconds() - startedAt_) / 1e6;
                QTimer::singleShot(kSettleMilliseconds, [ms] {
                    std::printf("%.3f %ld\n", ms, residentKilobytes());
                    std::fflush(stdout);
                    QCoreApplication::quit();
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    long long startedAt_;
    bool painted_ = false;
};

int runChild(const std::string& mode, const std::string& folder, long long startedAt)
{
    int argc = 1;
    char name[] = "startup-benchmark";
    char* argv[] = {name, nullptr};
    QuendoApplication app(argc, argv);
    FirstPaintWatch watch(startedAt);
    std::unique_ptr<QWidget> window;
    if (mode == "bare") {
        window = std::make_unique<QWidget>();
    } else if (mode == "text") {
        window = std::make_unique<QLabel>(QStringLiteral("Quendo"));
    } else {
        app.setTitle("Quendo 1.0");
        window = std::make_unique<TPrincipale>(folder);
        app.setMainWindow(window.get());
    }
    app.installEventFilter(&watch);
    window->showMaximized();
    return app.exec();
}

struct Sample {
    double milliseconds = 0;
    long kilobytes = 0;
};

Sample runOnce(const std::string& self, const std::string& mode, const std::string& folder)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const std::string startedAt = std::to_string(monotonicNanoseconds());
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self.c_str(), self.c_str(), "--child", mode.c_str(), folder.c_str(), startedAt.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Sample sample;
    if (std::sscanf(text.c_str(), "%lf %ld", &sample.milliseconds, &sample.kilobytes) != 2) {
        std::fprintf(stderr, "a %s start printed nothing usable\n", mode.c_str());
        std::exit(1);
    }
    return sample;
}

std::string makeProgramFolder(const std::string& root, int pictures)
{
    const std::string folder = root + "/p" + std::to_string(pictures) + "/";
    std::filesystem::create_directories(folder + "immagini");
    for (int i = 0; i < pictures; ++i)
        std::ofstream(folder + "immagini/w" + std::to_string(i) + "-parola.jpg");
    return folder;
}

template <typename Value> Value median(std::vector<Value> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--child")
        return runChild(argv[2], argv[3], std::atoll(argv[4]));

    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir scratch;
    // An empty personal folder, so that only the given pictures count.
    setenv("XDG_DATA_HOME", (scratch.path() + "/data").toLocal8Bit().constData(), 1);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();

    std::map<int, std::string> folders;
    for (int count : kPictureCounts)
        folders[count] = makeProgramFolder(scratch.path().toStdString(), count);

    std::vector<Sample> bare;
    std::vector<Sample> text;
    std::map<int, std::vector<Sample>> quendo;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        bare.push_back(runOnce(self, "bare", ""));
        text.push_back(runOnce(self, "text", ""));
        for (int count : kPictureCounts)
            quendo[count].push_back(runOnce(self, "quendo", folders[count]));
    }

    auto medianMs = [](const std::vector<Sample>& s) {
        std::vector<double> v;
        for (const Sample& x : s)
            v.push_back(x.milliseconds);
        return median(v);
    };
    auto medianKb = [](const std::vector<Sample>& s) {
        std::vector<long> v;
        for (const Sample& x : s)
            v.push_back(x.kilobytes);
        return median(v);
    };
    const double bareMs = medianMs(bare);
    const long bareKb = medianKb(bare);
    std::printf("median of %d starts each, platform %s\n", kRepeats,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "xcb");
    std::printf("%-22s %10s %10s %8s %8s\n", "window", "ms", "RSS kB", "time x", "memory x");
    std::printf("%-22s %10.1f %10ld %8.2f %8.2f\n", "bare Qt window", bareMs, bareKb, 1.0, 1.0);
    // Any window that draws text first builds Qt's font database; this row
    // shows that part of Quendo's cost.
    std::printf("%-22s %10.1f %10ld %8.2f %8.2f\n", "bare window with text", medianMs(text), medianKb(text),
                medianMs(text) / bareMs, static_cast<double>(medianKb(text)) / static_cast<double>(bareKb));
    for (int count : kPictureCounts) {
        const double ms = medianMs(quendo[count]);
        const long kb = medianKb(quendo[count]);
        const std::string label = "Quendo, " + std::to_string(count) + " pictures";
        std::printf("%-22s %10.1f %10ld %8.2f %8.2f\n", label.c_str(), ms, kb, ms / bareMs,
                    static_cast<double>(kb) / static_cast<double>(bareKb));
    }
    return 0;
}
