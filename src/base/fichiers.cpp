/*
 * Rewraps the same UTF-8 bytes as char8_t and back, so std::filesystem reads them as UTF-8
 * whatever the locale.
 */
#include "base/fichiers.h"

namespace vash {

std::filesystem::path Chemin(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

std::FILE* Ouvre(const std::string& utf8, const char* mode) {
#ifdef _WIN32
  const std::string_view m(mode);
  // Widening char by char suffices: fopen modes are plain ASCII.
  return _wfopen(Chemin(utf8).c_str(), std::wstring(m.begin(), m.end()).c_str());
#else
  return std::fopen(utf8.c_str(), mode);
#endif
}

}  // namespace vash
