#include "SqliteCalls.h"

#include "DbTestSupport.h"
#include "ESQLite3.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace {

struct ResultCase {
    const char* name;
    int code;
    bool passes;
};

class CheckSQLiteResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(CheckSQLiteResultTest, PassesOkRowAndDoneByTheirLowByte)
{
    const ResultCase& c = GetParam();
    if (c.passes) {
        EXPECT_NO_THROW(CheckSQLiteResult(c.code, nullptr));
        return;
    }
    try {
        CheckSQLiteResult(c.code, nullptr);
        ADD_FAILURE() << "code " << c.code << " passed";
    }
    catch (const ESQLite3& e) {
        EXPECT_EQ(e.Code(), c.code);
        EXPECT_EQ(std::string(e.what()), "SQLite Error " + std::to_string(c.code));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckSQLiteResultTest,
    ::testing::Values(ResultCase{"Ok", SQLITE_OK, true}, ResultCase{"Row", SQLITE_ROW, true},
                      ResultCase{"Done", SQLITE_DONE, true},
                      ResultCase{"OkLoadPermanently", SQLITE_OK_LOAD_PERMANENTLY, true},
                      ResultCase{"RowWithExtendedBits", SQLITE_ROW | 0x300, true},
                      ResultCase{"Error", SQLITE_ERROR, false},
                      ResultCase{"Abort", SQLITE_ABORT, false},
                      ResultCase{"Busy", SQLITE_BUSY, false},
                      ResultCase{"BusyRecovery", SQLITE_BUSY_RECOVERY, false},
                      ResultCase{"CantOpen", SQLITE_CANTOPEN, false},
                      ResultCase{"NotADatabase", SQLITE_NOTADB, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Connection {
    sqlite3* db = nullptr;
    Connection() { sqlite3_open(":memory:", &db); }
    ~Connection() { sqlite3_close(db); }
};

TEST(ESQLite3Test, CarriesTheConnectionsErrorText)
{
    Connection c;
    sqlite3_exec(c.db, "SELEC 1;", nullptr, nullptr, nullptr);
    const ESQLite3 e(SQLITE_ERROR, c.db);
    EXPECT_EQ(e.Code(), 1);
    EXPECT_EQ(std::string(e.what()), "SQLite Error 1 - near \"SELEC\": syntax error");
}

int CountRows(sqlite3* db, const char* sql)
{
    int count = 0;
    sqlite3_exec(
        db, sql, [](void* n, int, char**, char**) { return ++*static_cast<int*>(n), 0; }, &count,
        nullptr);
    return count;
}

TEST(ExecuteStatementsTest, RunsEveryStatementOfTheText)
{
    Connection c;
    ExecuteStatements(c.db, "CREATE TABLE t(a);\nINSERT INTO t VALUES (1); INSERT INTO t "
                            "VALUES ('x;y');  -- done\n  ");
    EXPECT_EQ(CountRows(c.db, "SELECT a FROM t;"), 2);
    EXPECT_EQ(CountRows(c.db, "SELECT a FROM t WHERE a = 'x;y';"), 1);
}

TEST(ExecuteStatementsTest, StopsAtTheFirstFailureWithItsError)
{
    Connection c;
    try {
        ExecuteStatements(c.db, "CREATE TABLE t(a UNIQUE); INSERT INTO t VALUES (1); INSERT INTO t "
                                "VALUES (1); INSERT INTO t VALUES (2);");
        ADD_FAILURE() << "no error";
    }
    catch (const ESQLite3& e) {
        EXPECT_EQ(e.Code() & 0xFF, SQLITE_CONSTRAINT);
        EXPECT_EQ(std::string(e.what()),
                  "SQLite Error " + std::to_string(e.Code()) + " - UNIQUE constraint failed: t.a");
    }
    EXPECT_EQ(CountRows(c.db, "SELECT a FROM t;"), 1);
    // Nothing is left unfinished: the connection closes at once.
    EXPECT_EQ(sqlite3_close(c.db), SQLITE_OK);
    c.db = nullptr;
}

TEST(ExecuteStatementsTest, ReportsASyntaxErrorBeforeRunningIt)
{
    Connection c;
    ExecuteStatements(c.db, "CREATE TABLE t(a);");
    EXPECT_THROW(ExecuteStatements(c.db, "INSERT INTO t VALUES (1); DROP TABEL t;"), ESQLite3);
    EXPECT_EQ(CountRows(c.db, "SELECT a FROM t;"), 1);
}

TEST(OpenCloseDatabaseTest, FailedOpenLeavesNoHandle)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.Path() / "IR.db3");
    sqlite3* db = nullptr;
    try {
        OpenDatabase(db, dir.DbFile());
        ADD_FAILURE() << "opened a directory";
    }
    catch (const ESQLite3& e) {
        EXPECT_EQ(e.Code(), SQLITE_CANTOPEN);
        EXPECT_EQ(std::string(e.what()), "SQLite Error 14 - unable to open database file");
    }
    EXPECT_EQ(db, nullptr);
}

TEST(OpenCloseDatabaseTest, CloseFailsWhileAStatementIsOpen)
{
    sqlite3* db = nullptr;
    OpenDatabase(db, ":memory:");
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT 1;", -1, &statement, nullptr), SQLITE_OK);
    try {
        CloseDatabase(db);
        ADD_FAILURE() << "closed with a statement open";
    }
    catch (const ESQLite3& e) {
        EXPECT_EQ(e.Code(), SQLITE_BUSY);
        EXPECT_EQ(std::string(e.what()),
                  "SQLite Error 5 - unable to close due to unfinalized statements or unfinished "
                  "backups");
    }
    EXPECT_EQ(db, nullptr);
    // The engine releases the connection with its last statement.
    sqlite3_finalize(statement);
}

} // namespace
