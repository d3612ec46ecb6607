#include "characters/personnages.h"

#include "base/jeu.h"
#include "base/partage.h"
#include "graphics/textures.h"

namespace vash {

void Charger(Jeu& jeu) {
  const std::string dossier = "mutant/" + jeu.personnageCourant.repertoire;
  const NomsDossier noms = ListeDossier(jeu, dossier);
  for (int n = 0; n < int(NB_IMAGES_PERSO); ++n) {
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
