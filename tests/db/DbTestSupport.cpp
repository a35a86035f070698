#include "DbTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

ScratchDir::ScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "irdb-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void RunSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::vector<std::string> QueryColumn(const std::string& path, const std::string& sql)
{
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return values;
    }
    auto collect = [](void* data, int, char** row, char**) {
        static_cast<std::vector<std::string>*>(data)->push_back(row[0] ? row[0] : "<null>");
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), collect, &values, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
    sqlite3_close(db);
    return values;
}

const char* const bandTableSql =
    "CREATE TABLE IR (ID INTEGER, Class TEXT, Struct TEXT, Hi INTEGER, Lo INTEGER,"
    " [2nd] TEXT, Intensity TEXT, Assign TEXT, Show INTEGER, Follow TEXT, Help INTEGER);";

std::string InsertBand(int id, const std::string& cls, const std::string& hi, const std::string& lo,
                       const std::string& show, const std::string& follow, const std::string& help)
{
    return "INSERT INTO IR VALUES (" + std::to_string(id) + ", " + cls + ", 'S" +
           std::to_string(id) + "', " + hi + ", " + lo + ", '2nd', 's', 'A" + std::to_string(id) +
           "', " + show + ", " + follow + ", " + help + ");";
}

int OpenDescriptorsOf(const std::filesystem::path& path)
{
    std::error_code error;
    const auto target = std::filesystem::weakly_canonical(path, error);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code linkError;
        if (std::filesystem::read_symlink(entry.path(), linkError) == target) {
            ++count;
        }
    }
    return count;
}

WithoutPermissionOverride::WithoutPermissionOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return;
    }
    savedEffective_ = data[0].effective;
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header, data) == 0;
}

WithoutPermissionOverride::~WithoutPermissionOverride()
{
    if (!active_) {
        return;
    }
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) == 0) {
        data[0].effective = savedEffective_;
        syscall(SYS_capset, &header, data);
    }
}
