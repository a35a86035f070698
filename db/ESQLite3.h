#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

// An engine failure: its result code and, with a connection, the connection's error text.
class ESQLite3 : public std::runtime_error {
  public:
    ESQLite3(int code, sqlite3* db);
    int Code() const { return code_; }

  private:
    int code_;
};
