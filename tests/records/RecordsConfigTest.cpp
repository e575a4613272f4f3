// SPDX-License-Identifier: GPL-3.0-or-later
// Where the record is: the settings file a school's administrator writes,
// where it is looked for, and what it may hold.

#include "TestFiles.h"
#include "core/Exceptions.h"
#include "records/RecordsConfig.h"
#include "records/SettingsError.h"

#include <gtest/gtest.h>

namespace {

std::string messageOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(RecordsConfig, ASettingsFileNamesTheServer)
{
    TempFolder folder;
    const std::string path = folder.write("records.conf",
                                          "# the lab\n[postgresql]\nhost = db.scuola.lan\nport = 5433\n"
                                          "dbname = quendo\nuser = lab\npassfile = /etc/quendo/pgpass\n");
    const ConnectionParameters expected = {{"host", "db.scuola.lan"},
                                           {"port", "5433"},
                                           {"dbname", "quendo"},
                                           {"user", "lab"},
                                           {"passfile", "/etc/quendo/pgpass"}};
    EXPECT_EQ(readServerSettings(path), expected);
}

// A password in the file is refused and sent to the password file; a typo
// in a key, a missing key, a line that is no setting and a name libpq would
// read as a connection string are told, naming the file, with the kind and
// details a window words them by.
TEST(RecordsConfig, FaultsInTheSettingsAreToldNotGuessed)
{
    TempFolder folder;
    const std::string base = "[postgresql]\nhost = h\ndbname = d\nuser = u\n";
    const struct {
        std::string text;
        const char* fault;
        SettingsFault kind;
        std::vector<std::string> details; // after the path
    } cases[] = {
        {base + "password = secret\n",
         "a password does not belong in this file; put it in the password file",
         SettingsFault::Password,
         {}},
        {base + "hots = h2\n", "unknown key \"hots\"", SettingsFault::UnknownKey, {"hots"}},
        {base + "dbname = host=evil\n",
         "the dbname \"host=evil\" holds \"=\"",
         SettingsFault::EqualsInName,
         {"host=evil"}},
        {"host = h\n[postgresql]\n",
         "\"host\" stands outside the [postgresql] section",
         SettingsFault::OutsideSection,
         {"host"}},
        {base + "port 5433\n", "cannot be read at line 5", SettingsFault::Malformed, {"5"}},
        {"[postgresql]\nhost = h\ndbname = d\n", "lack \"user\"", SettingsFault::MissingKey, {"user"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string path = folder.write("records.conf", c.text);
        try {
            readServerSettings(path);
            ADD_FAILURE() << "taken";
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
            EXPECT_NE(message.find(path), std::string::npos) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << "the password was repeated: " << message;
            EXPECT_EQ(e.fault(), c.kind);
            std::vector<std::string> details = {path};
            details.insert(details.end(), c.details.begin(), c.details.end());
            EXPECT_EQ(e.details(), details);
        }
    }
    const std::string lacking = folder.write("lacking.conf", "[postgresql]\nhost = h\ndbname = d\n");
    EXPECT_EQ(messageOf([&] { readServerSettings(lacking); }), "The record settings " + lacking + " lack \"user\"");
    EXPECT_EQ(messageOf([&] { readServerSettings(folder.path() + "none.conf"); }),
              "Cannot read the record settings " + folder.path() + "none.conf");
    try {
        readServerSettings(folder.path() + "none.conf");
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.fault(), SettingsFault::Unreadable);
        EXPECT_EQ(e.details(), std::vector<std::string>{folder.path() + "none.conf"});
    }
}

// The user's own file wins over the system's; then the system folders in
// order; relative entries are passed over. With none, the SQLite file in
// the data folder.
TEST(RecordsConfig, TheUsersSettingsComeFirstThenTheSystemsThenTheLocalFile)
{
    TempFolder folder;
    const std::string settings = "[postgresql]\nhost = h\ndbname = d\nuser = u\n";
    const std::string user = folder.makeFolder("user");
    const std::string first = folder.makeFolder("etc1");
    const std::string second = folder.makeFolder("etc2");
    const std::string dirs = "relative:" + first + ":" + second;
    RecordsEnvironment environment;
    environment.xdgConfigHome = user.c_str();
    environment.xdgConfigDirs = dirs.c_str();
    const std::string data = folder.path() + "data";
    environment.xdgDataHome = data.c_str();

    StoreChoice choice = configuredStore(environment);
    EXPECT_EQ(choice.kind, StoreChoice::Kind::Sqlite);
    EXPECT_EQ(choice.sqlitePath, data + "/quendo/progress.sqlite");

    folder.write("etc2/quendo/records.conf", settings);
    EXPECT_EQ(findServerSettings(environment), second + "/quendo/records.conf");
    folder.write("etc1/quendo/records.conf", settings);
    EXPECT_EQ(findServerSettings(environment), first + "/quendo/records.conf");
    folder.write("user/quendo/records.conf", settings);
    choice = configuredStore(environment);
    EXPECT_EQ(choice.kind, StoreChoice::Kind::Postgres);
    EXPECT_EQ(choice.settingsFile, user + "/quendo/records.conf");
    EXPECT_EQ(choice.spoolPath, data + "/quendo/spool.sqlite");

    // A broken settings file is an error, never a silent local record.
    folder.write("user/quendo/records.conf", "[postgresql]\npassword = x\n");
    EXPECT_THROW(configuredStore(environment), Exception);
}

TEST(RecordsConfig, DatabaseOptionPicksAFileOrTheServer)
{
    TempFolder folder;
    RecordsEnvironment environment;
    const std::string home = folder.path() + "home";
    environment.home = home.c_str();
    EXPECT_EQ(storeFromSpec("/tmp/x.sqlite", environment).sqlitePath, "/tmp/x.sqlite");
    EXPECT_EQ(configuredStore(environment).sqlitePath, home + "/.local/share/quendo/progress.sqlite");
    EXPECT_NE(messageOf([&] { storeFromSpec("postgresql", environment); }).find("No record settings found"),
              std::string::npos);
    const std::string path = folder.write("school.conf", "[postgresql]\nhost = h\ndbname = d\nuser = u\n");
    const StoreChoice server = storeFromSpec("postgresql:" + path, environment);
    EXPECT_EQ(server.kind, StoreChoice::Kind::Postgres);
    EXPECT_EQ(server.settingsFile, path);
}
