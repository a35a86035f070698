#include "ESQLite3.h"

#include <sqlite3.h>

namespace {

std::string ErrorMessage(int code, sqlite3* db)
{
    std::string message = "SQLite Error " + std::to_string(code);
    if (db != nullptr) {
        message += " - ";
        message += sqlite3_errmsg(db);
    }
    return message;
}

} // namespace

ESQLite3::ESQLite3(int code, sqlite3* db) : std::runtime_error(ErrorMessage(code, db)), code_(code)
{
}
