// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/PostgresConnection.h"

#include "records/StoreError.h"

#include <libpq-fe.h>

#include <memory>

namespace {

constexpr int kConflictRetries = 5;

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A serialisation failure or a deadlock: the server gave the transaction up
// so that another could go on; running it again is the cure.
class TransactionConflict : public StoreError {
public:
    using StoreError::StoreError;
};

std::string firstLine(const char* text)
{
    std::string line = text ? text : "";
    if (const auto end = line.find('\n'); end != std::string::npos)
        line.erase(end);
    return line;
}

StoreFailure failureOfState(const std::string& state)
{
    if (state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" || state == "57P03")
        return StoreFailure::Unreachable;
    if (state == "53100")
        return StoreFailure::Full;
    if (state.rfind("28", 0) == 0 || state == "42501" || state == "3D000")
        return StoreFailure::Refused;
    if (state.rfind("XX", 0) == 0)
        return StoreFailure::Corrupt;
    return StoreFailure::Other;
}

std::vector<std::string> textOf(const SqlParams& params)
{
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const SqlValue& value : params) {
        if (const auto* n = std::get_if<std::int64_t>(&value))
            texts.push_back(std::to_string(*n));
        else if (const auto* b = std::get_if<bool>(&value))
            texts.push_back(*b ? "t" : "f");
        else if (const auto* s = std::get_if<std::string>(&value))
            texts.push_back(*s);
        else
            texts.emplace_back();
    }
    return texts;
}

std::vector<const char*> pointersTo(const SqlParams& params, const std::vector<std::string>& texts)
{
    std::vector<const char*> pointers(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i)
        if (!std::holds_alternative<std::nullptr_t>(params[i]))
            pointers[i] = texts[i].c_str();
    return pointers;
}

} // namespace

PostgresConnection::PostgresConnection(ConnectionParameters parameters) : parameters_(std::move(parameters))
{
    bool hasTimeout = false;
    for (const auto& [key, value] : parameters_)
        hasTimeout = hasTimeout || key == "connect_timeout";
    if (!hasTimeout)
        parameters_.emplace_back("connect_timeout", kDefaultConnectTimeoutSeconds);
    parameters_.emplace_back("application_name", "quendo");
    connect();
}

PostgresConnection::~PostgresConnection()
{
    PQfinish(conn_);
}

void PostgresConnection::connect()
{
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : parameters_) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PQfinish(conn_);
    conn_ = PQconnectdbParams(keys.data(), values.data(), /*expand_dbname=*/1);
    if (!conn_)
        throw StoreError(StoreFailure::Unreachable, "Cannot reach the record server: out of memory");
    if (PQstatus(conn_) != CONNECTION_OK) {
        // Also a refused role or password: the events wait in the spool
        // until the administrator has put it right. The next statement
        // tries again from nothing.
        const std::string reason = firstLine(PQerrorMessage(conn_));
        PQfinish(conn_);
        conn_ = nullptr;
        throw StoreError(StoreFailure::Unreachable, "Cannot reach the record server: " + reason);
    }
    // Notices (such as "relation already exists, skipping") stay off the
    // terminal.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    // The record's statements are runs of index seeks over a few thousand
    // rows, which the planner costs high enough for its big-query machinery:
    // the class view over a year of games spent half a second in the JIT
    // compiler for a tenth of one running, and a child's page waited longer
    // for a parallel worker to start than its scan took. Only speed depends
    // on these settings, so a server that refuses them is used as it is.
    constexpr int kFirstServerWithParallelQuery = 90600;
    constexpr int kFirstServerWithJit = 110000;
    const int server = PQserverVersion(conn_);
    std::string settings;
    if (server >= kFirstServerWithParallelQuery)
        settings += "SET max_parallel_workers_per_gather = 0;";
    if (server >= kFirstServerWithJit)
        settings += "SET jit = off;";
    if (!settings.empty())
        Result(PQexec(conn_, settings.c_str()));
}

void PostgresConnection::ensureConnected()
{
    if (PQstatus(conn_) != CONNECTION_OK && !inTransaction_)
        connect();
}

namespace {

[[noreturn]] void throwFor(pg_conn* conn, const PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const std::string message =
        firstLine(result && *PQresultErrorMessage(result) ? PQresultErrorMessage(result) : PQerrorMessage(conn));
    if (PQstatus(conn) != CONNECTION_OK)
        throw StoreError(StoreFailure::Unreachable, "The record server went away: " + message);
    const std::string code = state ? state : "";
    if (code == "40001" || code == "40P01")
        throw TransactionConflict(StoreFailure::Other, "The record server gave a transaction up: " + message);
    throw StoreError(failureOfState(code), "The record server refused: " + message);
}

} // namespace

std::int64_t PostgresConnection::execute(const std::string& sql, const SqlParams& params)
{
    ensureConnected();
    const std::vector<std::string> texts = textOf(params);
    const std::vector<const char*> values = pointersTo(params, texts);
    Result result(
        PQexecParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwFor(conn_, result.get());
    const char* changed = PQcmdTuples(result.get());
    return changed && *changed ? std::stoll(changed) : 0;
}

void PostgresConnection::query(const std::string& sql, const SqlParams& params,
                               const std::function<void(const SqlRow&)>& onRow)
{
    ensureConnected();
    const std::vector<std::string> texts = textOf(params);
    const std::vector<const char*> values = pointersTo(params, texts);
    if (!PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                           nullptr, 0))
        throwFor(conn_, nullptr);
    // One row at a time, so an export of a year's events is never held whole.
    PQsetSingleRowMode(conn_);
    Result failed;
    std::exception_ptr thrown;
    while (PGresult* raw = PQgetResult(conn_)) {
        Result result(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_SINGLE_TUPLE && !thrown) {
            const int columns = PQnfields(raw);
            std::vector<std::optional<std::string>> row(columns);
            for (int c = 0; c < columns; ++c)
                if (!PQgetisnull(raw, 0, c))
                    row[c].emplace(PQgetvalue(raw, 0, c), static_cast<std::size_t>(PQgetlength(raw, 0, c)));
            try {
                onRow(SqlRow(std::move(row)));
            } catch (...) {
                // The rest of the result must still be read off the connection.
                thrown = std::current_exception();
            }
        } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && !failed) {
            failed = std::move(result);
        }
    }
    if (thrown)
        std::rethrow_exception(thrown);
    if (failed || PQstatus(conn_) != CONNECTION_OK)
        throwFor(conn_, failed.get());
}

void PostgresConnection::transaction(const std::function<void()>& work)
{
    if (inTransaction_) {
        work();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        execute("BEGIN");
        inTransaction_ = true;
        try {
            work();
            execute("COMMIT");
            inTransaction_ = false;
            return;
        } catch (const TransactionConflict&) {
            inTransaction_ = false;
            if (PQstatus(conn_) == CONNECTION_OK)
                Result(PQexec(conn_, "ROLLBACK"));
            if (attempt == kConflictRetries)
                throw;
        } catch (...) {
            inTransaction_ = false;
            if (PQstatus(conn_) == CONNECTION_OK)
                Result(PQexec(conn_, "ROLLBACK"));
            throw;
        }
    }
}
