/*
 * Chooses the game's language from locale names. The environment is reduced to an ordered list of
 * preferences, and the first one whose language the game has wins.
 */
#include "base/langue.h"

#include <cctype>

namespace vash {

namespace {

// "en_GB.UTF-8@euro" -> "en"
std::string_view Langage(std::string_view locale) {
  size_t n = 0;
  while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n]))) ++n;
  return locale.substr(0, n);
}

bool LocaleNeutre(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

const char* CodeLangue(Langue l) {
  // Expanded from the same list as the enum, so a Langue's value is its index here.
  static constexpr const char* CODES[] = {
#define LANGUE(nom, code) code,
#include "base/langues.def"
#undef LANGUE
  };
  return CODES[size_t(l)];
}

std::string DossierDeLangue(Langue l) {
  return l == Langue::Francais ? "" : std::string(CodeLangue(l)) + "/";
}

std::optional<Langue> LangueDuCode(std::string_view code) {
  const std::string_view langage = Langage(code);
  for (Langue l : LANGUES)
    if (langage.size() == 2 && langage == CodeLangue(l)) return l;
  return std::nullopt;
}

Langue LangueDesPreferences(const std::vector<std::string>& locales) {
  for (const std::string& locale : locales)
    if (const auto l = LangueDuCode(locale)) return *l;
  // No preference at all gives French; preferences the game cannot meet give English.
  return locales.empty() ? Langue::Francais : Langue::Anglais;
}

Langue LangueDesVariables(const std::function<const char*(const char*)>& variable) {
  std::string_view locale;
  for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = variable(nom);
    // A variable set but empty counts as unset, so the next one decides.
    if (v && *v) {
      locale = v;
      break;
    }
  }
  // Under the C locale gettext itself ignores LANGUAGE: so does the game.
  if (LocaleNeutre(locale)) return Langue::Francais;
  std::vector<std::string> preferences;
  if (const char* liste = variable("LANGUAGE")) {
    std::string_view reste = liste;
    while (!reste.empty()) {
      const size_t fin = reste.find(':');
      // Empty entries are skipped: "xx::en" gives "xx", then "en". With no colon left, substr
      // takes the whole remainder.
      if (fin != 0) preferences.emplace_back(reste.substr(0, fin));
      if (fin == std::string_view::npos) break;
      reste.remove_prefix(fin + 1);
    }
  }
  // Added last, so LANGUAGE outranks it; the list is then never empty, and the final fallback is
  // English.
  preferences.emplace_back(locale);
  return LangueDesPreferences(preferences);
}

}  // namespace vash
