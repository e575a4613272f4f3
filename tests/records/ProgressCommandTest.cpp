// SPDX-License-Identifier: GPL-3.0-or-later
// quendo-progress as an administrator and a teacher use it, run in-process
// over both stores.

#include "RecordsTestSupport.h"

#include "records/GameRecording.h"
#include "records/ProgressCommand.h"
#include "records/Records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace {

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

class ProgressCommand : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        stores_ = std::make_unique<TestStores>(GetParam());
        context_.shippedPictures = {"gat-to", "ca-sa", "a-pe"};
    }

    Outcome run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--database", stores_->databaseSpec()});
        std::ostringstream out, err;
        Outcome r;
        r.status = runProgressCommand(arguments, out, err, context_);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    std::unique_ptr<TestStores> stores_;
    ProgressContext context_;
};

} // namespace

// A child added by hand gets a picture no one has; its game is reported
// word by word, in text and CSV; forgetting it says what went.
TEST_P(ProgressCommand, AddsReportsAndForgetsAChild)
{
    // Anna is added with no --picture, so the command picks one for her; these expectations depend
    // on context_ shipping exactly the three pictures set in SetUp.
    EXPECT_EQ(run({"add", "Anna"}).out, "Added Anna (a-pe)\n");
    // The picture is asked for as "gatto" and matches the shipped "gat-to", so a name given
    // without its hyphen is accepted.
    EXPECT_EQ(run({"add", "Bruno", "--picture", "gatto"}).out, "Added Bruno (gat-to)\n");
    // Carla gets ca-sa, the only shipped picture that Anna and Bruno have not taken.
    EXPECT_EQ(run({"add", "Carla"}).out, "Added Carla (ca-sa)\n");
    // The spaces around the name and its lower case do not make a new child: the refusal names the
    // stored spelling and picture.
    const Outcome again = run({"add", " anna "});
    EXPECT_EQ(again.status, kProgressFailed);
    EXPECT_EQ(again.err, "quendo-progress: A child called Anna is there already (a-pe)\n");
    EXPECT_EQ(run({"add", "Dino", "--picture", "drago"}).err,
              "quendo-progress: No shipped picture is called \"drago\"\n");

    auto store = stores_->open();
    const Child anna = store->children().front();
    // Each call to the clock adds 65,000 ms. The deal is stamped 65,000 (00:01:05 in the export)
    // and the sixth event, won, is stamped 390,000. That gives 325,000 ms, the "5 min 25 s" the
    // report shows.
    GameRecording game(anna.id, "lab", [now = std::int64_t{0}]() mutable { return now += 65'000; });
    const std::vector<DealtWord> words = {{"ca-sa", "ca", "sa"}, {"gat-to", "gat", "to"}};
    // On row 1, ca-sa is missed twice with GAT and then dropped right, so it is not right first
    // time. On row 2, gat-to is right on its first drop.
    store->append({game.deal(words, "it"), game.drop(1, "ca-sa", "GAT", false), game.drop(1, "ca-sa", "GAT", false),
                   game.drop(1, "ca-sa", "CA", true), game.drop(2, "gat-to", "GAT", true), game.won()});

    // The name is looked up without regard to case.
    const Outcome report = run({"report", "ANNA"});
    EXPECT_EQ(report.status, kProgressOk) << report.err;
    // GAT (2) counts the two wrong drops on ca-sa, and its 0 under "right first time" follows from
    // the first drop being wrong.
    EXPECT_EQ(report.out,
              "Anna (a-pe): 1 game, 1 won, 5 min 25 s played\n"
              "\n"
              "word    games  right first time  wrong syllables dropped\n"
              "ca-sa       1                 0  GAT (2)\n"
              "gat-to      1                 1\n");
    // The CSV form ends each record with CRLF and writes the wrong syllables as "GAT 2" without
    // parentheses.
    EXPECT_EQ(run({"report", "Anna", "--csv"}).out,
              "word,games,right_first_time,wrong_syllables\r\n"
              "ca-sa,1,0,GAT 2\r\n"
              "gat-to,1,1,\r\n");
    const Outcome exported = run({"export"});
    // The header is cut at '\n', so its expected text keeps the trailing '\r' of the CRLF.
    EXPECT_EQ(exported.out.substr(0, exported.out.find('\n')),
              "event,child,child_name,machine,time_utc,kind,game,row,word,syllable,rest,right,ms_since_deal,"
              "duration_ms,language\r");
    // The deal appears in the export with a line for row 2 holding gat-to, its syllables and the
    // language. Its time is the clock's first tick.
    EXPECT_NE(
        exported.out.find(",Anna,lab,1970-01-01T00:01:05.000Z,deal," + game.gameId() + ",2,gat-to,gat,to,,,,it\r\n"),
        std::string::npos)
        << exported.out;
    // The first drop comes one tick after the deal, so ms_since_deal is 65000, and its right field
    // reads "no".
    EXPECT_NE(exported.out.find(",drop," + game.gameId() + ",1,ca-sa,GAT,,no,65000,,\r\n"), std::string::npos);

    // The six events counted are the deal, four drops and won, all appended above for Anna's one
    // game.
    EXPECT_EQ(run({"forget", "Anna"}).out, "Forgot Anna (a-pe): 1 game, 6 events removed\n");
    EXPECT_EQ(run({"children"}).out.find("Anna"), std::string::npos);
    EXPECT_EQ(run({"report", "Anna"}).status, kProgressFailed);
}

// A class list from a spreadsheet: byte order mark, ";" between fields, a
// header, quotes, a blank line, Windows-1252 letters, a name twice and one
// already there; what was added and skipped is listed.
TEST_P(ProgressCommand, ImportsAClassListAndSaysWhatItSkipped)
{
    // Luca is already a child before the import, so the list's line for him must be skipped.
    run({"add", "Luca"});
    const std::string list =
        stores_->folder().write("classe.csv",
                                "\xEF\xBB\xBFNome;Immagine\r\n\"Zo\xC3\xAB\";casa\r\n\r\nLuca;\r\nNicol\xF2;\r\n"
                                "\"De Rossi; Marta\";a-pe\r\nzo\xC3\xAB;\r\nPiero;drago\r\n");
    const Outcome r = run({"import", list});
    EXPECT_EQ(r.status, kProgressOk) << r.err;
    // The skips are listed with the duplicate inside the list first, then the existing child, then
    // the bad picture, which is not line order.
    EXPECT_EQ(r.out,
              "Added 3 children, skipped 3 from " + list
                  + "\n"
                    "  added   Zo\xC3\xAB (ca-sa)\n"
                    "  added   Nicol\xC3\xB2 (gat-to)\n"
                    "  added   De Rossi; Marta (a-pe)\n"
                    "  skipped line 7, \"zo\xC3\xAB\": already on line 2 of the list\n"
                    "  skipped line 4, Luca: already a child\n"
                    "  skipped line 8, Piero: No shipped picture is called \"drago\"\n");
    // An unclosed quote fails the whole import, and the message names the file and the line.
    EXPECT_EQ(run({"import", stores_->folder().write("bad.csv", "Anna\n\"Bruno\n")}).err,
              "quendo-progress: " + stores_->folder().path() + "bad.csv: Line 2: a quote is never closed\n");
}

// Two children of one name: the command names neither, lists both, and
// takes the id instead.
TEST_P(ProgressCommand, ANameTwoChildrenShareIsRefusedWithBothListed)
{
    auto store = stores_->open();
    const Child first{"11111111-0000-4000-8000-000000000001", "Sofia", "ca-sa"};
    const Child second{"22222222-0000-4000-8000-000000000002", "Sofia", "gat-to"};
    store->addChild(first);
    store->addChild(second);
    const Outcome r = run({"forget", "sofia"});
    EXPECT_EQ(r.status, kProgressFailed);
    EXPECT_EQ(r.err,
              "quendo-progress: \"sofia\" names 2 children: Sofia (ca-sa, " + first.id + "), Sofia (gat-to, "
                  + second.id + "); give the id instead\n");
    // The first eight characters of the second id are enough to pick that child out.
    EXPECT_EQ(run({"forget", "22222222"}).out, "Forgot Sofia (gat-to): 0 games, 0 events removed\n");
}

INSTANTIATE_TEST_SUITE_P(Stores, ProgressCommand, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         [](const auto& info) { return storeKindName(info.param); });

// A wrong command line says in one line what was wrong and where help is.
TEST(ProgressCommandLine, UsageErrorsSayWhatWasWrongInOneLine)
{
    TempFolder folder;
    const std::string db = folder.path() + "r.sqlite";
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "no command given"},
        {{"--database", db, "play"}, "unknown command \"play\""},
        {{"--database", db, "report"}, "report takes one name"},
        {{"--database", db, "add", "A", "B"}, "add takes one name (quote a name with spaces)"},
        {{"--database", db, "children", "--csv"}, "--csv goes with report"},
        {{"--database"}, "--database needs a value"},
        {{"--database", db, "--verbose", "children"}, "unknown option --verbose"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        // An empty ProgressContext is passed in; each case fails on its arguments before a store
        // is needed.
        EXPECT_EQ(runProgressCommand(c.arguments, out, err, {}), kProgressUsage);
        EXPECT_EQ(err.str(), std::string("quendo-progress: ") + c.message + "; see quendo-progress --help\n");
    }
    std::ostringstream out, err;
    EXPECT_EQ(runProgressCommand({"--help"}, out, err, {}), kProgressOk);
    EXPECT_EQ(out.str(), kProgressHelp);
    struct stat info {};
    // The SQLite path named by the cases must still be absent, so neither a usage error nor --help
    // created the file.
    EXPECT_NE(stat(db.c_str(), &info), 0) << "a wrong command line made the record";
}
