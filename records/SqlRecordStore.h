// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record kept in an SQL database: the statements both stores share.
// A store says how it reaches its database: an SQLite file that may not
// exist yet (SqliteStore), or a server (PostgresStore).

#include "records/RecordStore.h"
#include "records/SqlConnection.h"

class SqlRecordStore : public RecordStore {
public:
    std::vector<Child> children() override;
    void addChild(const Child& child) override;
    bool updateChild(const Child& child) override;
    ForgetResult forgetChild(const std::string& childId) override;
    void append(const std::vector<GameRecordEvent>& events) override;
    ChildReport report(const std::string& childId) override;
    ChildRecord childRecord(const std::string& childId) override;
    std::vector<WordInGame> recentWordGames(const std::vector<std::string>& words) override;
    void forEachEvent(const std::function<void(const GameRecordEvent&)>& onEvent) override;
    PracticeSettings practiceSettings(const std::string& childId) override;
    void setPracticeSettings(const std::string& childId, const PracticeSettings& settings) override;
    std::vector<Theme> themes() override;
    void saveTheme(const Theme& theme) override;
    void removeTheme(const std::string& themeId) override;

protected:
    // ToRead and ToChange may give nullptr when there is no database yet (a
    // fresh install): there is nothing to read, and nothing to change.
    // ToCreate makes it, for the first child or theme.
    enum class Access {
        ToRead,
        ToChange,
        ToCreate
    };
    // The connection, its schema current. Throws StoreError.
    virtual SqlConnection* connection(Access access) = 0;

private:
    void insertEvent(SqlConnection& connection, const GameRecordEvent& event);
};
