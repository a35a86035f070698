#include "RowText.h"

#include "EConvertError.h"
#include "StrToInt.h"

#include <cstdint>

namespace {

constexpr std::size_t classBytes = 255;
constexpr std::int32_t wideBandWidth = 30;

std::string_view TextOf(const char* value)
{
    return value != nullptr ? std::string_view(value) : std::string_view();
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::int32_t Convert(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) {
        throw EConvertError(std::string(text));
    }
    return value;
}

} // namespace

std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return text.size();
    }
    // A UTF-8 sequence has at most three continuation bytes; malformed text is cut no further.
    std::size_t cut = maxBytes;
    for (int steps = 0; steps < 3 && cut > 0 && IsUtf8Continuation(text[cut]); ++steps) {
        --cut;
    }
    return IsUtf8Continuation(text[cut]) ? maxBytes : cut;
}

std::string Utf8Prefix(const std::string& text, std::size_t maxBytes)
{
    return text.substr(0, Utf8PrefixLength(text, maxBytes));
}

std::string RowText(const char* const values[9])
{
    std::string row;
    AssignRowText(row, values);
    return row;
}

void AssignRowText(std::string& row, const char* const values[9])
{
    const std::string_view cls = TextOf(values[0]);
    const std::string_view hiText = TextOf(values[2]);
    const std::string_view loText = TextOf(values[3]);
    const std::int32_t hi = Convert(hiText);
    const std::int32_t lo = Convert(loText);
    // The width test is a 32-bit subtraction: it wraps rather than overflows.
    const auto width =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo));
    const std::string_view pieces[] = {
        cls.substr(0, Utf8PrefixLength(cls, classBytes)),
        ";",
        TextOf(values[1]),
        ";",
        hiText,
        "  ;",
        loText,
        "  ;",
        width >= wideBandWidth ? std::string_view(" ") : TextOf(values[4]),
        "  ;",
        TextOf(values[5]),
        "  ;",
        TextOf(values[6]),
        ";",
        TextOf(values[7]),
    };
    std::size_t size = 0;
    for (const std::string_view piece : pieces) {
        size += piece.size();
    }
    row.clear();
    row.reserve(size);
    for (const std::string_view piece : pieces) {
        row += piece;
    }
}

std::string ColumnText(const std::string& row, int k)
{
    if (k < 0) {
        return {};
    }
    std::size_t start = 0;
    for (int separators = 0; separators < k; ++separators) {
        const std::size_t next = row.find(';', start);
        if (next == std::string::npos) {
            return {};
        }
        start = next + 1;
    }
    const std::size_t end = row.find(';', start);
    return row.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
