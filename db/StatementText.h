#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Values enter statement text only in these forms: integers as decimals, texts as
// literals with every quote doubled.

std::string SqlStringLiteral(const std::string& text);

// The IDs of a Follow text: split at ",", blanks trimmed, empty elements dropped, each
// converted; the first element that is not an integer throws EConvertError.
std::vector<std::int32_t> FollowIDList(const std::string& followIDs);

// The text of each band statement for already converted values.
std::string SelectBandsAtSql(std::int32_t wavenumber);
std::string SelectBandsOfClassSql(const std::string& classText);
std::string SelectFollowAndHelpSql(std::int32_t id);
std::string SelectBandsByIDsSql(const std::vector<std::int32_t>& ids);
std::string HideRecordSql(std::int32_t id);
std::string ShowAllRecordsSql();
std::string SetClassShowSql(const std::string& classText, int flag);
std::string SelectRecordHelpSql(std::int32_t id);
std::string CompactDatabaseSql();
