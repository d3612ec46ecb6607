#include "screen/vue.h"

#include "base/codes.h"
#include "base/jeu.h"
#include "characters/dialogue.h"
#include "characters/flamme.h"
#include "graphics/fx.h"
#include "graphics/quad.h"

namespace vash {

namespace {

// A quad over a rectangle of the 1024 x 768 design, one colour, no specular.
QuadTL QuadDesign(const Jeu& jeu, float x1, float y1, float x2, float y2, uint32_t couleur,
                  float u1, float v1, float u2, float v2) {
  return Quad(x1 * jeu.echelleX, y1 * jeu.echelleY, x2 * jeu.echelleX, y2 * jeu.echelleY, couleur,
              0, u1, v1, u2, v2);
}

void Melanges(Affichage& a, Melange src, Melange dest) {
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(src));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(dest));
}

void Blend(Affichage& a, bool oui) {
  a.SetRenderState(EtatRendu::AlphaBlendEnable, oui ? 1 : 0);
}

// The tunnel stretched over the world band, added with its own colour as the screen's filter.
void BandeTunnel(Jeu& jeu, double L) {
  Affichage& a = *jeu.affichage;
  EffetTunnel(jeu);
  Blend(a, true);
  const QuadTL q = QuadDesign(jeu, 0, 128, 1024, 640, Gris(0.3 * L), 0, 0, 1, 0.5f);
  Melanges(a, Melange::One, Melange::InvSrcColor);
  a.SetTexture(jeu.textureTunnel.get());
  a.DrawPrimitive(q);
  Blend(a, false);
}

void ImageSalle(Jeu& jeu, double L) {
  Affichage& a = *jeu.affichage;
  a.SetTexture(jeu.textureSalle.get());
  a.DrawPrimitive(QuadDesign(jeu, 256, 128, 768, 640, Gris(L), 0, 0, 0.999f, 1));
}

// What a room holds, over the panorama while exploring.
void ContenuSalle(Jeu& jeu, double L, const QuadTL& plasma) {
  Affichage& a = *jeu.affichage;
  Melanges(a, Melange::One, Melange::One);
  Blend(a, false);
  const Integer zone = jeu.joueur.zoneCourante;
  const Integer x = jeu.joueur.salleChargeeX, y = jeu.joueur.salleChargeeY;
  if (zone < 1) return;
  if (size_t(zone) >= jeu.zones.size() || x < 0 || x > 5 || y < 0 || y > 5) return;  // bad save
  const Salle& s = jeu.zones[size_t(zone)].salles[size_t(x)][size_t(y)];
  switch (s.contenu) {
    case Contenu::Inscription:
      BandeTunnel(jeu, L);
      ImageSalle(jeu, L);
      break;
    case Contenu::Coffre:
      EffetPlasma(jeu);
      Blend(a, true);
      a.SetTexture(jeu.texturePlasma.get());
      a.DrawPrimitive(plasma);
      Blend(a, false);
      ImageSalle(jeu, L);
      break;
    case Contenu::Rien:
    case -1:  // no room holds it, but the empty room's band is drawn for it too
      EffetPlasma(jeu);
      Blend(a, true);
      a.SetTexture(jeu.texturePlasma.get());
      a.DrawPrimitive(plasma);
      break;  // blending stays on, as the next drawer sets its own
    default:
      break;
  }
}

}  // namespace

void AfficheJeu(Jeu& jeu) {
  Affichage& a = *jeu.affichage;
  if (jeu.joueur.zoneCourante > NB_ZONES_GENEREES) {  // a vestibule: only its guide
    EffetFond(jeu);
    AfficherDIAL(jeu);
    return;
  }
  jeu.tempsPulsation += jeu.deltaTemps;
  const double L = jeu.transition.luminosite;
  const QuadTL gauche = QuadDesign(jeu, 0, 128, 512, 640, Gris(L), 0, 0, 0.999f, 1);
  const QuadTL droite = QuadDesign(jeu, 512, 128, 1024, 640, Gris(L), 0.001f, 0, 1, 1);
  // The panorama is added onto the flames when the aura burns.
  if (jeu.modeJeu == Mode::Face && EffetFlame(jeu)) {
    Blend(a, true);
    Melanges(a, Melange::One, Melange::One);
  }
  a.SetTexture(jeu.textures[TEXTURE_PANORAMA_GAUCHE].get());
  a.DrawPrimitive(gauche);
  a.SetTexture(jeu.textures[TEXTURE_PANORAMA_DROIT].get());
  a.DrawPrimitive(droite);
  a.SetTexture(nullptr);
  Blend(a, false);

  if (jeu.modeJeu == Mode::Exploration) {
    const float u0 = float(jeu.anglePanorama) / 1024.0f;
    const double clarte = jeu.couchesPlasma[size_t(jeu.couchePlasma)].clarte;
    ContenuSalle(jeu, L, QuadDesign(jeu, 0, 128, 1024, 640, Gris(L * clarte), u0, 0, u0 + 1, 0.5f));
  } else if (jeu.modeJeu == Mode::Face) {
    BandeTunnel(jeu, L);
    AfficherDIAL(jeu);
  }
}

void AfficheCurseur(Jeu& jeu) {
  Affichage& a = *jeu.affichage;
  const double L = jeu.transition.luminosite;
  const float x1 = float(jeu.sourisX) - 1024 * jeu.echelleX;
  const float x2 = float(jeu.sourisX) + 1024 * jeu.echelleX;
  const float y1 = float(jeu.sourisY) - 1024 * jeu.echelleY;
  const float y2 = float(jeu.sourisY) + 1024 * jeu.echelleY;
  Blend(a, true);
  // Far from the pointer the picture darkens; around it a glow is added.
  a.SetTexture(jeu.textures[TEXTURE_OMBRE_POINTEUR].get());
  Melanges(a, Melange::Zero, Melange::SrcColor);
  a.DrawPrimitive(Quad(x1, y1, x2, y2, Gris(1), 0, 0.001f, 0, 1, 1));
  a.SetTexture(jeu.textures[TEXTURE_HALO_POINTEUR].get());
  Melanges(a, Melange::One, Melange::One);
  a.DrawPrimitive(Quad(x1, y1, x2, y2, Gris(0.2 * L), 0, 0.001f, 0, 1, 1));
  Blend(a, false);
}

}  // namespace vash
