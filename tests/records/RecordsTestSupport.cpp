// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsTestSupport.h"

#include "records/PostgresStore.h"
#include "records/SqliteConnection.h"
#include "records/SqliteStore.h"
#include "records/Uuid.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <map>

std::string storeKindName(StoreKind kind)
{
    // These names become the suffixes of the parameterized test names.
    return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

std::optional<std::string> testServer()
{
    const char* server = std::getenv("QUENDO_TEST_POSTGRES");
    // An empty variable counts as unset, so the PostgreSQL cases skip.
    if (!server || !*server)
        return std::nullopt;
    return std::string(server);
}

namespace {

std::map<std::string, std::string> parsedConnection(const std::string& conninfo)
{
    std::map<std::string, std::string> values;
    char* error = nullptr;
    // Parsing uses libpq's own rules, so any connection string libpq accepts can be split into
    // keywords here.
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    if (!options) {
        const std::string message = error ? error : "out of memory";
        // The error text from libpq is freed before the throw; only the copy in message is used.
        PQfreemem(error);
        throw StoreError(StoreFailure::Refused, "QUENDO_TEST_POSTGRES: " + message);
    }
    // libpq ends the option array with a null keyword. Options with no value or an empty value are
    // left out of the map.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && *o->val)
            values[o->keyword] = o->val;
    PQconninfoFree(options);
    return values;
}

} // namespace

TestDatabase::TestDatabase()
    : server_(testServer().value()), name_("quendo_t_" + newUuid().substr(0, 8) + newUuid().substr(24))
{
    // The admin connection passes the whole server connection string as dbname.
    PostgresConnection admin({{"dbname", server_}});
    admin.execute("CREATE DATABASE " + name_);
}

TestDatabase::~TestDatabase()
{
    try {
        PostgresConnection admin({{"dbname", server_}});
        // FORCE ends sessions still connected to the database, so a store the test left open does
        // not stop the drop.
        admin.execute("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const StoreError&) {
        // A server stopped by the test leaves its database behind; the
        // server is thrown away with it.
    }
}

ConnectionParameters TestDatabase::parameters() const
{
    // The server's connection string comes first and the test database's name after it, under the
    // same key.
    return {{"dbname", server_}, {"dbname", name_}};
}

void TestDatabase::writeSettings(const std::string& path) const
{
    const auto values = parsedConnection(server_);
    std::ofstream out(path);
    out << "# The records test's own database\n[postgresql]\n";
    // Only host, port and user are copied from the server string. The settings reader refuses a
    // password line, so any password must come from elsewhere.
    for (const char* key : {"host", "port", "user"})
        if (values.count(key))
            out << key << " = " << values.at(key) << "\n";
    out << "dbname = " << name_ << "\n";
}

TestStores::TestStores(StoreKind kind) : kind_(kind)
{
    if (kind_ == StoreKind::Postgres) {
        database_ = std::make_unique<TestDatabase>();
        // Only PostgreSQL needs a settings file; SQLite is named by its path in databaseSpec.
        database_->writeSettings(folder_.path() + "records.conf");
    }
}

StoreChoice TestStores::choice() const
{
    RecordsEnvironment environment;
    const std::string data = folder_.path() + "data";
    // environment keeps a raw pointer to data, which lives until storeFromSpec returns.
    environment.xdgDataHome = data.c_str();
    return storeFromSpec(databaseSpec(), environment);
}

std::string TestStores::databaseSpec() const
{
    if (kind_ == StoreKind::Postgres)
        return "postgresql:" + folder_.path() + "records.conf";
    return folder_.path() + "progress.sqlite";
}

std::unique_ptr<RecordStore> TestStores::open() const
{
    // open() connects with the database's parameters directly rather than through the records.conf
    // that databaseSpec names.
    if (kind_ == StoreKind::Postgres)
        return std::make_unique<PostgresStore>(database_->parameters(), "test database");
    return std::make_unique<SqliteStore>(folder_.path() + "progress.sqlite");
}

std::unique_ptr<SqlConnection> TestStores::connect() const
{
    if (kind_ == StoreKind::Postgres)
        return std::make_unique<PostgresConnection>(database_->parameters());
    // The file is created if missing, so a test can lay out a schema before any store opens it.
    return std::make_unique<SqliteConnection>(folder_.path() + "progress.sqlite", SqliteOpen::CreateIfMissing);
}

Child testChild(const std::string& name, const std::string& picture)
{
    // Each call makes a new id, so two children of one name are still different children.
    return {newUuid(), name, picture};
}
