#include "StrToInt.h"

#include "EConvertError.h"

#include <cstddef>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool ParseHex(std::string_view text, std::size_t i, std::int32_t& result)
{
    if (i == text.size()) {
        return false;
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) {
            return false;
        }
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu) {
            return false;
        }
    }
    result = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return true;
}

bool ParseDecimal(std::string_view text, std::size_t i, std::int32_t& result)
{
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
        if (value > limit) {
            return false;
        }
    }
    result = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

bool Parse(std::string_view text, std::int32_t& result)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        return ParseHex(text, i + 1, result);
    }
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        return ParseHex(text, i + 2, result);
    }
    return ParseDecimal(text, i, result);
}

} // namespace

bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    return Parse(text, value);
}

std::int32_t StrToInt(const std::string& text)
{
    std::int32_t result = 0;
    if (!Parse(text, result)) {
        throw EConvertError(text);
    }
    return result;
}
