#pragma once
// Our HTML Help: the one request the program makes, show the topic that a
// help file maps to a context number, in the program's own help window.

#include <cstdint>
#include <string>

constexpr unsigned HH_HELP_CONTEXT = 0x000F;

// hwndCaller is not used: the help window belongs to no other window. A bare
// file name is looked for in the program's directory. Problems are shown in
// the help window; nothing is raised.
void HtmlHelpA(std::intptr_t hwndCaller, const std::string& helpFile, unsigned command, std::int32_t data);

// Where HtmlHelpA looks for helpFile: a name with a directory stays as it is;
// a bare name is taken from the program's directory, matched without regard
// to case when no file has exactly that name.
std::string HelpFilePath(const std::string& helpFile);
