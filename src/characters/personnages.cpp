#include "characters/personnages.h"

#include "graphics/direct3d.h"
#include "shell/jeu.h"
#include "shell/shell.h"

namespace vash {

void Personnages::cree(const std::string& repertoire1, const std::string& repertoireVOIX1,
                       const std::string& nom1, double defense_moral1, double defense_intellect1,
                       double defense_confiance1, double defense_courage1, double ataque_moral1,
                       double ataque_intellect1, double ataque_confiance1, double ataque_courage1,
                       Integer raisonDetreConvaincu1, Integer argumentDetreConvaincu1,
                       Integer argument2DetreConvaincu1) {
  // Timers, counters and picture fields carry over from the previous character on purpose.
  etapePretre = 0;
  peutParler = VRAI;
  anime = Booleen(repertoire1 == "m7");  // the one animated guide; the match is exact
  etat = 0;
  derniereVoix.clear();
  repertoire = repertoire1;
  repertoireVOIX = repertoireVOIX1;
  raisonDetreConvaincu = raisonDetreConvaincu1;
  argumentDetreConvaincu = argumentDetreConvaincu1;
  argument2DetreConvaincu = argument2DetreConvaincu1;
  nom = nom1;
  defense_moral = defense_moral1;
  defense_intellect = defense_intellect1;
  defense_confiance = defense_confiance1;
  defense_courage = defense_courage1;
  ataque_moral_ = ataque_moral1;
  ataque_intellect_ = ataque_intellect1;
  ataque_confiance_ = ataque_confiance1;
  ataque_courage_ = ataque_courage1;
  agressif = FAUX;
}

void Personnages::Charger(Jeu& jeu) {
  for (int n = 0; n <= 30; ++n) {
    const std::string chemin = CheminImage(jeu, "mutant/" + repertoire, "bmp", n);
    if (chemin == "NO") continue;  // the slot keeps the previous character's picture
    TextureP t = ChargeTexture(jeu, chemin);
    if (!t) continue;
    CleNoire(jeu, *t);
    jeu.texturesPerso[size_t(n)] = t;
  }
  // Loading time must not count as the next frame's duration.
  jeu.tempsPrecedent = Temps(jeu);
}

}  // namespace vash
