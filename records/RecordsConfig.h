// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the record is kept. By default an SQLite file in the user's data
// folder; a school's administrator names a PostgreSQL server instead in a
// settings file, records.conf:
//
//     [postgresql]
//     host = db.scuola.lan
//     port = 5432
//     dbname = quendo
//     user = quendo_lab
//     passfile = /etc/quendo/pgpass
//
// The file is looked for as quendo/records.conf in $XDG_CONFIG_HOME (else
// ~/.config), then in each folder of $XDG_CONFIG_DIRS (else /etc/xdg); the
// first one found is used whole. host, dbname and user are required; port,
// passfile, sslmode and connect_timeout may be given. A password is never
// written there: libpq reads it from its password file (~/.pgpass, the
// passfile key or PGPASSFILE).

#include "records/PostgresConnection.h"

#include <optional>
#include <string>

struct StoreChoice {
    enum class Kind {
        Sqlite,
        Postgres
    };
    Kind kind = Kind::Sqlite;
    // Kind::Sqlite: the record file.
    std::string sqlitePath;
    // Kind::Postgres: the connection, the settings file it came from, and
    // the spool that keeps events while the server is away.
    ConnectionParameters server;
    std::string settingsFile;
    std::string spoolPath;
};

// The variables the choice depends on; nullptr stands for an unset one.
struct RecordsEnvironment {
    const char* xdgDataHome = nullptr;
    const char* xdgConfigHome = nullptr;
    const char* xdgConfigDirs = nullptr;
    const char* home = nullptr;

    static RecordsEnvironment fromProcess();
};

// $XDG_DATA_HOME/quendo (else ~/.local/share/quendo); empty without an
// absolute HOME either.
std::string recordFolder(const RecordsEnvironment& environment);

// The first records.conf found, if any.
std::optional<std::string> findServerSettings(const RecordsEnvironment& environment);

// Reads a settings file. Throws SettingsError naming the file and the fault:
// a file that cannot be read, a missing key, an unknown key, and a password
// written into it.
ConnectionParameters readServerSettings(const std::string& path);

// The configured store: the server of the settings file found, else the
// SQLite file in the record folder. Throws SettingsError for a bad settings
// file, so a typo in it is never taken silently for a local record.
StoreChoice configuredStore(const RecordsEnvironment& environment);

// The store a --database option names:
//   postgresql          the settings file found as above (an error if none)
//   postgresql:FILE     that settings file
//   anything else       an SQLite file at that path
StoreChoice storeFromSpec(const std::string& spec, const RecordsEnvironment& environment);
