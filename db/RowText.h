#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The first bytes of text, at most maxBytes, never ending inside a UTF-8 sequence.
std::string Utf8Prefix(const std::string& text, std::size_t maxBytes);
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

// The list-box text of one band row from the nine band columns (Class, Struct, Hi, Lo,
// (Hi+Lo)/2, 2nd, Intensity, Assign, ID); a null value reads as the empty text.
// Converts Hi and Lo, so it throws EConvertError for a row that is not a band.
std::string RowText(const char* const values[9]);
// The same text, written into row in place of its contents (its buffer is reused).
void AssignRowText(std::string& row, const char* const values[9]);

// Column k of a list-box row split at ";": column 0 is the text before the first ";",
// column k the text after the k-th ";" up to the next; empty past the last separator.
std::string ColumnText(const std::string& row, int k);
