#include "StrToInt.h"

#include "EConvertError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct Conversion {
    const char* name;
    std::string text;
    std::optional<std::int32_t> value; // empty: the conversion fails
};

class StrToIntTest : public ::testing::TestWithParam<Conversion> {};

TEST_P(StrToIntTest, ConvertsOrNamesTheText)
{
    const Conversion& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        ADD_FAILURE() << "no error for '" << c.text << "'";
    }
    catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntTest,
    ::testing::Values(
        Conversion{"Decimal", "1715", 1715}, Conversion{"Zero", "0", 0},
        Conversion{"LeadingZeros", "007", 7}, Conversion{"LeadingBlanks", "   42", 42},
        Conversion{"TrailingBlank", "42 ", {}}, Conversion{"InnerBlank", " 4 2", {}},
        Conversion{"LeadingTab", "\t42", {}}, Conversion{"PlusSign", "+42", 42},
        Conversion{"MinusSign", "-42", -42}, Conversion{"BlanksThenSign", "  -7", -7},
        Conversion{"BlankAfterSign", "- 7", {}}, Conversion{"TwoSigns", "+-7", {}},
        Conversion{"Max", "2147483647", 2147483647}, Conversion{"AboveMax", "2147483648", {}},
        Conversion{"Min", "-2147483648", INT32_MIN}, Conversion{"BelowMin", "-2147483649", {}},
        Conversion{"MaxAfterManyZeros", "0000000000002147483647", 2147483647},
        Conversion{"FarAboveMax", "99999999999999999999", {}}, Conversion{"DollarHex", "$1F", 31},
        Conversion{"LowerXHex", "x1f", 31}, Conversion{"UpperXHex", "X1F", 31},
        Conversion{"ZeroXHex", "0x1F", 31}, Conversion{"ZeroUpperXHex", "0X1f", 31},
        Conversion{"BlanksThenHex", "  $10", 16}, Conversion{"HexMax", "$7FFFFFFF", 2147483647},
        Conversion{"HexWrapsToMin", "$80000000", INT32_MIN},
        Conversion{"HexWrapsToMinusOne", "$FFFFFFFF", -1},
        Conversion{"HexWrapsToMinusTwo", "0xfffffffe", -2},
        Conversion{"HexAbove32Bits", "$100000000", {}},
        Conversion{"HexNineDigits", "$000000001", 1}, Conversion{"SignBeforeDollar", "-$10", {}},
        Conversion{"SignAfterDollar", "$-10", {}}, Conversion{"SignBeforeZeroX", "+0x10", {}},
        Conversion{"NotAHexDigit", "$1G", {}}, Conversion{"HexTrailingBlank", "0x10 ", {}},
        Conversion{"Exponent", "1e3", {}}, Conversion{"TrailingLetters", "12abc", {}},
        Conversion{"SqlAfterTheNumber", "1715 OR 1=1", {}}, Conversion{"Empty", "", {}},
        Conversion{"OnlyBlanks", "   ", {}}, Conversion{"OnlyMinus", "-", {}},
        Conversion{"OnlyPlus", "+", {}}, Conversion{"OnlyDollar", "$", {}},
        Conversion{"OnlyX", "x", {}}, Conversion{"OnlyZeroX", "0x", {}},
        Conversion{"OnlyZeroUpperX", "0X", {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
