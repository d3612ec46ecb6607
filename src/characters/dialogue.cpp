// Voice lines of the characters, and the per-frame animation of the character screen.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "base/personnages.h"
#include "characters/ecran_personnage.h"
#include "characters/texte_voix.h"
#include "menus/actions.h"
#include "sound/son.h"

namespace vash {

namespace {

constexpr int MAX_REPLIQUES = 21;  // lines 000..020 of a category
constexpr size_t MAX_TEXTE = 1000;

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

}  // namespace

std::string LitTexteVoix(Jeu& jeu, const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  if (!f) return "";
  std::string texte(MAX_TEXTE, '\0');
  f.read(texte.data(), std::streamsize(MAX_TEXTE));
  texte.resize(size_t(f.gcount()));
  if (texte.empty()) SignaleFichier(jeu, fichier, N_("le texte de la réplique"));
  const size_t zero = texte.find('\0');
  if (zero != std::string::npos) texte.resize(zero);
  return texte;
}

void Personnages::DIAL_Dire(Jeu& jeu, const std::string& prefixe) {
  const std::vector<int> lignes = Repliques(jeu, prefixe);
  const Long n = Long(lignes.size());
  if (n == 0) return;
  Long k = 0;
  if (prefixe == derniereVoix) {
    ++numeroReplique;
    k = numeroReplique;
    if (k == n - 1) {
      peutParler = false;  // the last line: "Parle moi encore" is no longer offered
      ConstruitActions(jeu);
    }
    k = ((k % n) + n) % n;
  } else {
    numeroReplique = 0;
  }
  derniereVoix = prefixe;
  const std::string base = prefixe + TroisChiffres(lignes[size_t(k)]);
  dureeVoix = ChargeVoix(jeu, base + ".wav");
  jeu.messageCourant = LitTexteVoix(jeu, base + ".txt");
}

void Personnages::DIAL_Parler(Jeu& jeu) {
  DIAL_Dire(jeu, Prefixe(jeu, *this, "parler"));
}
void Personnages::DIAL_Interroger(Jeu& jeu) {
  DIAL_Dire(jeu, Prefixe(jeu, *this, "i"));
}
void Personnages::DIAL_Bonjour(Jeu& jeu) {
  DIAL_Dire(jeu, Prefixe(jeu, *this, "bonjour"));
}
void Personnages::DIAL_Solliciter(Jeu& jeu) {
  if (raisonDetreConvaincu != 0) {
    DIAL_Dire(jeu, Prefixe(jeu, *this, "refus"));
    return;
  }
  DIAL_Dire(jeu, Prefixe(jeu, *this, "accept"));
  vassal = true;
  ConstruitActions(jeu);
}

void Personnages::AnimeImage(Jeu& jeu) {
  const double dt = jeu.deltaTemps;
  if (anime) {
    // Twelve frames a loop; a long frame must still land inside the loop.
    tempsImage = std::fmod(tempsImage + 8 * dt, 12.0);
    if (tempsImage < 0) tempsImage += 12.0;
    if (tempsImage >= 12.0) tempsImage -= 12.0;
    numeroImage = Integer(std::floor(tempsImage) + 1);
    p1 = Integer(numeroImage - 1 < 1 ? 12 : numeroImage - 1);
    p2 = Integer(numeroImage - 2 < 1 ? numeroImage - 2 + 12 : numeroImage - 2);
    f = (tempsImage - std::floor(tempsImage)) / 2;
    return;
  }
  if (agressif) {
    tempsImage -= dt;
    if (tempsImage <= 0) numeroImage = 0;
    return;
  }
  if (dureeVoix > 0) dureeVoix = std::max(0.0, dureeVoix - dt);
  if (tempsImage > 0) {
    // The mouth: 2e+2, 2e+1, 2e+2 for a seventh of a second each.
    tempsImage -= 7 * dt;
    const double k = std::floor(tempsImage);
    if (k == 1) numeroImage = Integer(2 * expression + 1);
    if (k == 0 || k == 2) numeroImage = Integer(2 * expression + 2);
    return;
  }
  numeroImage = 0;
  if (dureeVoix > 0) {
    tempsImage = 3.0;
    expression = Integer(std::floor(jeu.r() * 3.9999));
    return;
  }
  // A silent face tries an idle expression about every half second.
  tempsClignement -= dt;
  if (tempsClignement < 0) {
    tempsClignement += 0.5;
    if (jeu.r() < 0.15) {
      tempsImage = 3.0;
      expression = Integer(std::floor(jeu.r() * 2.9999) + 4);
    }
  }
}

void Personnages::AfficherDIAL(Jeu& jeu) {
  const int y = int(std::nearbyint(jeu.hauteurEcran * 0.16666666));
  const int h = int(std::nearbyint(jeu.hauteurEcran * 0.66666666));
  jeu.affichage->SetViewport(0, y, jeu.largeurEcran, h);
  PasCycleAttaque(jeu);
  AnimeImage(jeu);
  DessinePersonnage(jeu);
  if (etat == Cycle::Elan) {
    // The picture of this frame was drawn with the previous zoom.
    zoom = Single(minuterie >= 0.5 ? 0.5 : std::max(0.0, minuterie));
    AfficheMasque(jeu);
  }
  jeu.affichage->SetViewport(0, 0, jeu.largeurEcran, jeu.hauteurEcran);
}

}  // namespace vash
