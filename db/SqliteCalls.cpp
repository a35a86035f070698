#include "SqliteCalls.h"

#include "ESQLite3.h"

#include <memory>
#include <sqlite3.h>

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

} // namespace

void CheckSQLiteResult(int resultCode, sqlite3* db)
{
    const int primary = resultCode & 0xFF;
    if (primary != SQLITE_OK && primary != SQLITE_ROW && primary != SQLITE_DONE) {
        throw ESQLite3(resultCode, db);
    }
}

void ExecuteStatements(sqlite3* db, const std::string& sql)
{
    const char* next = sql.c_str();
    while (*next != '\0') {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        CheckSQLiteResult(sqlite3_prepare_v2(db, next, -1, &raw, &tail), db);
        StatementPtr statement(raw);
        next = tail;
        if (!statement) {
            continue; // only blanks or a comment were left
        }
        CheckSQLiteResult(sqlite3_step(statement.get()), db);
        CheckSQLiteResult(sqlite3_finalize(statement.release()), db);
    }
}

void OpenDatabase(sqlite3*& database, const std::string& fileName)
{
    const int result = sqlite3_open(fileName.c_str(), &database);
    try {
        CheckSQLiteResult(result, database);
    }
    catch (...) {
        // The open's error is the one to report; the release cannot add a second.
        sqlite3_close(database);
        database = nullptr;
        throw;
    }
}

void CloseDatabase(sqlite3*& database)
{
    sqlite3* const closing = database;
    const int result = sqlite3_close(closing);
    try {
        CheckSQLiteResult(result, closing);
    }
    catch (...) {
        // Still open (a statement left unfinished): the engine releases it once it can.
        sqlite3_close_v2(closing);
        database = nullptr;
        throw;
    }
    database = nullptr;
}
