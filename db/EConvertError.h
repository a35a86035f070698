#pragma once

#include <stdexcept>
#include <string>

// A text that is not an integer of the program's one integer conversion.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const std::string& text)
        : std::runtime_error("'" + text + "' is not a valid integer value")
    {
    }
};
