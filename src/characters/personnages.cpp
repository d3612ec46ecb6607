#include "base/personnages.h"

#include "base/jeu.h"
#include "base/partage.h"
#include "graphics/direct3d.h"

namespace vash {

void Personnages::cree(const Profil& profil) {
  // Timers, counters and picture fields carry over from the previous character on purpose.
  etapePretre = 0;
  peutParler = true;
  anime = profil.repertoire == "m7";  // the one animated guide; the match is exact
  etat = Cycle::Repos;
  derniereVoix.clear();
  repertoire = profil.repertoire;
  repertoireVOIX = profil.repertoireVOIX;
  raisonDetreConvaincu = profil.raisonDetreConvaincu;
  argumentDetreConvaincu = profil.argumentDetreConvaincu;
  argument2DetreConvaincu = profil.argument2DetreConvaincu;
  nom = profil.nom;
  defense_moral = profil.defense_moral;
  defense_intellect = profil.defense_intellect;
  defense_confiance = profil.defense_confiance;
  defense_courage = profil.defense_courage;
  ataque_moral_ = profil.ataque_moral;
  ataque_intellect_ = profil.ataque_intellect;
  ataque_confiance_ = profil.ataque_confiance;
  ataque_courage_ = profil.ataque_courage;
  agressif = false;
}

void Personnages::Charger(Jeu& jeu) {
  const std::string dossier = "mutant/" + repertoire;
  const NomsDossier noms = ListeDossier(jeu, dossier);
  for (int n = 0; n <= 30; ++n) {
    const std::string chemin = CheminImage(jeu, dossier, "bmp", n, &noms);
    if (chemin == "NO") continue;  // the slot keeps the previous character's picture
    // Black keyed; the flame reads the silhouettes of pictures 0 to 2.
    TextureP t = ChargeTexture(jeu, chemin, {.cleNoire = true, .lue = n <= 2});
    if (!t) continue;
    jeu.texturesPerso[size_t(n)] = t;
  }
  // Loading time must not count as the next frame's duration.
  jeu.tempsPrecedent = Temps(jeu);
}

}  // namespace vash
