#include "LogFile.h"

#include <cstdio>
#include <filesystem>
#include <memory>

std::string FullFileName(const std::string& fileName)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : full.lexically_normal().string();
}

void SaveTextToFile(const std::string& text, const std::string& fileName)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "wb"),
                                                         &std::fclose);
    if (!file)
        throw EFCreateError("Cannot create file " + FullFileName(fileName));
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // The buffered bytes reach the file only at the close, which can fail too.
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed)
        throw EWriteError("Stream write error");
}
