#include "base/catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include "base/cp1252.h"
#include "base/fichiers.h"

#ifndef __EMSCRIPTEN__
extern "C" int _nl_msg_cat_cntr;  // gettext's own: raised to make a change of language known
#endif

namespace vash {

namespace {

constexpr const char* DOMAINE = "vashmire";

// gettext keeps one language for the whole process, chosen by LANGUAGE: the last one set here.
// Changing it at run time is gettext's documented way; only the tests speak both in one process.
Langue& LangueDeGettext() {
  static Langue courante = Langue::Francais;
  return courante;
}

void ChoisitLangue(Langue l) {
  if (LangueDeGettext() == l) return;
  LangueDeGettext() = l;
#if defined(__EMSCRIPTEN__)
  // The browser's C library reads its catalogues by the name of the messages' locale.
  std::setlocale(LC_MESSAGES, CodeLangue(l));
#elif defined(_WIN32)
  _putenv_s("LANGUAGE", CodeLangue(l));
  ++_nl_msg_cat_cntr;
#else
  setenv("LANGUAGE", CodeLangue(l), 1);
  ++_nl_msg_cat_cntr;
#endif
}

}  // namespace

void OuvreCatalogues(const std::string& dossier) {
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
}

std::string TraduitUtf8(Langue l, const char* francais) {
  if (l == Langue::Francais) return francais;
  ChoisitLangue(l);
  return dgettext(DOMAINE, francais);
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
