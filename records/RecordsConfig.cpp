// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordsConfig.h"

#include "core/Exceptions.h"
#include "core/FilePath.h"
#include "records/SettingsError.h"

#include <ini.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>
#include <sys/stat.h>

namespace {

constexpr std::string_view kSettingsName = "/quendo/records.conf";
constexpr std::string_view kSection = "postgresql";
constexpr std::array<std::string_view, 3> kRequiredKeys = {"host", "dbname", "user"};
constexpr std::array<std::string_view, 4> kOptionalKeys = {"port", "passfile", "sslmode", "connect_timeout"};

// A null pointer stands for an unset variable; only a leading '/' counts as absolute.
bool isAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

// A lone "/" is kept: "/home/a//" becomes "/home/a", while "/" stays "/". Callers then append
// names that start with '/'.
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// stat follows symlinks, and only a regular file counts, so a folder named records.conf is passed
// over.
bool isFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

template <std::size_t N> bool isOneOf(const std::string& key, const std::array<std::string_view, N>& keys)
{
    for (std::string_view k : keys)
        if (key == k)
            return true;
    return false;
}

// Gathers entries across ini_parse callbacks; once a fault is found, later entries are ignored.
struct Parsed {
    ConnectionParameters parameters;
    // The first fault met: its kind, its details but the path, and its text.
    std::optional<SettingsFault> fault;
    std::vector<std::string> details;
    std::string text;

    void found(SettingsFault kind, std::vector<std::string> what, std::string english)
    {
        fault = kind;
        details = std::move(what);
        text = std::move(english);
    }
};

// The handler for inih's ini_parse. It always returns 1, which inih takes as success, so content
// faults come back through Parsed rather than as an error line number.
int takeEntry(void* user, const char* section, const char* name, const char* value)
{
    auto& parsed = *static_cast<Parsed*>(user);
    if (parsed.fault)
        return 1;
    const std::string key = name;
    // Entries before any section header arrive with an empty section and land here too.
    if (std::string_view(section) != kSection) {
        parsed.found(SettingsFault::OutsideSection, {key}, "\"" + key + "\" stands outside the [postgresql] section");
    } else if (key == "password") {
        parsed.found(SettingsFault::Password, {},
                     "a password does not belong in this file; put it in the password file"
                     " (~/.pgpass, or the file the passfile key names)");
    } else if (!isOneOf(key, kRequiredKeys) && !isOneOf(key, kOptionalKeys)) {
        parsed.found(SettingsFault::UnknownKey, {key}, "unknown key \"" + key + "\"");
    } else if (key == "dbname" && std::string_view(value).find('=') != std::string_view::npos) {
        // libpq would read such a name as a whole connection string.
        parsed.found(SettingsFault::EqualsInName, {value}, "the dbname \"" + std::string(value) + "\" holds \"=\"");
    } else {
        // Repeated keys are all kept, in file order.
        parsed.parameters.emplace_back(key, value);
    }
    return 1;
}

} // namespace

RecordsEnvironment RecordsEnvironment::fromProcess()
{
    return {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_CONFIG_DIRS"),
            std::getenv("HOME")};
}

std::string recordFolder(const RecordsEnvironment& environment)
{
    // A relative XDG_DATA_HOME is ignored and HOME is used instead; for example, HOME=/home/ana
    // gives /home/ana/.local/share/quendo.
    if (isAbsolute(environment.xdgDataHome))
        return withoutTrailingSlashes(environment.xdgDataHome) + "/quendo";
    if (isAbsolute(environment.home))
        return withoutTrailingSlashes(environment.home) + "/.local/share/quendo";
    return {};
}

std::optional<std::string> findServerSettings(const RecordsEnvironment& environment)
{
    std::string userFolder;
    // The same fallback as recordFolder: a relative XDG_CONFIG_HOME gives way to HOME/.config, and
    // neither leaves userFolder empty, skipping the user check.
    if (isAbsolute(environment.xdgConfigHome))
        userFolder = withoutTrailingSlashes(environment.xdgConfigHome);
    else if (isAbsolute(environment.home))
        userFolder = withoutTrailingSlashes(environment.home) + "/.config";
    if (!userFolder.empty() && isFile(userFolder + std::string(kSettingsName)))
        return userFolder + std::string(kSettingsName);

    // An unset or empty XDG_CONFIG_DIRS falls back to /etc/xdg.
    const std::string dirs =
        environment.xdgConfigDirs && *environment.xdgConfigDirs ? environment.xdgConfigDirs : "/etc/xdg";
    std::size_t start = 0;
    // The <= lets a trailing empty entry be visited, and empty or relative entries fail
    // isAbsolute. For example, "/etc/xdg:conf:/opt/x/" checks /etc/xdg/quendo/records.conf, skips
    // conf, then checks /opt/x/quendo/records.conf.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string folder = dirs.substr(start, end - start);
        // A relative entry is ignored, as the base directory rules ask.
        if (isAbsolute(folder.c_str()) && isFile(withoutTrailingSlashes(folder) + std::string(kSettingsName)))
            return withoutTrailingSlashes(folder) + std::string(kSettingsName);
        start = end + 1;
    }
    return std::nullopt;
}

ConnectionParameters readServerSettings(const std::string& path)
{
    Parsed parsed;
    // ini_parse returns 0 on success, a negative number when the file cannot be opened or memory
    // runs out, and otherwise the number of the first line it could not parse.
    const int result = ini_parse(path.c_str(), takeEntry, &parsed);
    if (result < 0)
        throw SettingsError(SettingsFault::Unreadable, {path}, "Cannot read the record settings " + path);
    // A fault found by takeEntry wins over a syntax error in the same file.
    if (result > 0 && !parsed.fault)
        throw SettingsError(SettingsFault::Malformed, {path, std::to_string(result)},
                            "The record settings " + path + " cannot be read at line " + std::to_string(result));
    if (parsed.fault) {
        // The path goes first, matching the detail order SettingsFault lists.
        parsed.details.insert(parsed.details.begin(), path);
        throw SettingsError(*parsed.fault, std::move(parsed.details),
                            "The record settings " + path + ": " + parsed.text);
    }
    // Each required key needs at least one entry with a non-empty value, so "host =" alone counts
    // as a missing host. Keys are checked as host, dbname, user, and the first one missing is
    // reported.
    for (std::string_view key : kRequiredKeys) {
        bool found = false;
        for (const auto& [k, v] : parsed.parameters)
            found = found || (k == key && !v.empty());
        if (!found)
            throw SettingsError(SettingsFault::MissingKey, {path, std::string(key)},
                                "The record settings " + path + " lack \"" + std::string(key) + "\"");
    }
    return parsed.parameters;
}

namespace {

StoreChoice serverChoice(const std::string& settingsFile, const RecordsEnvironment& environment)
{
    StoreChoice choice;
    choice.kind = StoreChoice::Kind::Postgres;
    choice.settingsFile = settingsFile;
    choice.server = readServerSettings(settingsFile);
    const std::string folder = recordFolder(environment);
    // With no record folder, spoolPath stays empty and the writer runs without a spool.
    choice.spoolPath = folder.empty() ? std::string() : joinPath(folder, "spool.sqlite");
    return choice;
}

StoreChoice fileChoice(std::string path)
{
    StoreChoice choice;
    choice.sqlitePath = std::move(path);
    return choice;
}

} // namespace

StoreChoice configuredStore(const RecordsEnvironment& environment)
{
    // A settings file that is found but bad throws here rather than falling back to SQLite.
    if (const auto settings = findServerSettings(environment))
        return serverChoice(*settings, environment);
    const std::string folder = recordFolder(environment);
    // Reached when neither XDG_DATA_HOME nor HOME is absolute.
    if (folder.empty())
        throw Exception("No place for the record: HOME is not set");
    return fileChoice(joinPath(folder, "progress.sqlite"));
}

StoreChoice storeFromSpec(const std::string& spec, const RecordsEnvironment& environment)
{
    constexpr std::string_view kServer = "postgresql";
    if (spec == kServer) {
        const auto settings = findServerSettings(environment);
        if (!settings)
            throw Exception("No record settings found: write quendo/records.conf in $XDG_CONFIG_HOME or /etc/xdg");
        return serverChoice(*settings, environment);
    }
    // rfind at position 0 is a prefix test. The exact "postgresql" was handled above, so here the
    // text after "postgresql:" is taken as the settings file path.
    if (spec.rfind(std::string(kServer) + ":", 0) == 0)
        return serverChoice(spec.substr(kServer.size() + 1), environment);
    // Any other non-empty text is taken as an SQLite path.
    if (spec.empty())
        throw Exception("--database needs a file or \"postgresql\"");
    return fileChoice(spec);
}
