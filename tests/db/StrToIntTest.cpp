#include "StrToInt.h"

#include "EConvertError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct Conversion {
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
        Conversion{"1715", 1715}, Conversion{"0", 0}, Conversion{"007", 7}, Conversion{"   42", 42},
        Conversion{"42 ", {}}, Conversion{" 4 2", {}}, Conversion{"\t42", {}},
        Conversion{"+42", 42}, Conversion{"-42", -42}, Conversion{"  -7", -7},
        Conversion{"- 7", {}}, Conversion{"+-7", {}}, Conversion{"2147483647", 2147483647},
        Conversion{"2147483648", {}}, Conversion{"-2147483648", INT32_MIN},
        Conversion{"-2147483649", {}}, Conversion{"0000000000002147483647", 2147483647},
        Conversion{"99999999999999999999", {}}, Conversion{"$1F", 31}, Conversion{"x1f", 31},
        Conversion{"X1F", 31}, Conversion{"0x1F", 31}, Conversion{"0X1f", 31},
        Conversion{"  $10", 16}, Conversion{"$7FFFFFFF", 2147483647},
        Conversion{"$80000000", INT32_MIN}, Conversion{"$FFFFFFFF", -1},
        Conversion{"0xfffffffe", -2}, Conversion{"$100000000", {}}, Conversion{"$000000001", 1},
        Conversion{"-$10", {}}, Conversion{"$-10", {}}, Conversion{"+0x10", {}},
        Conversion{"$1G", {}}, Conversion{"0x10 ", {}}, Conversion{"1e3", {}},
        Conversion{"12abc", {}}, Conversion{"1715 OR 1=1", {}}, Conversion{"", {}},
        Conversion{"   ", {}}, Conversion{"-", {}}, Conversion{"+", {}}, Conversion{"$", {}},
        Conversion{"x", {}}, Conversion{"0x", {}}, Conversion{"0X", {}}));

} // namespace
