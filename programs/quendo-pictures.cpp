// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-pictures: checks Quendo's picture folders with the game's own
// code, adds a teacher's own word pictures, and writes the BMP the picture
// control builds for a picture. It speaks the user's language.

#include "core/Exceptions.h"
#include "core/FilePath.h"
#include "core/PictureNames.h"
#include "core/ProgramFolder.h"
#include "core/RegularFile.h"
#include "core/Text.h"
#include "core/UserLanguage.h"
#include "core/WordLanguage.h"
#include "core/WordSpelling.h"
#include "curate/CatalogueCheck.h"
#include "curate/WordPictureAdding.h"
#include "game/PersonalFolder.h"
#include "picture/DecodeSettings.h"
#include "picture/JpegDecoder.h"
#include "programs/pictures/CheckReport.h"
#include "programs/pictures/Console.h"
#include "programs/pictures/FailureText.h"
#include "programs/pictures/PicturesCommandLine.h"
#include "programs/pictures/PicturesHelp.h"
#include "programs/pictures/PicturesTranslation.h"

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The program's three exit codes, as the help states them. 0 means done.
constexpr int exitOk = 0;
// 1 means a check found problems, or a picture or BMP was refused.
constexpr int exitRefused = 1;
// 2 means a wrong command line, or a folder that is neither kind of program folder.
constexpr int exitUsage = 2;

// The three commands, grouped so that their messages share one translation context. Each command
// prints its own messages and returns an exit code.
class Pictures {
    Q_DECLARE_TR_FUNCTIONS(Pictures)

public:
    static int check(const PicturesArguments& arguments, const QLocale& locale);
    static int add(const PicturesArguments& arguments);
    static int writeBmp(const std::string& file, const std::string& out);
};

// Without --language, the words are Italian.
WordLanguage languageOf(const PicturesArguments& arguments)
{
    return arguments.language.value_or(WordLanguage::Italian);
}

std::string personalFolderFor(const PicturesArguments& arguments)
{
    // --folder replaces the language's personal folder. add treats an empty result as a personal
    // folder that cannot be found.
    return arguments.folder ? *arguments.folder : personalPictureFolder(languageOf(arguments));
}

// The program folder for DIR, absolute with symlinks resolved as the game's
// own is, ending with "/"; empty when DIR is neither kind of folder.
std::string programFolderFor(const std::string& dir, WordLanguage language)
{
    // Each filesystem call takes this error_code instead of throwing. A failed test reads as
    // false, and the next case is then tried.
    std::error_code error;
    const fs::path given(dir);
    const std::string pictures = pictureFolderNameOf(language);
    // First case: DIR contains the language's pictures folder, so DIR itself is the program
    // folder.
    if (fs::is_directory(given / pictures, error))
        return fs::canonical(given, error).string() + "/";
    // Second case: DIR is the pictures folder. A path written with a trailing "/" normalises to
    // one with no filename, so its parent is taken. For example, ".../X/" becomes ".../X", whose
    // filename can then match.
    const fs::path absolute = fs::absolute(given, error).lexically_normal();
    const fs::path folder = absolute.has_filename() ? absolute : absolute.parent_path();
    if (folder.filename() == pictures && fs::is_directory(folder, error))
        return fs::canonical(folder.parent_path(), error).string() + "/";
    return {};
}

int Pictures::check(const PicturesArguments& arguments, const QLocale& locale)
{
    // With no operand, the program's own folder is checked.
    const std::string dir = arguments.operands.empty() ? programFolder() : arguments.operands[0];
    const WordLanguage language = languageOf(arguments);
    const std::string program = programFolderFor(dir, language);
    if (program.empty()) {
        printProblem(tr("%1 non è la cartella del programma e non è una cartella \"%2\"")
                         .arg(displayText(dir), QString::fromStdString(pictureFolderNameOf(language))));
        // A folder of neither kind is a usage error (2), not a failed check.
        return exitUsage;
    }
    const std::string personal = personalFolderFor(arguments);
    const CatalogueReport report = checkCatalogue(program, personal, language);
    const CheckedFolders folders{pictureFolderOf(program, language), personal};
    // --all prints the full table. Otherwise the summary is printed, which is also given the
    // user's language's locale.
    if (arguments.all)
        CheckReport::printTable(report, folders);
    else
        CheckReport::printSummary(report, folders, locale);
    // The exit code is 1 when the report is not all good, even though the report itself printed
    // normally.
    return report.allGood() ? exitOk : exitRefused;
}

int Pictures::add(const PicturesArguments& arguments)
{
    // The personal folder is resolved before anything else, so a missing HOME is reported before
    // the word or the photo is looked at.
    const std::string folder = personalFolderFor(arguments);
    if (folder.empty()) {
        printProblem(tr("non trovo la tua cartella perché HOME non è impostata: scrivi --folder CARTELLA"));
        return exitUsage;
    }
    // Reads operands[1] as the word, and operands[0] below as the photo. The word is checked
    // first, so a bad word is refused whatever the photo holds.
    const std::string word(typedWord(arguments.operands[1]));
    if (const std::optional<WordProblem> problem = wordProblem(word)) {
        printProblem(FailureText::ofWord(word, *problem));
        return exitRefused;
    }
    try {
        const AddedWordPicture added =
            addWordPicture(arguments.operands[0], word, folder,
                           arguments.replace ? ExistingFile::Replace : ExistingFile::Refuse, languageOf(arguments));
        printLine(displayText(added.name));
        printLine(tr("Aggiunta %1").arg(displayText(added.path)));
        // Each name listed here was removed because it was the same word divided differently.
        for (const std::string& old : added.replaced)
            printLine(tr("Tolta %1: era la stessa parola divisa in un altro modo").arg(displayText(old)));
        std::error_code error;
        // The game's own picture is only looked for when writing to the default personal folder. A
        // failed existence test counts as absent.
        if (!arguments.folder
            && fs::exists(joinPath(pictureFolderOf(programFolder(), languageOf(arguments)), added.name), error))
            printLine(tr("Prende il posto dell'immagine del gioco per questa parola."));
    } catch (const EFileExists& error) {
        // This handler comes before the general one so that an existing file gets the --replace
        // hint.
        printProblem(tr("%1. Con --replace la nuova immagine la sostituisce.").arg(FailureText::of(error)));
        return exitRefused;
    } catch (const std::exception& error) {
        printProblem(tr("immagine non aggiunta: %1.").arg(FailureText::of(error)));
        return exitRefused;
    }
    return exitOk;
}

int Pictures::writeBmp(const std::string& file, const std::string& out)
{
    try {
        const QByteArray jpeg = readWholeFile(file);
        // An empty file is refused with its own message, before the decoder sees it.
        if (jpeg.isEmpty()) {
            printProblem(tr("%1 è vuoto: il gioco non mostra nessuna immagine").arg(displayText(file)));
            return exitRefused;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
        const std::vector<std::uint8_t> bmp =
            decodeJpegToBmp({bytes, static_cast<std::size_t>(jpeg.size())}, DecodeSettings{});
        // trunc overwrites any existing output. Closing before the stream is tested makes a failed
        // final write count as well.
        std::ofstream output(out, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
        output.close();
        if (!output) {
            printProblem(tr("non riesco a scrivere %1").arg(displayText(out)));
            return exitRefused;
        }
    } catch (const Exception& error) {
        // Only Exception is caught here. The message names the input file, not the output.
        printProblem(tr("%1: %2").arg(displayText(file), FailureText::of(error)));
        return exitRefused;
    }
    return exitOk;
}

} // namespace

int main(int argc, char** argv)
{
    // The image readers' plugins and the translations are found through the
    // application; no display is needed.
    QCoreApplication application(argc, argv);
    // The user's language comes from the system's UI languages. Both the translation and the
    // locale then follow that one language.
    const QLocale system = QLocale::system();
    const WordLanguage language = userLanguageOf(system.uiLanguages());
    // The unique_ptr lives until main returns, so the installed translator outlives every tr()
    // call.
    const std::unique_ptr<QTranslator> translation = picturesTranslation(language);
    if (translation)
        QCoreApplication::installTranslator(translation.get());
    // The locale comes from the chosen language's code rather than the system locale, so the check
    // summary matches the translated texts.
    const QLocale locale(QString::fromUtf8(languageCode(language)));

    // argv[0] is left out; the parser sees only the arguments.
    const ParsedCommandLine parsed = PicturesCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.arguments) {
        printProblem(parsed.problem);
        return exitUsage;
    }
    const PicturesArguments& arguments = *parsed.arguments;
    switch (arguments.command) {
    case PicturesCommand::Help:
        // --help goes to stdout with a final newline and exits 0. Problems go through printProblem
        // instead.
        std::fputs((PicturesHelp::text() + QLatin1Char('\n')).toUtf8().constData(), stdout);
        return exitOk;
    case PicturesCommand::Check:
        return Pictures::check(arguments, locale);
    case PicturesCommand::Add:
        return Pictures::add(arguments);
    case PicturesCommand::Bmp:
        // operands[0] is the JPEG and operands[1] the output, read without a bounds check.
        return Pictures::writeBmp(arguments.operands[0], arguments.operands[1]);
    }
    // Reached only for a command value outside the enum's four.
    return exitUsage;
}
