#pragma once
// A parameterised case's phrase as a test name: GoogleTest takes letters,
// digits and underscores only ("close, Yes, file chosen" -> "CloseYesFileChosen").

#include <cctype>
#include <string>

inline std::string CaseName(const std::string& phrase)
{
    std::string name;
    bool wordStart = true;
    for (const char c : phrase) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}
