#include "base/catalogue.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/cp1252.h"
#include "base/fichiers.h"

namespace vash {

namespace {

constexpr uint32_t MAGIQUE = 0x950412de;
constexpr size_t TETE = 28;  // magic, revision, count, two table offsets, hash table size, offset

// The catalogues of the run, read once at start and only read after: the one piece of state
// the texts share, as gettext's own catalogues were shared by the whole process.
std::array<Catalogue, std::size(LANGUES)>& Catalogues() {
  static std::array<Catalogue, std::size(LANGUES)> catalogues;
  return catalogues;
}

// A .mo file's 32-bit words, in the byte order its magic number says.
struct Mots {
  std::string_view octets;
  bool inverse = false;

  std::optional<uint32_t> operator()(size_t o) const {
    if (o > octets.size() || octets.size() - o < 4) return std::nullopt;
    const auto b = [this, o](size_t i) { return uint32_t(uint8_t(octets[o + i])); };
    return inverse ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3)
                   : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
  }

  // The text whose (length, offset) pair is at `paire`, up to its first NUL: a plural entry's
  // forms follow one another, NUL-separated, and the first is the singular.
  std::optional<std::string_view> Texte(size_t paire) const {
    const auto longueur = (*this)(paire), debut = (*this)(paire + 4);
    if (!longueur || !debut || *debut > octets.size() || octets.size() - *debut < *longueur)
      return std::nullopt;
    const std::string_view t = octets.substr(*debut, *longueur);
    return t.substr(0, t.find('\0'));
  }
};

std::string LitFichier(const std::string& chemin) {
  std::ifstream f(Chemin(chemin), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<Catalogue> LitCatalogue(std::string_view octets) {
  Mots mot{octets};
  const auto magique = mot(0);
  if (!magique) return std::nullopt;
  mot.inverse = *magique != MAGIQUE;
  if (mot(0) != MAGIQUE || octets.size() < TETE) return std::nullopt;
  // Revisions 0 and 1 share the tables read here (1 adds system-dependent texts, not used).
  if (*mot(4) >> 16 > 1) return std::nullopt;
  const size_t n = *mot(8), originaux = *mot(12), traductions = *mot(16);
  if (n > octets.size() / 8) return std::nullopt;
  Catalogue c;
  for (size_t i = 0; i < n; ++i) {
    const auto francais = mot.Texte(originaux + 8 * i);
    const auto traduit = mot.Texte(traductions + 8 * i);
    if (!francais || !traduit) return std::nullopt;
    if (!francais->empty() && !traduit->empty()) c.emplace(*francais, *traduit);
  }
  return c;
}

std::vector<std::string> OuvreCatalogues(const std::string& dossier) {
  std::vector<std::string> illisibles;
  for (Langue l : LANGUES) {
    Catalogue& c = Catalogues()[size_t(l)];
    c.clear();
    if (l == Langue::Francais) continue;
    const std::string chemin = dossier + "/" + CodeLangue(l) + "/LC_MESSAGES/vashmire.mo";
    std::error_code ec;
    if (!std::filesystem::exists(Chemin(chemin), ec)) continue;
    if (auto lu = LitCatalogue(LitFichier(chemin)))
      c = std::move(*lu);
    else
      illisibles.push_back(chemin);
  }
  return illisibles;
}

std::string TraduitUtf8(Langue l, const char* francais) {
  const Catalogue& c = Catalogues()[size_t(l)];
  const auto i = c.find(francais);
  return i == c.end() ? std::string(francais) : i->second;
}

std::string Traduit(Langue l, const char* francais) {
  return Cp1252DepuisUtf8(TraduitUtf8(l, francais));
}

std::string Formate(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  auto valeur = valeurs.begin();
  for (size_t i = 0; i < modele.size(); ++i) {
    if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] == 's' &&
        valeur != valeurs.end()) {
      texte += *valeur++;
      ++i;
    } else {
      texte += modele[i];
    }
  }
  return texte;
}

}  // namespace vash
