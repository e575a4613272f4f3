// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/PicturesCommandLine.h"

#include "core/Text.h"
#include "programs/pictures/FailureText.h"

namespace {

// check and add say whether the check and add commands accept this option.
struct Option {
    const char* name;
    bool check;
    bool add;
};

// The options and the commands that take them; bmp takes none.
constexpr Option kOptions[] = {
    {"--folder", true, true},
    {"--language", true, true},
    {"--all", true, false},
    {"--replace", false, true},
};

// "help" only as the command: after it, it may be a word to add.
bool isHelp(const std::string& argument)
{
    return argument == "--help" || argument == "-h";
}

const Option* optionNamed(const std::string& argument)
{
    for (const Option& option : kOptions)
        if (argument == option.name)
            return &option;
    return nullptr;
}

bool takes(const Option& option, PicturesCommand command)
{
    // Check reads the check flag and Add reads the add flag. Bmp and help take no option.
    return command == PicturesCommand::Check ? option.check : command == PicturesCommand::Add && option.add;
}

QString shown(const std::string& argument)
{
    return FailureText::quoted(displayText(argument));
}

} // namespace

ParsedCommandLine PicturesCommandLine::parse(const std::vector<std::string>& args)
{
    // An empty value with a message marks a refusal. The message always ends with the pointer to
    // the help.
    const auto wrong = [](const QString& what) {
        return ParsedCommandLine{std::nullopt, tr("%1. Per l'aiuto: quendo-pictures --help").arg(what)};
    };
    // "help" counts only as the first argument. --help or -h anywhere wins before anything else is
    // checked, even after an unknown command, so "add foto.jpg -h" shows the help.
    if (!args.empty() && args.front() == "help")
        return {PicturesArguments{}, {}};
    for (const std::string& argument : args)
        if (isHelp(argument))
            return {PicturesArguments{}, {}};
    if (args.empty())
        return wrong(tr("manca il comando: check, add o bmp"));

    PicturesArguments parsed;
    const std::string& command = args.front();
    if (command == "check")
        parsed.command = PicturesCommand::Check;
    else if (command == "add")
        parsed.command = PicturesCommand::Add;
    else if (command == "bmp")
        parsed.command = PicturesCommand::Bmp;
    else
        return wrong(tr("comando sconosciuto %1: i comandi sono check, add e bmp").arg(shown(command)));

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& argument = args[i];
        const Option* option = optionNamed(argument);
        // Any unknown argument starting with "--" is refused, so it can never be an operand. Other
        // arguments, including single-dash ones other than -h, become operands.
        if (option == nullptr && argument.starts_with("--"))
            return wrong(tr("opzione sconosciuta %1").arg(shown(argument)));
        if (option == nullptr) {
            parsed.operands.push_back(argument);
            continue;
        }
        // An option is refused when the command does not take it, for example --replace after
        // check.
        if (!takes(*option, parsed.command))
            return wrong(tr("il comando %1 non ha l'opzione %2").arg(displayText(command), displayText(argument)));
        const std::string name = option->name;
        if (name == "--all" || name == "--replace") {
            // The two flags may each be given once. A second one is refused rather than ignored.
            bool& flag = name == "--all" ? parsed.all : parsed.replace;
            if (flag)
                return wrong(tr("l'opzione %1 è scritta due volte").arg(displayText(argument)));
            flag = true;
            continue;
        }
        // The value is consumed by ++i, so it is never read as an option. For example, "--folder
        // --all" sets the folder to "--all".
        if (i + 1 >= args.size())
            return wrong(name == "--folder"
                             ? tr("dopo --folder manca la cartella")
                             : tr("dopo --language manca la lingua: %1").arg(QString::fromUtf8(languageCodeList())));
        const std::string& value = args[++i];
        if (name == "--folder") {
            if (parsed.folder)
                return wrong(tr("l'opzione %1 è scritta due volte").arg(displayText(argument)));
            parsed.folder = value;
        } else {
            if (parsed.language)
                return wrong(tr("l'opzione %1 è scritta due volte").arg(displayText(argument)));
            // An unknown code leaves the language empty, which is refused next with the list of
            // codes.
            parsed.language = languageOfCode(value);
            if (!parsed.language)
                return wrong(tr("lingua sconosciuta %1: le lingue sono %2")
                                 .arg(shown(value), QString::fromUtf8(languageCodeList())));
        }
    }

    // Operand counts are checked only after every option has been read. Check takes at most one,
    // and add and bmp take exactly two.
    const std::size_t count = parsed.operands.size();
    switch (parsed.command) {
    case PicturesCommand::Check:
        if (count > 1)
            return wrong(tr("check vuole al più una cartella: %1 è di troppo").arg(shown(parsed.operands[1])));
        break;
    case PicturesCommand::Add:
        if (count == 0)
            return wrong(tr("add vuole una foto e una parola"));
        if (count == 1)
            return wrong(tr("manca la parola dopo la foto %1").arg(shown(parsed.operands[0])));
        if (count > 2)
            return wrong(tr("add vuole una foto e una parola: %1 è di troppo (una parola con spazi va tra "
                            "virgolette)")
                             .arg(shown(parsed.operands[2])));
        break;
    case PicturesCommand::Bmp:
        if (count != 2)
            return wrong(tr("bmp vuole un file JPEG e il file BMP da scrivere"));
        break;
    case PicturesCommand::Help:
        break;
    }
    // A value with an empty message is success.
    return {std::move(parsed), {}};
}
