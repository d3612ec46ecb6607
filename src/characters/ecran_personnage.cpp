#include "characters/ecran_personnage.h"

#include <algorithm>

#include "base/jeu.h"
#include "graphics/quad.h"

namespace vash {

namespace {

const Texture* Image(const Jeu& jeu, int n) {
  return jeu.texturesPerso[size_t(std::clamp(n, 0, int(jeu.texturesPerso.size()) - 1))].get();
}

void Multiplie(Affichage& a) {
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::Zero));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::SrcColor));
}

}  // namespace

void DessinePersonnage(Jeu& jeu) {
  const Personnages& p = jeu.personnageCourant;
  Affichage& a = *jeu.affichage;
  const double L = jeu.transition.luminosite;
  // The picture grows past the band as a blow comes (zoom up to 0.5).
  const float z = 1200 * p.zoom;
  const float x1 = (256 - z) * jeu.echelleX, x2 = (768 + z) * jeu.echelleX;
  const float y1 = (128 - z) * jeu.echelleY, y2 = (640 + z) * jeu.echelleY;
  auto quad = [&](uint32_t diffuse, uint32_t speculaire) {
    return Quad(x1, y1, x2, y2, diffuse, speculaire, 0, 0, 1, 1);
  };
  if (!p.anime) {
    if (!p.agressif) {
      // The shadow picture darkens the room behind a speaking character.
      Multiplie(a);
      a.SetTexture(Image(jeu, 16));
      a.DrawPrimitive(quad(Gris(1), 0));
      a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
    }
    a.SetTexture(Image(jeu, p.numeroImage));
    a.DrawPrimitive(quad(Gris(L), 0));
    return;
  }
  // An animated guide: the two previous frames leave trails.
  Multiplie(a);
  a.SetTexture(Image(jeu, p.p1));
  a.DrawPrimitive(quad(Gris(0), Gris(p.f)));
  a.SetTexture(Image(jeu, p.p2));
  a.DrawPrimitive(quad(Gris(0), Gris(p.f + 0.5)));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  a.SetTexture(Image(jeu, p.numeroImage));
  a.DrawPrimitive(quad(Gris(0.2 * L), 0));
}

}  // namespace vash
