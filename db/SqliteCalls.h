#pragma once

#include <string>

struct sqlite3;

// Passes a result whose low byte is OK, ROW or DONE; throws ESQLite3 for any other.
void CheckSQLiteResult(int resultCode, sqlite3* db);

// Runs every statement of sql in turn: prepare, one step, finalise, each result checked.
void ExecuteStatements(sqlite3* db, const std::string& sql);

// Opens fileName (UTF-8) into database. On failure the half-open handle is released
// and database is null again; the ESQLite3 carries the open's code and error text.
void OpenDatabase(sqlite3*& database, const std::string& fileName);

// Closes database and checks the result; database is null afterwards in every case.
void CloseDatabase(sqlite3*& database);
