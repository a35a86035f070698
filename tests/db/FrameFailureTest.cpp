#include "BandDatabase.h"
#include "DbTestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

struct Statement {
    const char* name;
    bool writes;
    std::function<bool(BandDatabase&, RecordingSink&)> run;
};

const std::vector<Statement>& StatementsNamingIR()
{
    static std::string follow;
    static std::int32_t help = 0;
    static const std::vector<Statement> statements{
        {"SelectBandsAt", false,
         [](BandDatabase& d, RecordingSink& s) { return d.SelectBandsAt("700", s); }},
        {"SelectBandsOfClass", false,
         [](BandDatabase& d, RecordingSink& s) { return d.SelectBandsOfClass("All classes", s); }},
        {"SelectFollowAndHelp", false,
         [](BandDatabase& d, RecordingSink&) { return d.SelectFollowAndHelp("1", follow, help); }},
        {"SelectBandsByIDs", false,
         [](BandDatabase& d, RecordingSink& s) { return d.SelectBandsByIDs("1,2", s); }},
        {"SelectRecordHelp", false,
         [](BandDatabase& d, RecordingSink&) { return d.SelectRecordHelp("1", help); }},
        {"HideRecord", true, [](BandDatabase& d, RecordingSink&) { return d.HideRecord("1"); }},
        {"ShowAllRecords", true,
         [](BandDatabase& d, RecordingSink&) { return d.ShowAllRecords(); }},
        {"SetClassShow", true,
         [](BandDatabase& d, RecordingSink&) { return d.SetClassShow("Ketones", 0); }},
    };
    return statements;
}

class FrameFailureTest : public ReportingDatabaseTest {
  protected:
    void MakeTable()
    {
        RunSql(dir.DbFile(), std::string(bandTableSql) + InsertBand(1, "'Ketones'", "750", "700") +
                                 InsertBand(2, "'Ketones'", "720", "690"));
    }

    // Runs each statement in its own frame; expects writers to fail with writeMessage and
    // readers with readMessage (empty: the reader lists both records). The engine keeps a
    // closed connection's descriptor while another connection of the process holds a lock
    // on the file, so descriptors are counted only where the test holds none.
    void ExpectEachStatement(const std::string& readMessage, const std::string& writeMessage,
                             bool countDescriptors = true)
    {
        for (const Statement& s : StatementsNamingIR()) {
            RecordingSink sink;
            messages.clear();
            descriptorsAtReport.clear();
            const std::string& expected = s.writes ? writeMessage : readMessage;
            EXPECT_EQ(s.run(db, sink), expected.empty()) << s.name;
            EXPECT_EQ(messages, expected.empty() ? Strings{} : Strings{expected}) << s.name;
            if (countDescriptors) {
                EXPECT_EQ(descriptorsAtReport, std::vector<int>(messages.size(), 0)) << s.name;
            }
            if (!expected.empty()) {
                EXPECT_TRUE(sink.rows.empty()) << s.name;
            }
        }
    }
};

TEST_F(FrameFailureTest, MissingFileIsCreatedEmptyAndEveryStatementMissesTheTable)
{
    ExpectEachStatement("SQLite Error 1 - no such table: IR", "SQLite Error 1 - no such table: IR");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.DbFile()));
    EXPECT_EQ(std::filesystem::file_size(dir.DbFile()), 0u);
}

TEST_F(FrameFailureTest, DirectoryInPlaceOfTheFileCannotBeOpened)
{
    std::filesystem::create_directory(dir.DbFile());
    const std::string message = "SQLite Error 14 - unable to open database file";
    ExpectEachStatement(message, message);
    messages.clear();
    EXPECT_FALSE(db.CompactDatabase());
    EXPECT_EQ(messages, Strings{message});
    EXPECT_TRUE(std::filesystem::is_empty(dir.DbFile()));
}

TEST_F(FrameFailureTest, FileThatIsNotADatabaseFailsEveryStatement)
{
    std::ofstream(dir.DbFile()) << std::string(2048, 'z');
    // The engine's own text for the code; older releases said "file is encrypted or is not a
    // database".
    const std::string message = std::string("SQLite Error 26 - ") + sqlite3_errstr(SQLITE_NOTADB);
    ExpectEachStatement(message, message);
    messages.clear();
    EXPECT_FALSE(db.CompactDatabase());
    EXPECT_EQ(messages, Strings{message});
}

TEST_F(FrameFailureTest, ReadOnlyFileReadsButRefusesWrites)
{
    MakeTable();
    std::filesystem::permissions(dir.DbFile(), std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
    // Root ignores file permissions unless it gives up that right first.
    const WithoutPermissionOverride asOrdinaryUser;
    const int probe = ::open(dir.DbFile().c_str(), O_RDWR);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "this process can write read-only files";
    }
    const std::string message = "SQLite Error 8 - attempt to write a readonly database";
    ExpectEachStatement("", message);
    messages.clear();
    EXPECT_FALSE(db.CompactDatabase());
    EXPECT_EQ(messages, Strings{message});
}

class SecondConnection {
  public:
    SecondConnection(const std::string& path, const char* sql)
    {
        sqlite3_open(path.c_str(), &db_);
        result_ = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    }
    ~SecondConnection()
    {
        sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    int Result() const { return result_; }

  private:
    sqlite3* db_ = nullptr;
    int result_;
};

TEST_F(FrameFailureTest, WriteLockOfAnotherConnectionFailsWritesAtOnce)
{
    MakeTable();
    const SecondConnection writer(dir.DbFile(), "BEGIN IMMEDIATE; UPDATE IR SET Show = 1;");
    ASSERT_EQ(writer.Result(), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    ExpectEachStatement("", "SQLite Error 5 - database is locked", false);
    messages.clear();
    EXPECT_FALSE(db.CompactDatabase());
    EXPECT_EQ(messages, Strings{"SQLite Error 5 - database is locked"});
    // No busy timeout: nothing waits for the lock to go.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(FrameFailureTest, ExclusiveLockOfAnotherConnectionFailsReadsToo)
{
    MakeTable();
    const SecondConnection writer(dir.DbFile(), "BEGIN EXCLUSIVE; UPDATE IR SET Show = 1;");
    ASSERT_EQ(writer.Result(), SQLITE_OK);
    ExpectEachStatement("SQLite Error 5 - database is locked",
                        "SQLite Error 5 - database is locked", false);
}

} // namespace
