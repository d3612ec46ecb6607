// Paths as the game holds them, UTF-8 strings, to the file system's and back. On Linux both are
// the same bytes; on Windows a plain std::string goes through the ANSI code page, which loses
// every folder named outside it (a user name with an accent).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace vash {

std::filesystem::path Chemin(std::string_view utf8);
std::string Utf8(const std::filesystem::path& p);
// std::fopen of a UTF-8 path.
std::FILE* Ouvre(const std::string& utf8, const char* mode);

}  // namespace vash
