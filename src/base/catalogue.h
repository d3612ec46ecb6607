// The game's fixed texts in the player's language, from gettext's catalogues. The French text is
// the key: a text with no translation, or a language without its catalogue, shows in French.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/langue.h"

namespace vash {

// Opens the catalogues of `dossier` (<data>/locale/<code>/LC_MESSAGES/vashmire.mo).
void OuvreCatalogues(const std::string& dossier);

// `francais` is UTF-8 in the sources. The game's screen takes Windows-1252 (Traduit); what the
// program prints or shows in a window takes UTF-8 (TraduitUtf8).
std::string Traduit(Langue l, const char* francais);
std::string TraduitUtf8(Langue l, const char* francais);

// Each "%s" of the model in turn replaced by a value: a translation may move them, never drop
// one (msgfmt checks it).
std::string Formate(std::string_view modele, std::initializer_list<std::string_view> valeurs);

// Marks a text for the catalogues where it is looked up later than it is written.
constexpr const char* N_(const char* francais) {
  return francais;
}

}  // namespace vash
