// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's pages on a real SQLite record after a few games: the class
// view's cells and sorting, a child's page with its charts, the exports,
// and the practice settings reaching the record.

#include "TestFiles.h"

#include "core/TeacherSettings.h"
#include "records/Csv.h"
#include "records/GameRecording.h"
#include "records/SqliteStore.h"
#include "records/SettingsError.h"
#include "records/StoreError.h"
#include "records/Uuid.h"
#include "words/ChildPageView.h"
#include "words/ClassGridView.h"
#include "words/PracticeTab.h"
#include "words/ProgressTab.h"
#include "words/StoreWorker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QXYSeries>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Timestamps are in milliseconds since the Unix epoch. The fixture's three games for anna_ start
// here and on the two days after, so all of them fall within one week.
constexpr std::int64_t kStart = 1'736'121'600'000; // Monday 2025-01-06
// One day in milliseconds: 24 × 60 × 60 × 1000 = 86,400,000.
constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
// The longest time, in milliseconds, that a QSignalSpy waits for a worker result. If a signal
// never arrives, the assert fails after ten seconds instead of hanging the run.
constexpr int kWait = 10000;

// Splits a key at its first dash into the key and its two syllables. For example, "gat-to" gives
// {"gat-to", "gat", "to"}.
DealtWord dealt(const std::string& key)
{
    const auto dash = key.find('-');
    return {key, key.substr(0, dash), key.substr(dash + 1)};
}

// Each test gets a fresh SQLite record in its own temp folder, holding two children and four won
// games. The tests read that record back through a StoreWorker that opens its own store on the
// same path.
class TeacherPagesTest : public ::testing::Test {
protected:
    // The local store closes at the end of the constructor, so the whole record is on disk before
    // any test opens it again.
    TeacherPagesTest()
    {
        // path_ is already valid here because folder_ is declared before it and members are
        // initialised in declaration order.
        SqliteStore store(path_);
        store.addChild(anna_);
        store.addChild(bruno_);
        // Anna reads gat-to right three times and misses ca-sa (LI on it)
        // in the last; Bruno has met gat-to once and missed it.
        for (int day = 0; day < 3; ++day)
            play(store, anna_, kStart + day * kDay, day == 2);
        // bruno_ plays a single game on the first day, and it holds a miss.
        play(store, bruno_, kStart, true);
    }

    // The clock lambda adds 1000 to the reference-captured parameter `at` before stamping each
    // event, so a game's events are one second apart and strictly increasing. `at` outlives the
    // GameRecording because both end with this call.
    void play(RecordStore& store, const Child& child, std::int64_t at, bool misses)
    {
        GameRecording game(child.id, "lab", [&at] { return at += 1000; });
        // Every game deals the same two words in Italian: gat-to in slot 1 and ca-sa in slot 2.
        std::vector<GameRecordEvent> events = {game.deal({dealt("gat-to"), dealt("ca-sa")}, "it")};
        // A miss drops the syllable "li" as wrong. For anna_ it lands on slot 2 (ca-sa), for
        // bruno_ on slot 1 (gat-to). It always comes before the right drops, so each game still
        // ends won.
        if (misses)
            events.push_back(
                game.drop(child.id == anna_.id ? 2 : 1, child.id == anna_.id ? "ca-sa" : "gat-to", "li", false));
        events.push_back(game.drop(1, "gat-to", "gat", true));
        events.push_back(game.drop(2, "ca-sa", "ca", true));
        events.push_back(game.won());
        // The whole game is appended in one call, deal to win.
        store.append(events);
    }

    // The worker calls this factory to open its own store. The lambda holds a copy of the path,
    // not a reference to the fixture.
    StoreWorker::Opener opener() const
    {
        return [path = path_] { return std::make_unique<SqliteStore>(path); };
    }

    TempFolder folder_;
    std::string path_ = folder_.path() + "progress.sqlite";
    // Fresh UUIDs keep each test's children distinct. The third field is the child's picture key.
    Child anna_{newUuid(), "Anna", "gat-to"};
    Child bruno_{newUuid(), "Bruno", "ca-sa"};
    // fio-re is never dealt, so it stays not met for both children. This order sets the class
    // view's word columns: ca-sa in 2, gat-to in 3, fio-re in 4.
    std::vector<std::string> words_ = {"ca-sa", "gat-to", "fio-re"};
};

} // namespace

TEST_F(TeacherPagesTest, TheClassViewColoursEachChildsWordsAndSortsByAWord)
{
    StoreWorker worker(opener());
    ProgressTab tab(worker, words_);
    QSignalSpy shown(&tab, &ProgressTab::classShown);
    // reload runs on the worker, so the grid is filled only once classShown is emitted.
    tab.reload();
    ASSERT_TRUE(shown.wait(kWait)) << tab.message().toStdString();

    const QTableWidget& grid = *tab.classView();
    ASSERT_EQ(grid.rowCount(), 2);
    // Columns: child, known count, then the words.
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "gat-to");
    const auto cell = [&](int row, int column) { return grid.item(row, column)->background().color(); };
    EXPECT_EQ(grid.item(0, 0)->text(), "Anna");
    // Traced from the games: for anna_, gat-to was right in all three games, so it is Known. ca-sa
    // was missed in the last game, so it is Learning. fio-re was never dealt, so it is NotMet. For
    // bruno_, gat-to was missed in his only game, so it is Learning.
    EXPECT_EQ(cell(0, 2), ClassGridView::colourOf(WordProgress::Learning)); // ca-sa missed last
    EXPECT_EQ(cell(0, 3), ClassGridView::colourOf(WordProgress::Known));
    EXPECT_EQ(cell(0, 4), ClassGridView::colourOf(WordProgress::NotMet));
    EXPECT_EQ(cell(1, 3), ClassGridView::colourOf(WordProgress::Learning));

    // Sorting on gat-to follows the progress in the cells. Ascending puts bruno_'s Learning above
    // anna_'s Known, and descending reverses that.
    tab.classView()->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(grid.item(0, 0)->text(), "Bruno");
    tab.classView()->sortByColumn(3, Qt::DescendingOrder);
    EXPECT_EQ(grid.item(0, 0)->text(), "Anna");

    // The word nobody knows and everyone is learning goes first, then the
    // one a child knows; the one nobody has met tells nothing and goes last.
    tab.orderHardestFirst();
    // The columns are reordered too, so the header indices now show the new order.
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "ca-sa");
    EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), "gat-to");
    EXPECT_EQ(grid.horizontalHeaderItem(4)->text(), "fio-re");
}

TEST_F(TeacherPagesTest, AChildsPageShowsItsFiguresAndChartsAndExportsThem)
{
    StoreWorker worker(opener());
    ProgressTab tab(worker, words_);
    QSignalSpy shown(&tab, &ProgressTab::classShown);
    QSignalSpy page(&tab, &ProgressTab::pageShown);
    tab.reload();
    ASSERT_TRUE(shown.wait(kWait));
    // Row 0 is anna_ while the class view is in its original order.
    tab.showChild(0);
    ASSERT_TRUE(page.wait(kWait)) << tab.message().toStdString();

    const ChildPageView& view = *tab.childPage();
    EXPECT_EQ(view.child().name, "Anna");
    // Traced: 2 words met (gat-to, ca-sa), 1 known (gat-to), 1 still wrong (ca-sa), and 3 games.
    EXPECT_TRUE(view.summary()->text().contains("2 parole incontrate, 1 conosciute, 1 ancora sbagliate; 3 partite"))
        << view.summary()->text().toStdString();
    // ca-sa, with the syllable dropped on it.
    EXPECT_EQ(view.words()->item(0, 4)->text(), "li ×1");
    // Counts the points in the chart's first series. The cast assumes that series is an XY series.
    const auto points = [](QChartView* chart) {
        return static_cast<QXYSeries*>(chart->chart()->series().front())->count();
    };
    // The three games fall in one week, which gives one point here. The rate chart has one point
    // per game.
    EXPECT_EQ(points(view.knownChart()), 1); // one week
    EXPECT_EQ(points(view.rateChart()), 3);  // three games

    const QString pdf = QString::fromStdString(folder_.path() + "Anna.pdf");
    const QString csv = QString::fromStdString(folder_.path() + "Anna.csv");
    const QString classPdf = QString::fromStdString(folder_.path() + "classe.pdf");
    const QString classCsv = QString::fromStdString(folder_.path() + "classe.csv");
    // Each export reports success as a bool. On failure, message() holds the reason, as the last
    // part of this test checks.
    ASSERT_TRUE(tab.exportChildPdf(pdf)) << tab.message().toStdString();
    ASSERT_TRUE(tab.exportChildCsv(csv));
    ASSERT_TRUE(tab.exportClassPdf(classPdf));
    ASSERT_TRUE(tab.exportClassCsv(classCsv));
    // This is a light check of a valid PDF: the header, the end-of-file trailer, and at least one
    // page object.
    for (const QString& path : {pdf, classPdf}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << path.toStdString();
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << path.toStdString();
        EXPECT_TRUE(bytes.contains("/Type /Page")) << path.toStdString();
    }
    QFile file(classCsv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto lines = parseCsv(file.readAll().toStdString());
    // The CSV holds a header plus one line per child, so two children make three lines.
    ASSERT_EQ(lines.size(), 3u);
    // Each child's line is the name, then the progress of each word in column order: ca-sa,
    // gat-to, fio-re.
    EXPECT_EQ(lines[1].fields, (std::vector<std::string>{"Anna", "learning", "known", "not met"}));

    // A folder that is not there: told, and nothing written.
    const QString nowhere = QString::fromStdString(folder_.path() + "missing/Anna.pdf");
    EXPECT_FALSE(tab.exportChildPdf(nowhere));
    EXPECT_TRUE(tab.message().contains("missing/Anna.pdf"));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(TeacherPagesTest, PracticeSettingsReachTheRecordAndTheTeachersSettings)
{
    // The teacher's settings live in a file inside the temp folder, so the test touches no real
    // configuration.
    const QString settingsFile = QString::fromStdString(folder_.path() + "quendo.conf");
    TeacherSettings settings(settingsFile);
    StoreWorker worker(opener());
    PracticeTab tab(worker, settings, words_);
    QSignalSpy done(&tab, &PracticeTab::done);
    tab.reload();
    // reload loads the children and themes on the worker. done marks that they have arrived.
    ASSERT_TRUE(done.wait(kWait)) << tab.message().toStdString();

    // The words to choose from in the order they spell, as a teacher looks for them.
    ASSERT_EQ(tab.themeWords()->count(), 3);
    EXPECT_EQ(tab.themeWords()->item(1)->text(), "fio-re");
    EXPECT_EQ(tab.themeWords()->item(2)->text(), "gat-to");

    // A theme of two words.
    tab.newTheme();
    tab.themeName()->setText("animali");
    tab.themeWords()->item(1)->setCheckState(Qt::Checked);
    tab.themeWords()->item(2)->setCheckState(Qt::Checked);
    // Clearing first makes the wait below catch the save's own done, not the one from the reload.
    done.clear();
    tab.saveTheme();
    ASSERT_TRUE(done.wait(kWait)) << tab.message().toStdString();
    ASSERT_EQ(tab.themes()->count(), 1);

    // Anna practises it, without adaptive deals.
    tab.children()->setCurrentRow(0);
    // Choosing a child loads its themes asynchronously, so the test waits only when they are not
    // there yet.
    if (tab.childThemes()->count() == 0)
        ASSERT_TRUE(done.wait(kWait));
    QTest::mouseClick(tab.byThemes(), Qt::LeftButton);
    EXPECT_TRUE(tab.childThemes()->isEnabled());
    tab.childThemes()->item(0)->setCheckState(Qt::Checked);
    // Adaptive deals start on, as bruno_'s untouched settings show below, so one click turns them
    // off for anna_.
    QTest::mouseClick(tab.adaptive(), Qt::LeftButton);
    done.clear();
    tab.saveChildSettings();
    ASSERT_TRUE(done.wait(kWait)) << tab.message().toStdString();

    SqliteStore store(path_);
    const std::vector<Theme> themes = store.themes();
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].words, (std::vector<std::string>{"fio-re", "gat-to"}));
    const PracticeSettings anna = store.practiceSettings(anna_.id);
    EXPECT_FALSE(anna.allWords);
    EXPECT_FALSE(anna.adaptive);
    EXPECT_EQ(anna.themeIds, std::vector<std::string>{themes[0].id});
    // Only anna_'s settings were saved, so bruno_ keeps adaptive deals.
    EXPECT_TRUE(store.practiceSettings(bruno_.id).adaptive);

    tab.distinctWithoutChild()->setChecked(true);
    // The checkbox writes at once. A second TeacherSettings on the same file reads the new value.
    EXPECT_TRUE(TeacherSettings(settingsFile).distinctWordsWithoutChild());

    // ESCI in a classroom: the game reads the choice at its next start.
    EXPECT_EQ(tab.exitButton()->currentIndex(), 0);
    // Index 0 is the default. Indices 1 and 2 store AsksFirst and Hidden, and each is written as
    // soon as it is chosen.
    tab.exitButton()->setCurrentIndex(1);
    EXPECT_EQ(TeacherSettings(settingsFile).exitButton(), ExitButton::AsksFirst);
    tab.exitButton()->setCurrentIndex(2);
    EXPECT_EQ(TeacherSettings(settingsFile).exitButton(), ExitButton::Hidden);
}

// A record that cannot be opened (a bad records.conf, a server away) is told
// on the page, and the page stays usable.
TEST_F(TeacherPagesTest, ARecordThatCannotBeOpenedIsTold)
{
    // Each case's fail throws the error that a store opener could raise. message is the exact page
    // text expected for it.
    const struct {
        std::function<void()> fail;
        const char* message;
    } cases[] = {
        {[] { throw StoreError(StoreFailure::Unreachable, "the server db.school does not answer"); },
         "Il registro non si può leggere: il server del registro non risponde"},
        {[] {
             // The page text takes the file path and the line number from the error's fields, not
             // from its English explanation.
             throw SettingsError(SettingsFault::Malformed, {"/etc/quendo/records.conf", "3"}, "line 3 is no setting");
         },
         "Il registro non si può leggere: il file delle impostazioni del registro /etc/quendo/records.conf ha un "
         "errore alla riga 3"},
    };
    for (const auto& c : cases) {
        // The opener throws before returning, so the nullptr is never reached, and the worker
        // reports failed.
        StoreWorker worker([&c]() -> std::unique_ptr<RecordStore> {
            c.fail();
            return nullptr;
        });
        ProgressTab tab(worker, words_);
        QSignalSpy failed(&worker, &StoreWorker::failed);
        tab.reload();
        ASSERT_TRUE(failed.wait(kWait));
        EXPECT_EQ(tab.message(), QString::fromUtf8(c.message));
        // A failed open leaves the class view with no rows.
        EXPECT_EQ(tab.classView()->rowCount(), 0);
    }
}
