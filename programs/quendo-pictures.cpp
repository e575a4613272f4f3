// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-pictures: checks Quendo's picture folders with the game's own
// code, adds a teacher's own word pictures, and writes the BMP the picture
// control builds for a picture.

#include "curate/CatalogueCheck.h"
#include "curate/WordPictureAdding.h"
#include "core/Exceptions.h"
#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/ProgramFolder.h"
#include "core/WordLanguage.h"
#include "game/PersonalFolder.h"
#include "picture/DecodeSettings.h"
#include "core/RegularFile.h"
#include "picture/JpegDecoder.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int exitOk = 0;
constexpr int exitPictureFails = 1;
constexpr int exitUsage = 2;

const char* const helpText = R"(usage: quendo-pictures check [DIR] [--folder PERSONAL] [--language CODE]
       quendo-pictures add PICTURE WORD [--folder PERSONAL] [--replace] [--language CODE]
       quendo-pictures bmp FILE OUT
       quendo-pictures --help

Quendo deals its words from two picture folders: "immagini" in its program
folder, then your own, $XDG_DATA_HOME/quendo/immagini (or
~/.local/share/quendo/immagini). A picture of your own replaces the game's
picture of the same name.

--language CODE chooses the words of one language: it (Italian, the
default), en (English), fr (French), de (German) or es (Spanish). Italian
words live in "immagini"; the others in "immagini-en", "immagini-fr",
"immagini-de" and "immagini-es" beside it, in the program folder and in
$XDG_DATA_HOME/quendo alike.

check [DIR] Lists both picture folders as Quendo reads them, each in the game's
            order (the order the file system gives). DIR is the program folder,
            the folder that holds "immagini" (such as build/quendo), or the
            folder "immagini" itself; without DIR, the folder of this program.
            --folder PERSONAL checks that folder in place of your own.
            For each name: its folder, first syllable and rest, whether the
            game deals it or leaves it out and why (a row that could never be
            completed: no hyphen, or ".jpg" again after the hyphen), or whether
            a picture of your own replaces it; and whether its picture decodes:
            its size, or the exact message the game would show.
            Exit status 0 when every name is dealt (or replaced) and every
            dealt picture decodes; 1 when any name is left out, any dealt
            picture fails or is empty (the game would show none), or there is
            no word to deal.

add PICTURE WORD
            Makes a word picture from a photo or drawing (JPEG, PNG, BMP, GIF,
            WebP, ...): turned upright as the camera recorded, padded to a
            square on white, 400 x 400, baseline JPEG. It goes into your own
            picture folder, created when missing, or into --folder PERSONAL.
            Its name is WORD in small letters split after the first syllable
            by the language's rules: "gatto" gives gat-to.jpg, "tre" gives
            tre-.jpg, "Zucker" with --language de gives zu-cker.jpg. Write the
            hyphen yourself to choose the split ("pa-ura"). Prints the name
            chosen. English, French, German and Spanish words are split with
            the hyphenation patterns of the packages hyphen-en-us, hyphen-fr,
            hyphen-de and hyphen-es.
            Refuses, writing nothing, an unreadable picture, an empty word, a
            word with "/" or control characters or starting with "." or "-",
            and a name that already exists unless --replace is given.
            The game sees the new word at its next start.
            Exit status 0 when the picture was added, 1 when refused.

bmp FILE OUT
            Writes to OUT the BMP file that the picture control builds for the
            JPEG file FILE with the board's settings (256 colours, two-pass
            quantizer, Floyd-Steinberg dithering, accurate integer IDCT).
            Exit status 0 on success, 1 when FILE cannot be read or decoded.

Exit status 2 for a wrong command line.
)";

int usage()
{
    std::fputs(helpText, stderr);
    return exitUsage;
}

// The words of a command line after the command, options taken out.
struct Arguments {
    std::vector<std::string> operands;
    std::optional<std::string> folder;
    std::optional<WordLanguage> language;
    bool replace = false;
    bool valid = true;
};

Arguments parseArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--folder" && i + 1 < argc && !arguments.folder)
            arguments.folder = argv[++i];
        else if (argument == "--replace" && !arguments.replace)
            arguments.replace = true;
        else if (argument == "--language" && i + 1 < argc && !arguments.language) {
            arguments.language = languageOfCode(argv[++i]);
            if (!arguments.language) {
                std::fprintf(stderr, "quendo-pictures: unknown language %s: give one of %s\n", argv[i],
                             std::string(languageCodeList()).c_str());
                arguments.valid = false;
            }
        } else if (argument.starts_with("--"))
            arguments.valid = false;
        else
            arguments.operands.push_back(argument);
    }
    return arguments;
}

// The program folder for DIR, absolute with symlinks resolved as the game's
// own is, ending with "/"; empty when DIR is neither kind of folder.
std::string programFolderFor(const std::string& dir, WordLanguage language)
{
    std::error_code error;
    const fs::path given(dir);
    const std::string pictures = pictureFolderNameOf(language);
    if (fs::is_directory(given / pictures, error))
        return fs::canonical(given, error).string() + "/";
    const fs::path absolute = fs::absolute(given, error).lexically_normal();
    const fs::path folder = absolute.has_filename() ? absolute : absolute.parent_path();
    if (folder.filename() == pictures && fs::is_directory(folder, error))
        return fs::canonical(folder.parent_path(), error).string() + "/";
    return {};
}

WordLanguage languageOf(const Arguments& arguments)
{
    return arguments.language.value_or(WordLanguage::Italian);
}

std::string personalFolderFor(const Arguments& arguments)
{
    return arguments.folder ? *arguments.folder : personalPictureFolder(languageOf(arguments));
}

const char* folderLabel(PictureSource folder)
{
    return folder == PictureSource::PersonalFolder ? "personal" : "program";
}

std::string statusText(const CatalogueEntry& entry)
{
    switch (entry.status) {
    case WordStatus::Dealt:
        return "dealt";
    case WordStatus::Replaced:
        return "replaced by the personal picture";
    case WordStatus::LeftOut:
        return "LEFT OUT: " + entry.leftOutBecause;
    }
    return {};
}

std::string pictureText(const CatalogueEntry& entry)
{
    switch (entry.outcome) {
    case PictureOutcome::Shown:
        return std::to_string(entry.size.width()) + " x " + std::to_string(entry.size.height());
    case PictureOutcome::Empty:
        return "EMPTY FILE: the game shows no picture";
    case PictureOutcome::Fails:
        return "FAILS: " + entry.message;
    }
    return {};
}

void describeFolder(const char* label, const std::string& folder, const std::vector<CatalogueEntry>& entries,
                    PictureSource source)
{
    if (folder.empty()) {
        std::printf("%s folder: none (HOME is not set)\n", label);
        return;
    }
    std::size_t count = 0;
    for (const CatalogueEntry& entry : entries)
        count += entry.folder == source ? 1 : 0;
    std::error_code error;
    if (count == 0 && !fs::is_directory(folder, error))
        std::printf("%s folder: %s (missing)\n", label, folder.c_str());
    else
        std::printf("%s folder: %s: %zu pictures\n", label, folder.c_str(), count);
}

int check(int argc, char** argv, const Arguments& arguments)
{
    if (!arguments.valid || arguments.replace || arguments.operands.size() > 1)
        return usage();
    // The image readers' plugins are found through the application; no
    // display is needed.
    QCoreApplication application(argc, argv);
    const std::string dir = arguments.operands.empty() ? programFolder() : arguments.operands[0];
    const WordLanguage language = languageOf(arguments);
    const std::string program = programFolderFor(dir, language);
    if (program.empty()) {
        std::fprintf(stderr, "quendo-pictures: %s is not a program folder and not a folder named %s\n", dir.c_str(),
                     pictureFolderNameOf(language).c_str());
        return exitUsage;
    }
    const std::string personal = personalFolderFor(arguments);

    const CatalogueReport report = checkCatalogue(program, personal, language);
    describeFolder("Program", pictureFolderOf(program, language), report.entries, PictureSource::ProgramFolder);
    describeFolder("Personal", personal, report.entries, PictureSource::PersonalFolder);
    std::printf("#\tfolder\tname\tfirst syllable\trest\tin the game\tpicture\n");
    int number = 0;
    for (const CatalogueEntry& entry : report.entries)
        std::printf("%d\t%s\t%s\t%s\t%s\t%s\t%s\n", ++number, folderLabel(entry.folder), entry.name.c_str(),
                    entry.firstSyllable.c_str(), entry.rest.c_str(), statusText(entry).c_str(),
                    pictureText(entry).c_str());
    std::printf("Words dealt: %d. Names left out: %d. Dealt pictures that fail: %d.\n", report.dealt, report.leftOut,
                report.failing);
    if (report.dealt == 0)
        std::printf("No words to deal: the game cannot deal a game.\n");
    if (report.leftOut > 0)
        std::printf("Rename each name left out as first syllable, hyphen, rest, \".jpg\" (such as gat-to.jpg).\n");
    return report.allGood() ? exitOk : exitPictureFails;
}

int add(int argc, char** argv, const Arguments& arguments)
{
    if (!arguments.valid || arguments.operands.size() != 2)
        return usage();
    // The image readers' plugins are found through the application; no
    // display is needed.
    QCoreApplication application(argc, argv);
    const std::string folder = personalFolderFor(arguments);
    if (folder.empty()) {
        std::fprintf(stderr, "quendo-pictures: no personal folder, as HOME is not set: give --folder DIR\n");
        return exitUsage;
    }
    try {
        const AddedWordPicture added =
            addWordPicture(arguments.operands[0], arguments.operands[1], folder,
                           arguments.replace ? ExistingFile::Replace : ExistingFile::Refuse, languageOf(arguments));
        std::printf("%s\n", added.name.c_str());
        std::printf("Added %s\n", added.path.c_str());
        std::error_code error;
        if (!arguments.folder
            && fs::exists(joinPath(pictureFolderOf(programFolder(), languageOf(arguments)), added.name), error))
            std::printf("It replaces Quendo's own picture of this word.\n");
    } catch (const EFileExists& error) {
        std::fprintf(stderr, "quendo-pictures: %s: give --replace to replace it\n", error.what());
        return exitPictureFails;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quendo-pictures: %s\n", error.what());
        return exitPictureFails;
    }
    return exitOk;
}

int writeBmp(const std::string& file, const std::string& out)
{
    try {
        const QByteArray jpeg = readWholeFile(file);
        if (jpeg.isEmpty()) {
            std::fprintf(stderr, "quendo-pictures: %s is empty: the game shows no picture\n", file.c_str());
            return exitPictureFails;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
        const std::vector<std::uint8_t> bmp =
            decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, DecodeSettings{});
        std::ofstream output(out, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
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
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(helpText, stdout);
        return exitOk;
    }
    if (command == "check")
        return check(argc, argv, parseArguments(argc, argv));
    if (command == "add")
        return add(argc, argv, parseArguments(argc, argv));
    if (command == "bmp" && argc == 4)
        return writeBmp(argv[2], argv[3]);
    return usage();
}
