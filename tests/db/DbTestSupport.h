#pragma once
// Fixtures for the database tests: a scratch directory per test, SQL run on a file
// directly, and a sink that records what a query sent.

#include "BandDatabase.h"
#include "BandRowSink.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The directory with its trailing separator, as the program's directory is given.
    std::string ProgDir() const { return path_.string() + "/"; }
    std::string DbFile() const { return (path_ / "IR.db3").string(); }

  private:
    std::filesystem::path path_;
};

struct RecordingSink : BandRowSink {
    std::vector<std::string> rows;
    std::vector<std::string> ids;
    void AddBand(const std::string& rowText, const std::string& id) override
    {
        rows.push_back(rowText);
        ids.push_back(id);
    }
};

// Runs sql on the file at path through a connection of the test's own; fails the test on error.
void RunSql(const std::string& path, const std::string& sql);
// The first column of every row of a query, NULL as "<null>".
std::vector<std::string> QueryColumn(const std::string& path, const std::string& sql);

// The band table's schema and a row builder for fixtures.
extern const char* const bandTableSql;
std::string InsertBand(int id, const std::string& cls, const std::string& hi, const std::string& lo,
                       const std::string& show = "1", const std::string& follow = "NULL",
                       const std::string& help = "40");

// How many descriptors of this process refer to the file at path.
int OpenDescriptorsOf(const std::filesystem::path& path);

// Drops the right to ignore file permissions for its lifetime, so a root test process
// meets read-only files as other users do. Active() is false where that is impossible.
class WithoutPermissionOverride {
  public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
    bool Active() const { return active_; }

  private:
    bool active_ = false;
    unsigned savedEffective_ = 0;
};

// A band database in a scratch directory that collects its reports, each with the
// number of descriptors of the file still open when it was made.
class ReportingDatabaseTest : public ::testing::Test {
  protected:
    ScratchDir dir;
    std::vector<std::string> messages;
    std::vector<int> descriptorsAtReport;
    BandDatabase db{dir.ProgDir(), [this](const std::string& message) {
                        messages.push_back(message);
                        descriptorsAtReport.push_back(OpenDescriptorsOf(dir.DbFile()));
                    }};
};
