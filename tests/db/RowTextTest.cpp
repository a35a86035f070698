#include "RowText.h"

#include "EConvertError.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Values = std::array<std::optional<std::string>, 9>;

std::string RowTextOf(const Values& values)
{
    const char* raw[9];
    for (std::size_t i = 0; i < values.size(); ++i) {
        raw[i] = values[i] ? values[i]->c_str() : nullptr;
    }
    return RowText(raw);
}

Values Band(std::string cls, std::string hi, std::string lo, std::string typical)
{
    return {cls, "R-CO-R", hi, lo, typical, "1100", "s", "C=O stretch", "7"};
}

struct RowCase {
    const char* name;
    Values values;
    std::string expected;
};

class RowTextTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowTextTest, JoinsTheFifteenPieces)
{
    EXPECT_EQ(RowTextOf(GetParam().values), GetParam().expected);
}

const std::string a255(255, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, RowTextTest,
    ::testing::Values(
        RowCase{"NarrowShowsMiddle", Band("Ketones", "529", "500", "514"),
                "Ketones;R-CO-R;529  ;500  ;514  ;1100  ;s;C=O stretch"},
        RowCase{"WidthThirtyIsBlank", Band("Ketones", "530", "500", "515"),
                "Ketones;R-CO-R;530  ;500  ;   ;1100  ;s;C=O stretch"},
        RowCase{"LoAboveHiShowsMiddle", Band("Ketones", "500", "900", "700"),
                "Ketones;R-CO-R;500  ;900  ;700  ;1100  ;s;C=O stretch"},
        // 2147483647 - (-2147483648) wraps to -1 in 32 bits.
        RowCase{"WidthWrapsAs32Bit", Band("K", "2147483647", "-2147483648", "m"),
                "K;R-CO-R;2147483647  ;-2147483648  ;m  ;1100  ;s;C=O stretch"},
        RowCase{"HexEndsConvertButShowAsGiven", Band("K", "$6D6", "$6B4", "1733"),
                "K;R-CO-R;$6D6  ;$6B4  ;   ;1100  ;s;C=O stretch"},
        RowCase{"NullTextColumnsAreEmpty",
                Values{std::nullopt, std::nullopt, "1720", "1700", std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt},
                ";;1720  ;1700  ;  ;  ;;"},
        RowCase{"ClassCutTo255Bytes", Band(std::string(300, 'c'), "1720", "1700", "1710"),
                std::string(255, 'c') + ";R-CO-R;1720  ;1700  ;1710  ;1100  ;s;C=O stretch"},
        RowCase{"OtherColumnsNotCut",
                Values{"K", std::string(300, 's'), "1720", "1700", "1710", std::string(300, 'n'),
                       "s", std::string(300, 'x'), "7"},
                "K;" + std::string(300, 's') + ";1720  ;1700  ;1710  ;" + std::string(300, 'n') +
                    "  ;s;" + std::string(300, 'x')},
        RowCase{"TwoByteCharacterAcrossCutIsLeftOut",
                Band(std::string(254, 'a') + "\xC3\xA9z", "1720", "1700", "1710"),
                std::string(254, 'a') + ";R-CO-R;1720  ;1700  ;1710  ;1100  ;s;C=O stretch"},
        RowCase{"CharacterEndingAtCutIsKept",
                Band(std::string(253, 'a') + "\xC3\xA9z", "1720", "1700", "1710"),
                std::string(253, 'a') +
                    "\xC3\xA9;R-CO-R;1720  ;1700  ;1710  ;1100  ;s;C=O stretch"},
        RowCase{"FourByteCharacterAcrossCutIsLeftOut",
                Band(std::string(252, 'a') + "\xF0\x9F\x98\x80", "1720", "1700", "1710"),
                std::string(252, 'a') + ";R-CO-R;1720  ;1700  ;1710  ;1100  ;s;C=O stretch"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRow {
    const char* name;
    std::string hi;
    std::optional<std::string> lo;
    std::string message;
};

class RowTextFailureTest : public ::testing::TestWithParam<BadRow> {};

TEST_P(RowTextFailureTest, NamesTheValueThatDoesNotConvert)
{
    Values values = Band("K", GetParam().hi, "", "1");
    values[3] = GetParam().lo;
    if (GetParam().hi == "<null>") {
        values[2] = std::nullopt;
    }
    try {
        RowTextOf(values);
        ADD_FAILURE() << "no error";
    }
    catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowTextFailureTest,
    ::testing::Values(BadRow{"NullHi", "<null>", "1700", "'' is not a valid integer value"},
                      BadRow{"NullLo", "1720", std::nullopt, "'' is not a valid integer value"},
                      BadRow{"TextLo", "1720", "abc", "'abc' is not a valid integer value"},
                      BadRow{"RealHi", "1720.5", "1700", "'1720.5' is not a valid integer value"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColumnCase {
    const char* name;
    std::string row;
    int k;
    std::string expected;
};

class ColumnTextTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnTextTest, SplitsAtSemicolons)
{
    EXPECT_EQ(ColumnText(GetParam().row, GetParam().k), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnTextTest,
                         ::testing::Values(ColumnCase{"First", "A;B  ;C;;E", 0, "A"},
                                           ColumnCase{"KeepsBlanks", "A;B  ;C;;E", 1, "B  "},
                                           ColumnCase{"Third", "A;B  ;C;;E", 2, "C"},
                                           ColumnCase{"EmptyColumn", "A;B  ;C;;E", 3, ""},
                                           ColumnCase{"Last", "A;B  ;C;;E", 4, "E"},
                                           ColumnCase{"PastTheLast", "A;B  ;C;;E", 5, ""},
                                           ColumnCase{"FarPastTheLast", "A;B  ;C;;E", 7, ""},
                                           ColumnCase{"AfterTrailingSemicolon", "A;B;", 2, ""},
                                           ColumnCase{"PastTrailingSemicolon", "A;B;", 3, ""},
                                           ColumnCase{"NoSemicolon", "Whole text", 0, "Whole text"},
                                           ColumnCase{"PastNoSemicolon", "Whole text", 1, ""},
                                           ColumnCase{"LeadingSemicolon", ";lead", 0, ""},
                                           ColumnCase{"EmptyRow", "", 0, ""},
                                           ColumnCase{"NegativeIndex", "A;B", -1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnTextTest, ReadsBackEveryColumnOfARowText)
{
    const Values band{"Aldehydes", "R-CO-H", "2830",        "2810", "2820",
                      "2720",      "m",      "C-H stretch", "12"};
    const std::string row = RowTextOf(band);
    const std::array<std::string, 8> columns{"Aldehydes", "R-CO-H", "2830  ", "2810  ",
                                             "2820  ",    "2720  ", "m",      "C-H stretch"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(ColumnText(row, k), columns[static_cast<std::size_t>(k)]) << "column " << k;
    }
    EXPECT_EQ(ColumnText(row, 8), "");
}

struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

class Utf8PrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(Utf8PrefixTest, NeverSplitsASequence)
{
    EXPECT_EQ(Utf8Prefix(GetParam().text, GetParam().maxBytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8PrefixTest,
    ::testing::Values(
        PrefixCase{"ShorterThanTheLimit", "abc", 5, "abc"},
        PrefixCase{"ExactlyTheLimit", "abc", 3, "abc"},
        PrefixCase{"CutsPlainText", "abcdef", 3, "abc"},
        PrefixCase{"DropsASplitTwoByteSequence", "a\xC3\xA9", 2, "a"},
        PrefixCase{"KeepsAWholeTwoByteSequence", "a\xC3\xA9", 3, "a\xC3\xA9"},
        PrefixCase{"DropsASplitThreeByteSequence", "\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
        PrefixCase{"StopsAtASequenceEnd", "\xE2\x82\xAC\xE2\x82\xAC", 4, "\xE2\x82\xAC"},
        PrefixCase{"DropsASplitFourByteSequence", "\xF0\x9F\x98\x80!", 3, ""},
        // Stray continuation bytes are not a sequence: a plain byte cut.
        PrefixCase{"StrayContinuationBytes", "\x80\x80\x80\x80\x80\x80", 5,
                   "\x80\x80\x80\x80\x80"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
