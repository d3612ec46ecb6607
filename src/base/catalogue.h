// The game's fixed texts in the player's language, from gettext's compiled catalogues (.mo),
// read by the game itself on every platform. The French text is the key: a text with no
// translation, or a language without its catalogue, shows in French.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/langue.h"

namespace vash {

// A language's translations, by their French text (UTF-8 both).
using Catalogue = std::unordered_map<std::string, std::string>;

// The translations of a .mo file's bytes, in either byte order; none when the bytes are no
// catalogue (a wrong magic number, a table or a text outside the file). The header entry and
// entries without a translation are left out; of a plural entry the singular is kept.
std::optional<Catalogue> LitCatalogue(std::string_view octets);

// Reads the catalogue of every language of the game from `dossier`
// (<dossier>/<code>/LC_MESSAGES/vashmire.mo), in place of those read before. A missing
// catalogue leaves its language in French; the paths of those that exist but could not be read
// are returned, for the caller to tell.
std::vector<std::string> OuvreCatalogues(const std::string& dossier);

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
