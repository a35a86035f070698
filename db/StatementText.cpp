#include "StatementText.h"

#include "StrToInt.h"

#include <cstddef>

namespace {

const char* const bandColumns =
    "SELECT Class, Struct, Hi, Lo, (Hi+Lo)/2, [2nd], Intensity, Assign, ID FROM IR WHERE Show";

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::string SqlStringLiteral(const std::string& text)
{
    std::string literal = "'";
    for (const char c : text) {
        if (c == '\'') {
            literal += '\'';
        }
        literal += c;
    }
    literal += '\'';
    return literal;
}

std::vector<std::int32_t> FollowIDList(const std::string& followIDs)
{
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (start <= followIDs.size()) {
        std::size_t end = followIDs.find(',', start);
        if (end == std::string::npos) {
            end = followIDs.size();
        }
        const std::string element = TrimBlanks(followIDs.substr(start, end - start));
        if (!element.empty()) {
            ids.push_back(StrToInt(element));
        }
        start = end + 1;
    }
    return ids;
}

std::string SelectBandsAtSql(std::int32_t wavenumber)
{
    return std::string(bandColumns) + " AND " + std::to_string(wavenumber) + " BETWEEN Lo AND Hi;";
}

std::string SelectBandsOfClassSql(const std::string& classText)
{
    if (classText == "All classes") {
        return std::string(bandColumns) + ";";
    }
    return std::string(bandColumns) + " AND Class = " + SqlStringLiteral(classText) + ";";
}

std::string SelectFollowAndHelpSql(std::int32_t id)
{
    return "SELECT Follow, Help FROM IR WHERE Show AND ID = " + std::to_string(id) + ";";
}

std::string SelectBandsByIDsSql(const std::vector<std::int32_t>& ids)
{
    std::string list;
    for (const std::int32_t id : ids) {
        if (!list.empty()) {
            list += ',';
        }
        list += std::to_string(id);
    }
    return std::string(bandColumns) + " AND ID IN (" + list + ");";
}

std::string HideRecordSql(std::int32_t id)
{
    return "UPDATE IR SET Show = 0 WHERE ID = " + std::to_string(id) + ";";
}

std::string ShowAllRecordsSql()
{
    return "Update IR SET Show = 1;";
}

std::string SetClassShowSql(const std::string& classText, int flag)
{
    return std::string("UPDATE IR SET Show = ") + (flag != 0 ? "1" : "0") +
           " WHERE Class = " + SqlStringLiteral(classText) + ";";
}

std::string SelectRecordHelpSql(std::int32_t id)
{
    return "SELECT Help FROM IR WHERE Show AND ID = " + std::to_string(id) + ";";
}

std::string CompactDatabaseSql()
{
    return "Vacuum;";
}
