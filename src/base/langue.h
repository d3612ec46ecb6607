// The languages the game speaks. French is its own; every other one is a translation of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vash {

// Saved nowhere and shown by the control mode as its code: never renumber.
enum class Langue : uint8_t {
#define LANGUE(nom, code) nom,
#include "base/langues.def"
#undef LANGUE
};

inline constexpr Langue LANGUES[] = {
#define LANGUE(nom, code) Langue::nom,
#include "base/langues.def"
#undef LANGUE
};

// "fr", "en": the catalogues' and the data folders' names.
const char* CodeLangue(Langue l);
// The data folder of a language's own files (voice lines, launcher buttons): "" for French,
// whose files are the data's own, else "<code>/".
std::string DossierDeLangue(Langue l);
// A language code or a locale name ("en", "en_GB.UTF-8", "fr-CA"): the language it names when
// the game has it.
std::optional<Langue> LangueDuCode(std::string_view code);

// The language the system asks for, from gettext's variables (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG) read through `variable`: French under the C or POSIX locale or none, the first language
// of LANGUAGE that the game has, else the locale's own, else English.
Langue LangueDesVariables(const std::function<const char*(const char*)>& variable);
// The same choice from a list of the user's preferred locales, most preferred first (Windows).
Langue LangueDesPreferences(const std::vector<std::string>& locales);

}  // namespace vash
