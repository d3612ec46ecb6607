#include "base/catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "base/cp1252.h"
#include "base/fichiers.h"

#ifndef __EMSCRIPTEN__
extern "C" int _nl_msg_cat_cntr;  // gettext's own: raised to make a change of language known
#endif

namespace vash {

namespace {

constexpr const char* DOMAINE = "vashmire";

#ifndef __EMSCRIPTEN__
// gettext keeps one language for the whole process, chosen by LANGUAGE: the last one set here.
// Changing it at run time is gettext's documented way; only the tests speak both in one process.
Langue& LangueDeGettext() {
  static Langue courante = Langue::Francais;
  return courante;
}

void ChoisitLangue(Langue l) {
  if (LangueDeGettext() == l) return;
  LangueDeGettext() = l;
#ifdef _WIN32
  _putenv_s("LANGUAGE", CodeLangue(l));
#else
  setenv("LANGUAGE", CodeLangue(l), 1);
#endif
  ++_nl_msg_cat_cntr;
}

#else
// The browser's C library has gettext's functions, but its lookup faults on a catalogue it has
// mapped (the map's size comes out wrong): in a page the catalogues are read here, whole, once
// per language. A catalogue is gettext's .mo file: after a magic number, N pairs (length,
// offset) for the French texts and N for their translations.
using Catalogue = std::unordered_map<std::string, std::string>;

std::string& DossierCatalogues() {
  static std::string dossier;
  return dossier;
}

Catalogue LitCatalogue(const std::string& chemin) {
  std::ifstream f(Chemin(chemin), std::ios::binary);
  const std::string mo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto mot = [&mo](size_t o) {
    uint32_t v = 0;
    if (o <= mo.size() && mo.size() - o >= 4) std::memcpy(&v, mo.data() + o, 4);
    return size_t(v);
  };
  const auto texte = [&mo, &mot](size_t paire, std::string& t) {
    const size_t longueur = mot(paire), debut = mot(paire + 4);
    if (debut > mo.size() || mo.size() - debut < longueur) return false;
    t.assign(mo, debut, longueur);
    return true;
  };
  Catalogue c;
  if (mot(0) != 0x950412de) return c;
  const size_t n = mot(8), originaux = mot(12), traductions = mot(16);
  for (size_t i = 0; i < n; ++i) {
    std::string francais, traduit;
    if (!texte(originaux + 8 * i, francais) || !texte(traductions + 8 * i, traduit)) break;
    if (!francais.empty() && !traduit.empty()) c.emplace(std::move(francais), std::move(traduit));
  }
  return c;
}

const Catalogue& CatalogueDe(Langue l) {
  static std::unordered_map<std::string, Catalogue> lus;
  const std::string code = CodeLangue(l);
  auto i = lus.find(code);
  if (i == lus.end()) {
    const std::string chemin = DossierCatalogues() + "/" + code + "/LC_MESSAGES/" + DOMAINE + ".mo";
    i = lus.emplace(code, LitCatalogue(chemin)).first;
  }
  return i->second;
}
#endif

}  // namespace

void OuvreCatalogues(const std::string& dossier) {
#ifdef __EMSCRIPTEN__
  DossierCatalogues() = dossier;
#else
  // gettext ignores LANGUAGE under the C locale; C.UTF-8 changes nothing else the game uses.
#ifdef _WIN32
  // libintl reads the locale's name from these variables (Wine passes a Unix shell's on).
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valeur = std::getenv(v);
    if (!valeur || !*valeur) continue;
    if (std::string_view(valeur) == "C") _putenv_s(v, "C.UTF-8");
    break;
  }
  // The wide form finds a folder whose name the ANSI code page cannot spell.
  wbindtextdomain(DOMAINE, Chemin(dossier).c_str());
#else
#ifdef __GLIBC__
  const char* actuelle = std::setlocale(LC_MESSAGES, nullptr);
  if (!actuelle || std::string_view(actuelle) == "C") std::setlocale(LC_MESSAGES, "C.UTF-8");
#endif
  bindtextdomain(DOMAINE, dossier.c_str());
#endif
  bind_textdomain_codeset(DOMAINE, "UTF-8");
#endif
}

std::string TraduitUtf8(Langue l, const char* francais) {
  if (l == Langue::Francais) return francais;
#ifdef __EMSCRIPTEN__
  const Catalogue& c = CatalogueDe(l);
  const auto i = c.find(francais);
  return i == c.end() ? std::string(francais) : i->second;
#else
  ChoisitLangue(l);
  return dgettext(DOMAINE, francais);
#endif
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
