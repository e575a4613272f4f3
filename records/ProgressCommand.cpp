// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ProgressCommand.h"

#include "core/RegularFile.h"
#include "records/ChildNames.h"
#include "records/ClassList.h"
#include "records/PictureChoice.h"
#include "records/ProgressReport.h"
#include "records/Records.h"
#include "records/StoreError.h"
#include "records/Uuid.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

// Printed whenever --help or -h appears and parsing threw nothing. checkUsage is skipped then, so
// "quendo-progress --help bogus" prints this text instead of an error.
const char* const kProgressHelp = R"(usage: quendo-progress [--database SPEC] COMMAND
       quendo-progress --help

Children and the record of their games in Quendo.

Commands:
  children              lists the children: name, picture and id
  add NAME [--picture WORD]
                        adds a child, known by a shipped picture: WORD is its
                        word ("gatto" or "gat-to"); without it, a picture no
                        other child has
  import FILE.csv       adds a class list: one child a line, the name first,
                        the picture's word second if wanted; a header line,
                        quotes, ";" between fields and blank lines are fine;
                        names already there are skipped and listed
  report NAME [--csv]   games played and won, time played, and per word:
                        the games it came up in, how often the first syllable
                        dropped on it was right, the wrong syllables dropped
  export                every event as CSV (RFC 4180); a deal gives a line
                        per row
  forget NAME           removes the child and every record of the child's
                        games, without asking, and says what went
  status                where the record is, the children, and the events
                        waiting on this machine for the school's server

NAME is a child's name (letter case aside) or the start of its id, as
"children" shows it; a name two children share is refused with both listed.

--database SPEC picks the record:
  FILE                  an SQLite file
  postgresql            the school's server, from quendo/records.conf in
                        $XDG_CONFIG_HOME (~/.config), else in $XDG_CONFIG_DIRS
                        (/etc/xdg)
  postgresql:FILE       the server a settings file names
Without it, the server when a records.conf is found, else the file
$XDG_DATA_HOME/quendo/progress.sqlite (~/.local/share/quendo/...).

Exit status: 0 done, 1 failed (the reason on one line), 2 a wrong command line.
)";

namespace {

// Kept apart from Exception so runProgressCommand can answer a wrong command line with exit
// kProgressUsage and a pointer to --help.
class UsageError : public Exception {
public:
    using Exception::Exception;
};

// A limit of 1 MiB handed to readRegularFile. A bigger file comes back as EFBIG and is reported as
// larger than a class list.
constexpr std::size_t kLargestClassList = 1 << 20;

struct CommandLine {
    std::string command;
    std::vector<std::string> operands;
    std::optional<std::string> database;
    std::optional<std::string> picture;
    bool csv = false;
    bool help = false;
};

// Options may come anywhere. The first word that is not an option becomes the command and the rest
// become operands. After "--", every argument is an operand, even one starting with a dash, such
// as a name like "-Ann". A lone "-" counts as a word because only longer dash words are taken as
// options.
CommandLine parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // Takes "--database=x" or "--database x". In the second form the next argument is used as
        // the value even if it starts with a dash. "--database=" gives an empty value rather than
        // an error.
        const auto value = [&](const std::string& option) {
            if (a.size() > option.size() && a.compare(0, option.size() + 1, option + "=") == 0)
                return a.substr(option.size() + 1);
            if (i + 1 >= arguments.size())
                throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        // Matching the option exactly or with "=" after it means "--databases" is not taken for
        // --database and ends as an unknown option.
        const auto is = [&](const std::string& option) { return a == option || a.rfind(option + "=", 0) == 0; };
        if (a == "--help" || a == "-h")
            line.help = true;
        else if (is("--database"))
            line.database = value("--database");
        else if (is("--picture"))
            line.picture = value("--picture");
        else if (a == "--csv")
            line.csv = true;
        else if (a == "--")
            for (++i; i < arguments.size(); ++i)
                line.operands.push_back(arguments[i]);
        else if (a.size() > 1 && a[0] == '-')
            throw UsageError("unknown option " + a);
        else if (line.command.empty())
            line.command = a;
        else
            line.operands.push_back(a);
    }
    return line;
}

// A wrong command line is told before the record is opened.
void checkUsage(const CommandLine& line)
{
    // Each command with the exact number of operands it needs, and the wording used when the count
    // is wrong.
    const struct {
        const char* command;
        std::size_t operands;
        const char* takes;
    } commands[] = {
        {"children", 0, "no name"}, {"add", 1, "one name (quote a name with spaces)"},
        {"import", 1, "one file"},  {"report", 1, "one name"},
        {"export", 0, "no name"},   {"forget", 1, "one name"},
        {"status", 0, "no name"},
    };
    const std::string& c = line.command;
    if (c.empty())
        throw UsageError("no command given");
    const auto known = std::find_if(std::begin(commands), std::end(commands),
                                    [&](const auto& command) { return c == command.command; });
    if (known == std::end(commands))
        throw UsageError("unknown command \"" + c + "\"");
    // An unquoted "add Ann Lee" arrives as two operands, so it is refused here with the hint to
    // quote the name.
    if (line.operands.size() != known->operands)
        throw UsageError(c + " takes " + known->takes);
    // --picture and --csv are refused with any other command rather than silently ignored.
    if (line.picture && c != "add")
        throw UsageError("--picture goes with add");
    if (line.csv && c != "report")
        throw UsageError("--csv goes with report");
}

class Progress {
public:
    // The constructor already opens the record, from --database when given or from the configured
    // store. This is why checkUsage has to run before a Progress is built.
    Progress(const CommandLine& line, const ProgressContext& context, std::ostream& out)
        : line_(line), context_(context), out_(out),
          records_(line.database ? storeFromSpec(*line.database, context.environment)
                                 : configuredStore(context.environment))
    {
    }

    // The final else serves only status, because checkUsage has already limited the command to the
    // seven names of its table.
    void run()
    {
        const std::string& c = line_.command;
        if (c == "children")
            listChildren();
        else if (c == "add")
            add();
        else if (c == "import")
            import();
        else if (c == "report")
            report();
        else if (c == "export")
            exportEvents();
        else if (c == "forget")
            forget();
        else
            status();
    }

private:
    RecordStore& store() { return records_.store(); }

    void listChildren()
    {
        for (const Child& child : store().children())
            out_ << child.name << '\t' << child.picture << '\t' << child.id << '\n';
    }

    // With no word typed, the picture fewest existing children have is chosen. A typed word must
    // name a shipped picture by key or spelling, or the add fails.
    std::string pictureFor(const std::string& typed, const std::vector<Child>& children)
    {
        if (typed.empty()) {
            const std::string free = freePicture(context_.shippedPictures, children);
            if (free.empty())
                throw Exception("No shipped pictures were found to know the child by");
            return free;
        }
        if (const auto key = shippedPictureNamed(context_.shippedPictures, typed))
            return *key;
        throw Exception("No shipped picture is called \"" + typed + "\"");
    }

    void add()
    {
        // A non-empty fault is the reason the name is unusable, and nothing is stored.
        const CleanName clean = cleanChildName(line_.operands[0]);
        if (!clean.fault.empty())
            throw Exception("Cannot add \"" + line_.operands[0] + "\": " + clean.fault);
        std::vector<Child> children = store().children();
        // Names are compared with sameChildName, so a clash is found before any picture is chosen
        // or anything is written.
        for (const Child& child : children)
            if (sameChildName(child.name, clean.name))
                throw Exception("A child called " + child.name + " is there already (" + child.picture + ")");
        // The current children are passed so freePicture can avoid pictures already taken.
        const Child child{newUuid(), clean.name, pictureFor(line_.picture.value_or(""), children)};
        store().addChild(child);
        out_ << "Added " << child.name << " (" << child.picture << ")\n";
    }

    void import()
    {
        const std::string& path = line_.operands[0];
        const RegularFileContent file = readRegularFile(path, kLargestClassList);
        if (file.error)
            throw Exception(
                "Cannot read " + path + ": "
                + (file.error == EFBIG ? std::string("larger than a class list") : std::strerror(file.error)));
        ClassList list;
        try {
            // The reader's errors are prefixed with the file's path, so the one-line failure says
            // which file was at fault.
            list = readClassList(std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
        } catch (const Exception& e) {
            throw Exception(path + ": " + e.what());
        }
        std::vector<Child> children = store().children();
        std::vector<std::string> added;
        std::vector<std::string> skipped;
        // Lines the reader rejected are listed first, ahead of entries skipped below.
        for (const ClassListSkip& skip : list.skipped)
            skipped.push_back("line " + std::to_string(skip.line) + ", \"" + skip.text + "\": " + skip.reason);
        // Each child added is appended to children. So a name repeated later in the same list is
        // skipped as already a child, and freePicture spreads pictures across the new children
        // too.
        for (const ClassListEntry& entry : list.entries) {
            const auto there = std::find_if(children.begin(), children.end(),
                                            [&](const Child& c) { return sameChildName(c.name, entry.name); });
            if (there != children.end()) {
                skipped.push_back("line " + std::to_string(entry.line) + ", " + entry.name + ": already a child");
                continue;
            }
            std::string picture;
            // A bad picture word skips only that entry; the import goes on with the next line.
            try {
                picture = pictureFor(entry.picture, children);
            } catch (const Exception& e) {
                skipped.push_back("line " + std::to_string(entry.line) + ", " + entry.name + ": " + e.what());
                continue;
            }
            const Child child{newUuid(), entry.name, picture};
            // Children added before a store failure stay added. They are listed before the error
            // is rethrown, so the teacher knows who is already in and can fix the list.
            try {
                store().addChild(child);
            } catch (const StoreError&) {
                // The record stopped taking children half-way: say who is in.
                out_ << "Added " << added.size() << (added.size() == 1 ? " child" : " children") << " from " << path
                     << " before the failure\n";
                for (const std::string& a : added)
                    out_ << "  added   " << a << '\n';
                throw;
            }
            children.push_back(child);
            added.push_back(child.name + " (" + child.picture + ")");
        }
        out_ << "Added " << added.size() << (added.size() == 1 ? " child" : " children") << ", skipped "
             << skipped.size() << " from " << path << '\n';
        for (const std::string& a : added)
            out_ << "  added   " << a << '\n';
        for (const std::string& s : skipped)
            out_ << "  skipped " << s << '\n';
    }

    // Refuses both no match and several matches. With several, each is listed with its picture and
    // id, so the id can be given instead.
    Child oneChild(const std::string& text)
    {
        const std::vector<Child> found = childrenNamed(store().children(), text);
        if (found.empty())
            throw Exception("No child called \"" + text + "\"; \"quendo-progress children\" lists them");
        if (found.size() > 1) {
            std::string list;
            for (const Child& c : found)
                list += (list.empty() ? "" : ", ") + c.name + " (" + c.picture + ", " + c.id + ")";
            throw Exception("\"" + text + "\" names " + std::to_string(found.size()) + " children: " + list
                            + "; give the id instead");
        }
        return found.front();
    }

    void report()
    {
        const Child child = oneChild(line_.operands[0]);
        const ChildReport figures = store().report(child.id);
        out_ << (line_.csv ? reportCsv(figures) : reportText(child, figures));
    }

    void exportEvents()
    {
        // An event whose child is no longer listed gets an empty name, because operator[] inserts
        // one.
        std::map<std::string, std::string> names;
        for (const Child& child : store().children())
            names[child.id] = child.name;
        out_ << exportCsvHeader();
        // Events are written as forEachEvent hands them over, without collecting them first.
        store().forEachEvent(
            [&](const GameRecordEvent& event) { out_ << exportCsvLines(event, names[event.childId]); });
    }

    void forget()
    {
        const Child child = oneChild(line_.operands[0]);
        // found is false when the child, looked up by oneChild just before, was already gone when
        // the removal ran.
        const ForgetResult removed = store().forgetChild(child.id);
        if (!removed.found)
            throw Exception(child.name + " was removed meanwhile");
        out_ << "Forgot " << child.name << " (" << child.picture << "): " << removed.games
             << (removed.games == 1 ? " game, " : " games, ") << removed.events
             << (removed.events == 1 ? " event" : " events") << " removed\n";
    }

    void status()
    {
        out_ << "Record: " << store().description() << '\n';
        out_ << "Children: " << store().children().size() << '\n';
        // The count of waiting events is shown only when the record is the school's server.
        if (records_.usesServer())
            out_ << "Events waiting on this machine for the server: " << records_.eventsWaiting() << '\n';
    }

    const CommandLine& line_;
    const ProgressContext& context_;
    std::ostream& out_;
    Records records_;
};

} // namespace

// Returns kProgressOk, kProgressUsage or kProgressFailed. Every message goes to err on one line
// prefixed "quendo-progress: ". UsageError is caught ahead of the general handler, so a wrong
// command line keeps its own exit status.
int runProgressCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                       const ProgressContext& context)
{
    try {
        const CommandLine line = parse(arguments);
        if (line.help) {
            out << kProgressHelp;
            return kProgressOk;
        }
        checkUsage(line);
        Progress(line, context, out).run();
        // Output is flushed before the success status is returned.
        out.flush();
        return kProgressOk;
    } catch (const UsageError& e) {
        err << "quendo-progress: " << e.what() << "; see quendo-progress --help\n";
        return kProgressUsage;
    } catch (const std::exception& e) {
        err << "quendo-progress: " << e.what() << '\n';
        return kProgressFailed;
    }
}
