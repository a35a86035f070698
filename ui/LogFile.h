#pragma once
// Writing the log's text to a file, as the platform's file stream did: the
// file is created anew and gets the text byte for byte, nothing added.

#include <stdexcept>
#include <string>

// The file could not be created; the message names its full path.
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file was created but the text did not reach it completely.
class EWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The absolute, normalised form of a file name, as the error messages show it.
std::string FullFileName(const std::string& fileName);

// Creates or replaces fileName with text. Throws EFCreateError
// ("Cannot create file <full name>") or EWriteError ("Stream write error").
void SaveTextToFile(const std::string& text, const std::string& fileName);
