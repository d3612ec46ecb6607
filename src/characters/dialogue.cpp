// Voice lines of the characters, and the per-frame animation of the character screen.
#include "characters/dialogue.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/arrondi.h"
#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "base/personnages.h"
#include "characters/confrontation.h"
#include "characters/ecran_personnage.h"
#include "characters/flamme.h"
#include "characters/texte_voix.h"
#include "menus/construit_actions.h"
#include "sound/son.h"

namespace vash {

namespace {

constexpr int MAX_REPLIQUES = 21;  // lines 000..020 of a category

std::string TroisChiffres(int k) {
  char t[8];
  std::snprintf(t, sizeof t, "%03d", k);
  return t;
}

// The numbers of the lines that exist, in order: a gap in the numbering is skipped, and a
// line that is a folder is named once.
std::vector<int> Repliques(Jeu& jeu, const std::string& prefixe) {
  namespace fs = std::filesystem;
  std::vector<int> r;
  std::error_code ec;
  for (int k = 0; k < MAX_REPLIQUES; ++k) {
    const std::string voix = prefixe + TroisChiffres(k) + ".wav";
    const fs::file_status s = fs::status(Chemin(voix), ec);
    if (fs::is_regular_file(s))
      r.push_back(k);
    else if (fs::exists(s))
      SignaleFichier(jeu, voix, N_("la réplique"));
  }
  return r;
}

std::string Prefixe(const Jeu& jeu, const Personnages& p, const std::string& categorie) {
  return jeu.dossierDonnees + "/" + DossierDeLangue(jeu.langue) + "voice/" + p.repertoireVOIX +
         "/" + categorie;
}

void DIAL_Dire(Jeu& jeu, const std::string& prefixe) {
  Personnages& p = jeu.personnageCourant;
  const std::vector<int> lignes = Repliques(jeu, prefixe);
  const Long n = Long(lignes.size());
  if (n == 0) return;
  Long k = 0;
  if (prefixe == p.derniereVoix) {
    ++p.numeroReplique;
    k = p.numeroReplique;
    if (k == n - 1) {
      p.peutParler = false;  // the last line: "Parle moi encore" is no longer offered
      ConstruitActions(jeu);
    }
    k = ((k % n) + n) % n;
  } else {
    p.numeroReplique = 0;
  }
  p.derniereVoix = prefixe;
  const std::string base = prefixe + TroisChiffres(lignes[size_t(k)]);
  p.dureeVoix = ChargeVoix(jeu, base + ".wav");
  jeu.messageCourant = LitTexteVoix(jeu, base + ".txt");
}

}  // namespace

void DIAL_Interroger(Jeu& jeu) {
  DIAL_Dire(jeu, Prefixe(jeu, jeu.personnageCourant, "i"));
}

void AnimeImage(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  const double dt = jeu.deltaTemps;
  if (p.anime) {
    // Twelve frames a loop; a long frame must still land inside the loop.
    p.tempsImage = std::fmod(p.tempsImage + 8 * dt, 12.0);
    if (p.tempsImage < 0) p.tempsImage += 12.0;
    if (p.tempsImage >= 12.0) p.tempsImage -= 12.0;
    p.numeroImage = Integer(std::floor(p.tempsImage) + 1);
    p.p1 = Integer(p.numeroImage - 1 < 1 ? 12 : p.numeroImage - 1);
    p.p2 = Integer(p.numeroImage - 2 < 1 ? p.numeroImage - 2 + 12 : p.numeroImage - 2);
    p.f = (p.tempsImage - std::floor(p.tempsImage)) / 2;
    return;
  }
  if (p.agressif) {
    p.tempsImage -= dt;
    if (p.tempsImage <= 0) p.numeroImage = 0;
    return;
  }
  if (p.dureeVoix > 0) p.dureeVoix = std::max(0.0, p.dureeVoix - dt);
  if (p.tempsImage > 0) {
    // The mouth: 2e+2, 2e+1, 2e+2 for a seventh of a second each.
    p.tempsImage -= 7 * dt;
    const double k = std::floor(p.tempsImage);
    if (k == 1) p.numeroImage = Integer(2 * p.expression + 1);
    if (k == 0 || k == 2) p.numeroImage = Integer(2 * p.expression + 2);
    return;
  }
  p.numeroImage = 0;
  if (p.dureeVoix > 0) {
    p.tempsImage = 3.0;
    p.expression = Integer(std::floor(jeu.r() * 3.9999));
    return;
  }
  // A silent face tries an idle expression about every half second.
  p.tempsClignement -= dt;
  if (p.tempsClignement < 0) {
    p.tempsClignement += 0.5;
    if (jeu.r() < 0.15) {
      p.tempsImage = 3.0;
      p.expression = Integer(std::floor(jeu.r() * 2.9999) + 4);
    }
  }
}

void AfficherDIAL(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  const int y = Arrondi(jeu.hauteurEcran * 0.16666666);
  const int h = Arrondi(jeu.hauteurEcran * 0.66666666);
  jeu.affichage->SetViewport(0, y, jeu.largeurEcran, h);
  PasCycleAttaque(jeu);
  AnimeImage(jeu);
  DessinePersonnage(jeu);
  if (p.etat == Cycle::Elan) {
    // The picture of this frame was drawn with the previous zoom.
    p.zoom = Single(p.minuterie >= 0.5 ? 0.5 : std::max(0.0, p.minuterie));
    AfficheMasque(jeu);
  }
  jeu.affichage->SetViewport(0, 0, jeu.largeurEcran, jeu.hauteurEcran);
}

}  // namespace vash
