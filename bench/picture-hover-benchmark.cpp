// SPDX-License-Identifier: GPL-3.0-or-later
// Word pictures on the real window, offscreen: one mouse move onto a row and
// the repaint it causes, against djpeg -colors 256 -bmp on the same files in
// the same run; a deal's ten 12 MP photos decoded in advance against one
// after the other; the peak resident memory of showing one 48 MP photo and
// of a deal of ten, with and without the prefetch's memory budget.
//
//   cmake -S . -B build -G Ninja -DQUENDO_BUILD_BENCHMARKS=ON
//   cmake --build build -j2 --target picture-hover-benchmark
//   build/bench/picture-hover-benchmark
//   build/bench/picture-hover-benchmark --deal-only   (the deal's figures alone)
//
// For a 400 x 400 picture, a 4000 x 3000 and an 8000 x 6000 photo dealt to
// row 2 (every other row shows a small picture), the pointer coming from
// row 1:
//   first       nothing decoded in advance (the deal's decoding cancelled)
//   prefetched  once the deal's advance decoding has finished
//   repeat      a move within row 2, whose picture is on show
//   djpeg       the process djpeg -colors 256 -bmp -outfile /dev/null FILE
// Rounds interleave the cases, so that a busy machine slows all alike.
// The deal's ratio is the wall time of a deal on the window until its ten
// pictures are ready, against the serial decode over the cores;
// on a loaded machine the CPU times, and two plain threads as a baseline,
// tell the prefetch's own overhead apart from the machine's.
// Medians of wall time and of CPU time (every thread of the process, and
// djpeg's own) are printed with the ratios and the targets. Sound is off:
// speaking the word at the first move onto a row is not the picture's cost.

#include "BenchSupport.h"
#include "JpegMaker.h"
#include "ScriptedRandom.h"

#include "app/MemoBox.h"
#include "app/Panel.h"
#include "app/Principale.h"
#include "app/QuendoApplication.h"
#include "app/SoundToggle.h"
#include "core/PictureNames.h"
#include "game/Game.h"
#include "core/RegularFile.h"
#include "app/JPEGImage.h"
#include "picture/PictureImage.h"
#include "picture/PicturePrefetch.h"

#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr const char* kSmallWord = "pic-colo.jpg"; // every row but the measured one
constexpr int kSmallSide = 64;
constexpr int kDealRounds = 5;
constexpr int kRepeatsPerRound = 3;

struct Picture {
    std::string label;
    int width;
    int height;
    std::string word;
    int rounds;
};

const std::vector<Picture> kPictures = {{"400x400", 400, 400, "fio-re.jpg", 15},
                                        {"4000x3000", 4000, 3000, "fo-to.jpg", 9},
                                        {"8000x6000", 8000, 6000, "gran-de.jpg", 5}};

void writePhoto(const std::string& path, int width, int height, unsigned seed = 0)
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

std::string dealWord(int index)
{
    return "fo-to" + std::to_string(index) + ".jpg";
}

// The real window on a program folder, sound off, the deal's draws fixed
// and any error box counted instead of shown.
class Window {
public:
    explicit Window(const std::string& programFolder) : window_(programFolder)
    {
        auto random = std::make_unique<ScriptedRandom>(std::vector<int>{});
        random_ = random.get();
        window_.game().setRandomSource(std::move(random));
        window_.resize(738, 465);
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            throw std::runtime_error("the window was not shown");
        QuendoApplication::instance()->setErrorPresenter(
            [this](const QString&, const QString& text) { failure_ = text.toStdString(); });
        QTest::mouseClick(window_.soundToggle(), Qt::LeftButton);
    }

    ~Window() { QuendoApplication::instance()->setErrorPresenter(nullptr); }

    // Deals these words to rows 1 ... 10 by a click on the play panel.
    void deal(const std::vector<std::string>& rowWords)
    {
        const auto& catalogue = window_.catalogueMemo()->lines();
        std::vector<int> draws;
        for (const std::string& word : rowWords)
            draws.push_back(static_cast<int>(std::find(catalogue.begin(), catalogue.end(), word) - catalogue.begin()));
        draws.push_back(0); // the tile shuffle
        random_->prepare(std::move(draws));
        QTest::mouseClick(window_.playPanel(), Qt::LeftButton);
    }

    // One mouse move over a row's rest panel, then a repaint of the picture
    // forced even when nothing changed (it paints whatever else the move
    // left to paint too).
    void hover(int row, QPoint offset = {})
    {
        Panel* rest = window_.restPanel(row);
        QTest::mouseMove(rest, rest->rect().center() + offset);
        window_.picture()->repaint();
        QCoreApplication::processEvents();
        if (!failure_.empty())
            throw std::runtime_error("error box: " + failure_);
    }

    PicturePrefetch& prefetch() { return *window_.picturePrefetch(); }
    const TJPEGImage& picture() const { return *window_.picture(); }

private:
    TPrincipale window_;
    ScriptedRandom* random_ = nullptr;
    std::string failure_;
};

void printCost(const char* label, const char* name, const Cost& cost, const Cost& reference, const char* target)
{
    std::printf("  %-10s %-11s wall %9.2f ms  cpu %9.2f ms   / djpeg: wall %6.3f  cpu %6.3f   %s\n", label, name,
                cost.wallMs, cost.cpuMs, cost.wallMs / reference.wallMs, cost.cpuMs / reference.cpuMs, target);
}

void hoverRounds(Window& window, const std::string& programFolder)
{
    std::map<std::string, std::vector<Cost>> costs;
    const int rounds = std::max_element(kPictures.begin(), kPictures.end(), [](const auto& a, const auto& b) {
                           return a.rounds < b.rounds;
                       })->rounds;
    for (int round = 0; round < rounds; ++round)
        for (const Picture& picture : kPictures) {
            if (round >= picture.rounds)
                continue;
            std::vector<std::string> rows(kRowCount, kSmallWord);
            rows[1] = picture.word;
            window.deal(rows);
            window.prefetch().waitForDone();
            window.hover(1);
            costs[picture.label + "prefetched"].push_back(measure([&] { window.hover(2); }));
            for (int repeat = 1; repeat <= kRepeatsPerRound; ++repeat)
                costs[picture.label + "repeat"].push_back(measure([&] { window.hover(2, QPoint(repeat % 2, 1)); }));

            window.prefetch().cancel();
            window.hover(1);
            costs[picture.label + "first"].push_back(measure([&] { window.hover(2); }));
            if (window.picture().fileName() != picturePath(programFolder, picture.word))
                throw std::logic_error("row 2 does not show " + picture.word);

            const std::string path = picturePath(programFolder, picture.word);
            costs[picture.label + "djpeg"].push_back(measure([&] {
                runProcess({"djpeg", "-colors", "256", "-bmp", "-outfile", "/dev/null", path});
            }));
        }

    std::printf("\nOne mouse move onto a row and its repaint, medians (load average at the end: %s)\n",
                loadAverage().c_str());
    for (const Picture& picture : kPictures) {
        const Cost djpeg = medianCost(costs[picture.label + "djpeg"]);
        const bool small = picture.width * picture.height <= 400 * 400;
        printCost(picture.label.c_str(), "first", medianCost(costs[picture.label + "first"]), djpeg,
                  small ? "(target <= 3 ms; decode <= 1.05 x djpeg)" : "(target: decode <= 1.05 x djpeg)");
        const char* frame = small ? "(target <= 3 ms)" : "(target <= 16 ms)";
        printCost(picture.label.c_str(), "prefetched", medianCost(costs[picture.label + "prefetched"]), djpeg, frame);
        printCost(picture.label.c_str(), "repeat", medianCost(costs[picture.label + "repeat"]), djpeg, frame);
        printCost(picture.label.c_str(), "djpeg", djpeg, djpeg, "");
    }
}

// Ten 12 MP photos: one after the other on this thread; five each on two
// plain threads (dropping their pictures, keeping them, one thread niced as
// the prefetch's are); by the prefetch alone; and a whole deal on the window,
// the target's measure: the ten go to the prefetch as the words are drawn,
// and the deal shows row 1's picture when its decode is done.
void dealRounds(Window& window, const std::string& programFolder)
{
    std::vector<std::string> words;
    std::vector<std::string> paths;
    for (int index = 0; index < kRowCount; ++index) {
        words.push_back(dealWord(index));
        paths.push_back(picturePath(programFolder, words.back()));
    }
    // Decodes every step-th photo from first on; kept holds the pictures,
    // when given, until the measure ends, as the prefetch does.
    const auto decodeEvery = [&](std::size_t first, std::size_t step, std::vector<QImage>* kept) {
        for (std::size_t index = first; index < paths.size(); index += step) {
            QImage picture = decodePicture(readWholeFile(paths[index]), DecodeSettings{});
            if (picture.isNull())
                throw std::logic_error("no picture for " + paths[index]);
            if (kept != nullptr)
                kept->push_back(std::move(picture));
        }
    };
    // What running two decodes at once costs on this machine, with no
    // prefetch machinery: the baselines for the prefetch's CPU time.
    const auto onTwoThreads = [&](bool keep, bool niced) {
        std::vector<QImage> keptHere, keptThere;
        std::thread other([&] {
            if (niced)
                setpriority(PRIO_PROCESS, 0, 10);
            decodeEvery(1, 2, keep ? &keptThere : nullptr);
        });
        decodeEvery(0, 2, keep ? &keptHere : nullptr);
        other.join();
    };
    std::vector<Cost> serial, twoThreads, twoKeeping, twoNiced, prefetch, deal;
    for (int round = 0; round < kDealRounds; ++round) {
        window.prefetch().cancel();
        serial.push_back(measure([&] { decodeEvery(0, 1, nullptr); }));
        twoThreads.push_back(measure([&] { onTwoThreads(false, false); }));
        twoKeeping.push_back(measure([&] { onTwoThreads(true, false); }));
        twoNiced.push_back(measure([&] { onTwoThreads(false, true); }));
        window.prefetch().cancel(); // the last deal's pictures go outside the measure
        prefetch.push_back(measure([&] {
            window.prefetch().start(paths);
            window.prefetch().waitForDone();
        }));
        // The deal shows row 1's photo itself: not one already on show.
        window.deal(std::vector<std::string>(kRowCount, kSmallWord));
        window.prefetch().waitForDone();
        deal.push_back(measure([&] {
            window.deal(words);
            window.prefetch().waitForDone();
        }));
    }
    const int cores = QThread::idealThreadCount();
    const Cost serialCost = medianCost(serial);
    const Cost twoThreadsCost = medianCost(twoThreads);
    const Cost twoKeepingCost = medianCost(twoKeeping);
    const Cost twoNicedCost = medianCost(twoNiced);
    const Cost prefetchCost = medianCost(prefetch);
    const Cost dealCost = medianCost(deal);
    std::printf("\nTen 4000x3000 photos ready, medians of %d (load average at the end: %s; %d cores)\n", kDealRounds,
                loadAverage().c_str(), cores);
    std::printf("  one after the other  wall %8.1f ms  cpu %8.1f ms\n", serialCost.wallMs, serialCost.cpuMs);
    std::printf("  two plain threads    wall %8.1f ms  cpu %8.1f ms\n", twoThreadsCost.wallMs, twoThreadsCost.cpuMs);
    std::printf("  the same, kept       wall %8.1f ms  cpu %8.1f ms\n", twoKeepingCost.wallMs, twoKeepingCost.cpuMs);
    std::printf("  the same, one niced  wall %8.1f ms  cpu %8.1f ms\n", twoNicedCost.wallMs, twoNicedCost.cpuMs);
    std::printf("  prefetch             wall %8.1f ms  cpu %8.1f ms\n", prefetchCost.wallMs, prefetchCost.cpuMs);
    std::printf("  deal on the window   wall %8.1f ms  cpu %8.1f ms\n", dealCost.wallMs, dealCost.cpuMs);
    std::printf("  deal wall / (serial wall / cores)     = %.3f (target <= 1.10); deal cpu / serial cpu     = %.3f\n",
                dealCost.wallMs / (serialCost.wallMs / cores), dealCost.cpuMs / serialCost.cpuMs);
    std::printf("  prefetch wall / (serial wall / cores) = %.3f;                  prefetch cpu / serial cpu = %.3f\n",
                prefetchCost.wallMs / (serialCost.wallMs / cores), prefetchCost.cpuMs / serialCost.cpuMs);
    std::printf("  two threads wall / (serial wall / 2)  = %.3f;                  two threads cpu / serial  = %.3f\n",
                twoThreadsCost.wallMs / (serialCost.wallMs / 2), twoThreadsCost.cpuMs / serialCost.cpuMs);
}

// Run in a process of its own, so that the peak is this step's alone.
// "one": a move onto a row whose 48 MP photo was not decoded in advance.
// "none" and "default": a deal of ten 48 MP photos with no budget and with
// the default one, its advance decoding finished, then a move over every
// row (the pictures not kept are decoded there).
int dealMemory(const std::string& programFolder, const std::string& mode)
{
    Window window(programFolder);
    std::vector<std::string> words;
    for (int index = 0; index < kRowCount; ++index)
        words.push_back(dealWord(index));
    if (mode == "one") {
        window.prefetch().setBudget(0);
        std::vector<std::string> rows(kRowCount, kSmallWord);
        rows[1] = words[0];
        window.deal(rows);
        window.prefetch().waitForDone();
        std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM
        const long before = residentKilobytes();
        window.hover(2);
        std::printf("  one photo shown at the hover: resident before %5ld MB, peak %5ld MB, after %5ld MB\n",
                    before / 1024, statusKilobytes("VmHWM:") / 1024, residentKilobytes() / 1024);
        return 0;
    }
    if (mode == "none")
        window.prefetch().setBudget(std::numeric_limits<std::size_t>::max());
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = residentKilobytes();
    window.deal(words);
    window.prefetch().waitForDone();
    const long dealt = residentKilobytes();
    const long dealPeak = statusKilobytes("VmHWM:");
    for (int row = 1; row <= kRowCount; ++row)
        window.hover(row);
    const std::string budget =
        mode == "none" ? "none" : std::to_string(PicturePrefetch::defaultBudgetBytes >> 20) + " MiB";
    std::printf("  budget %-8s resident before the deal %5ld MB; advance decoding done: %5ld MB, peak %5ld MB;"
                " after a move over every row: %5ld MB, peak %5ld MB\n",
                budget.c_str(), before / 1024, dealt / 1024, dealPeak / 1024, residentKilobytes() / 1024,
                statusKilobytes("VmHWM:") / 1024);
    return 0;
}

std::string makeFolder(const std::filesystem::path& root, const std::string& name)
{
    const std::string folder = (root / name).string() + "/";
    std::filesystem::create_directories(folder + std::string(kPictureFolderName));
    writePhoto(picturePath(folder, kSmallWord), kSmallSide, kSmallSide);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuendoApplication application(argc, argv);
    application.setTitle("Quendo 1.0");
    if (argc == 4 && std::string(argv[1]) == "--deal-memory")
        return dealMemory(argv[2], argv[3]);

    const bool dealOnly = argc == 2 && std::string(argv[1]) == "--deal-only";
    const Cost whole = measure([&] {
        const std::filesystem::path root = std::filesystem::temp_directory_path() / "quendo-picture-hover-benchmark";
        std::filesystem::remove_all(root);
        const std::string hoverFolder = makeFolder(root, "hover");
        for (const Picture& picture : kPictures)
            writePhoto(picturePath(hoverFolder, picture.word), picture.width, picture.height);
        for (int index = 0; index < kRowCount; ++index)
            writePhoto(picturePath(hoverFolder, dealWord(index)), 4000, 3000, static_cast<unsigned>(index) * 3);
        const std::string memoryFolder = makeFolder(root, "memory");
        for (int index = 0; index < kRowCount; ++index)
            std::filesystem::copy_file(picturePath(hoverFolder, kPictures[2].word),
                                       picturePath(memoryFolder, dealWord(index)));
        for (const Picture& picture : kPictures)
            std::printf("%s: %.1f MB file\n", picture.label.c_str(),
                        static_cast<double>(std::filesystem::file_size(picturePath(hoverFolder, picture.word))) / 1e6);
        std::printf("load average at the start: %s\n", loadAverage().c_str());
        std::fflush(stdout);

        {
            Window window(hoverFolder);
            if (!dealOnly)
                hoverRounds(window, hoverFolder);
            dealRounds(window, hoverFolder);
        }
        if (dealOnly) {
            std::filesystem::remove_all(root);
            return;
        }

        std::printf("\nResident memory of 8000x6000 photos (a deal: one file under ten names),"
                    " each in a process of its own\n");
        std::fflush(stdout);
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        for (const char* budget : {"one", "none", "default"}) {
            const std::string command = self + " --deal-memory " + memoryFolder + " " + budget;
            if (std::system(command.c_str()) != 0)
                throw std::runtime_error("the memory run failed");
        }
        std::filesystem::remove_all(root);
    });
    std::printf("\nWhole run: wall %.1f s, cpu %.1f s; load average at the end: %s\n", whole.wallMs / 1e3,
                whole.cpuMs / 1e3, loadAverage().c_str());
    return 0;
}
