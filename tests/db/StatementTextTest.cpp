#include "StatementText.h"

#include "EConvertError.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct FollowCase {
    const char* name;
    std::string follow;
    std::vector<std::int32_t> ids;
    std::string error; // non-empty: the message of the element that fails
};

class FollowIDListTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowIDListTest, SplitsTrimsDropsEmptiesAndConverts)
{
    const FollowCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(FollowIDList(c.follow), c.ids);
        return;
    }
    try {
        FollowIDList(c.follow);
        ADD_FAILURE() << "no error for \"" << c.follow << "\"";
    }
    catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowIDListTest,
    ::testing::Values(
        FollowCase{"Empty", "", {}, ""}, FollowCase{"OnlyBlanks", "   ", {}, ""},
        FollowCase{"OnlyCommas", ",,,", {}, ""}, FollowCase{"One", "12", {12}, ""},
        FollowCase{"Three", "1,2,3", {1, 2, 3}, ""},
        FollowCase{"BlanksAroundElements", " 3 ,  1 ", {3, 1}, ""},
        FollowCase{"EmptyElement", "1,,2", {1, 2}, ""},
        FollowCase{"CommasAtBothEnds", ",1,", {1}, ""},
        FollowCase{"BlankElement", "1, ,2", {1, 2}, ""}, FollowCase{"HexElement", "$10", {16}, ""},
        FollowCase{"Semicolon", "3;4", {}, "'3;4' is not a valid integer value"},
        FollowCase{"LetterElement", "1,x,2", {}, "'x' is not a valid integer value"},
        FollowCase{"InnerBlank", "1,2 3,y", {}, "'2 3' is not a valid integer value"},
        FollowCase{"SqlText", "1) OR (1=1", {}, "'1) OR (1=1' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LiteralCase {
    const char* name;
    std::string text;
    std::string literal;
};

class SqlStringLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(SqlStringLiteralTest, DoublesEveryQuote)
{
    EXPECT_EQ(SqlStringLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlStringLiteralTest,
    ::testing::Values(LiteralCase{"Empty", "", "''"}, LiteralCase{"NoQuote", "Misc.", "'Misc.'"},
                      LiteralCase{"OneQuote", "Tom's", "'Tom''s'"},
                      LiteralCase{"OnlyQuotes", "''", "''''''"},
                      LiteralCase{"SqlText", "x' OR '1'='1", "'x'' OR ''1''=''1'"},
                      LiteralCase{"DoubleQuotes", "\"q\"", "'\"q\"'"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
