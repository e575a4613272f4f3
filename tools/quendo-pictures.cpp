// quendo-pictures: checks a picture folder for Quendo with the game's own
// code, and writes the BMP the picture control builds for a picture.

#include "core/Exceptions.h"
#include "app/CatalogueCheck.h"
#include "picture/DecodeSettings.h"
#include "picture/FileBytes.h"
#include "picture/JpegDecoder.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Exit statuses: 0 when everything worked, 1 when a picture fails or OUT cannot be written, and 2
// for a wrong command line; check also returns 2 when DIR is neither kind of folder.
constexpr int exitOk = 0;
constexpr int exitPictureFails = 1;
constexpr int exitUsage = 2;

// A raw string keeps the layout as written. It goes to stdout when help is asked for and to stderr
// through usage.
const char* const helpText = R"(usage: quendo-pictures check DIR
       quendo-pictures bmp FILE OUT
       quendo-pictures --help

check DIR   Lists the word catalogue that Quendo would build from the picture
            folder, in the game's order (the order the file system gives, as
            the game reads it). DIR is a program folder, the folder that holds
            "immagini" (such as build/quendo), or the folder "immagini" itself.
            For each entry: its name, first syllable and rest, whether its row
            can be completed by dropping the first syllable, and whether its
            picture decodes: its size, or the exact message the game would show.
            Paths in messages are as the game forms them when installed in DIR.
            Exit status 0 when every picture decodes, 1 when any picture fails
            or is empty (the game would show none) or the catalogue is empty.

bmp FILE OUT
            Writes to OUT the BMP file that the picture control builds for the
            JPEG file FILE with the board's settings (256 colours, two-pass
            quantizer, Floyd-Steinberg dithering, accurate integer IDCT).
            Exit status 0 on success, 1 when FILE cannot be read or decoded.

Exit status 2 for a wrong command line.
)";

// Returns the wrong-command-line status so that main can return usage() directly.
int usage()
{
    std::fputs(helpText, stderr);
    return exitUsage;
}

// The program folder for DIR, absolute with symlinks resolved as the game's
// own is, ending with "/"; empty when DIR is neither kind of folder.
std::string programFolderFor(const std::string& dir)
{
    // A single error_code is passed to every filesystem call below, so none of them throws.
    std::error_code error;
    const fs::path given(dir);
    // First case: DIR holds "immagini", so DIR is the program folder. For example, "build/quendo"
    // becomes "/abs/build/quendo/", with canonical resolving symlinks.
    if (fs::is_directory(given / "immagini", error))
        return fs::canonical(given, error).string() + "/";
    // Second case: DIR is "immagini" itself. A trailing slash survives lexically_normal and leaves
    // an empty filename, so "a/immagini/" falls back to parent_path "a/immagini" before the name
    // test.
    const fs::path absolute = fs::absolute(given, error).lexically_normal();
    const fs::path folder = absolute.has_filename() ? absolute : absolute.parent_path();
    // "immagini" is recognised by its last component only, and the program folder is its parent.
    if (folder.filename() == "immagini" && fs::is_directory(folder, error))
        return fs::canonical(folder.parent_path(), error).string() + "/";
    // The empty string is the signal check tests for.
    return {};
}

const char* yesNo(bool value)
{
    // The capitals make a row that cannot be completed stand out in the tab-separated listing.
    return value ? "yes" : "NO";
}

int check(int argc, char** argv, const std::string& dir)
{
    const std::string programFolder = programFolderFor(dir);
    if (programFolder.empty()) {
        std::fprintf(stderr, "quendo-pictures: %s is not a program folder and not a folder named immagini\n",
                     dir.c_str());
        return exitUsage;
    }
    // The picture control is a widget; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created only after QT_QPA_PLATFORM is settled, because the platform is chosen when
    // QApplication is constructed. It has to exist while checkCatalogue builds the picture
    // control.
    QApplication application(argc, argv);

    const std::vector<CatalogueEntry> entries = checkCatalogue(programFolder);
    std::printf("Catalogue of %simmagini: %zu entries\n", programFolder.c_str(), entries.size());
    std::printf("#\tname\tfirst syllable\trest\trow can be completed\tpicture\n");
    // Counts only Empty and Fails entries. Shown entries never add to it.
    int failures = 0;
    int number = 0;
    for (const CatalogueEntry& entry : entries) {
        // The pre-increment numbers entries from 1.
        std::printf("%d\t%s\t%s\t%s\t%s\t", ++number, entry.name.c_str(), entry.firstSyllable.c_str(),
                    entry.rest.c_str(), yesNo(entry.rowCanBeCompleted));
        switch (entry.outcome) {
        case PictureOutcome::Shown:
            std::printf("%d x %d\n", entry.size.width(), entry.size.height());
            break;
        case PictureOutcome::Empty:
            std::printf("EMPTY FILE: the game shows no picture\n");
            ++failures;
            break;
        case PictureOutcome::Fails:
            std::printf("FAILS: %s\n", entry.message.c_str());
            ++failures;
            break;
        }
    }
    // Checked after the header line, so "0 entries" still prints. An empty catalogue fails even
    // though failures is 0.
    if (entries.empty()) {
        std::printf("No pictures: the game cannot deal a game.\n");
        return exitPictureFails;
    }
    std::printf("%d of %zu pictures fail.\n", failures, entries.size());
    return failures == 0 ? exitOk : exitPictureFails;
}

int writeBmp(const std::string& file, const std::string& out)
{
    try {
        // Read or decode errors raised as Exception leave through the catch below with their
        // message and status 1.
        const QByteArray jpeg = readWholeFile(file);
        // An empty file is rejected before decoding, as the game would show no picture.
        if (jpeg.isEmpty()) {
            std::fprintf(stderr, "quendo-pictures: %s is empty: the game shows no picture\n", file.c_str());
            return exitPictureFails;
        }
        // The byte view borrows jpeg's storage, which stays alive until the end of the try block
        // and so covers the decode.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
        const std::vector<std::uint8_t> bmp =
            decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, DecodeSettings{});
        // trunc replaces any existing OUT rather than writing over part of it.
        std::ofstream output(out, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
        // Closing before the test makes a failure while flushing the last bytes set the stream
        // state too. If OUT could not be opened, write does nothing and the test also catches it.
        output.close();
        if (!output) {
            std::fprintf(stderr, "quendo-pictures: cannot write %s\n", out.c_str());
            return exitPictureFails;
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "quendo-pictures: %s\n", error.what());
        return exitPictureFails;
    }
    return exitOk;
}

} // namespace

int main(int argc, char** argv)
{
    // The argc guard avoids reading a missing argv[1]. An empty command falls through to usage.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(helpText, stdout);
        return exitOk;
    }
    // Argument counts must match exactly, so extra arguments also give the usage status.
    if (command == "check" && argc == 3)
        return check(argc, argv, argv[2]);
    if (command == "bmp" && argc == 4)
        return writeBmp(argv[2], argv[3]);
    return usage();
}
