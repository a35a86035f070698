#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The program's one integer conversion: leading blanks, then either an optional sign and
// decimal digits within 32 bits, or "$", "x", "X", "0x", "0X" and hex digits whose value
// fits 32 bits, read as signed. Nothing may follow. Throws EConvertError.
std::int32_t StrToInt(const std::string& text);

// The same conversion without the error: false when text is not an integer.
bool TryStrToInt(std::string_view text, std::int32_t& value);
