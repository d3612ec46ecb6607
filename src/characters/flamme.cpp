/*
 * Builds and draws the fire effects of a hostile character. InitFlame paints three flame textures
 * from pictures 0 to 2 and uploads them, so those pictures must be loaded first. EffetFlame then
 * draws the one that matches the current picture, and AfficheMasque lays a veil over the band
 * during the wind-up.
 */
#include "characters/flamme.h"

#include <algorithm>

#include "base/jeu.h"
#include "base/personnages.h"
#include "graphics/quad.h"

namespace vash {

namespace {

constexpr int COTE = 512;

// Multiplies the frame by what is drawn: white leaves it as it is, black blackens it. Callers
// switch blending off afterwards.
void Multiplie(Affichage& a) {
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::Zero));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::SrcColor));
}

bool AuMoins(const TextureP& t, int largeur, int hauteur) {
  return t && t->largeur >= largeur && t->hauteur >= hauteur;
}

// Paints, above every top edge of the picture's silhouette, a column of the flame ramp.
void PeintFlammes(Texture& flamme, const Texture& image, const Texture& rampe) {
  bool ouvert = true;  // carried from one column to the next, as the game always did
  for (int x = 0; x < COTE; ++x) {
    for (int y = 0; y < COTE; ++y) {
      const uint16_t c = image.Pixel(x, y);
      if (c == 0) {
        ouvert = true;
      } else if (ouvert) {
        ouvert = false;
        // k is both the height above the edge and the ramp's row: an edge at y = 3 paints rows 3,
        // 2 and 1 with ramp rows 0, 1 and 2.
        for (int k = 0; k <= 255; ++k) {
          const int yk = y - k;
          if (yk <= 0) break;  // row 0 is never painted
          if (flamme.Pixel(x, yk) == 0) flamme.EcritPixel(x, yk, rampe.Pixel(10, k));
        }
      }
    }
  }
}

}  // namespace

void AfficheMasque(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  Affichage& a = *jeu.affichage;
  // zoom falls from 0.5 to 0 before the blow: at 0.5 the grey is 0 and u spans 0 to 1, at 0.1 the
  // grey is 0.8 and u spans 0.4 to 0.6.
  const uint32_t s = Gris(1 - 2 * double(p.zoom));
  const bool basse = p.typeAttaque == 0 || p.typeAttaque == 2;
  const float v1 = basse ? 0.5f : 0.0f;
  a.SetTexture(jeu.textures[TEXTURE_VOILE_FRAPPE].get());
  Multiplie(a);
  a.DrawPrimitive(Quad(0, 128 * jeu.echelleY, 1024 * jeu.echelleX, 640 * jeu.echelleY, Gris(1), s,
                       0.5f - p.zoom, v1, 0.5f + p.zoom, v1 + 0.5f));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

void InitFlame(Jeu& jeu) {
  const TextureP& rampe = jeu.textures[TEXTURE_RAMPE_FLAMME];
  for (size_t p = 0; p < 3; ++p) {
    const TextureP& flamme = jeu.texturesFlamme[p];
    if (!AuMoins(flamme, COTE, COTE)) continue;
    // PeintFlammes writes only on zero pixels, so the previous flames must be cleared first.
    std::fill(flamme->pixels.begin(), flamme->pixels.end(), uint16_t(0));
    // A missing or too small picture or ramp leaves its flame texture black.
    if (AuMoins(rampe, 11, 256) && AuMoins(jeu.texturesPerso[p], COTE, COTE)) {
      PeintFlammes(*flamme, *jeu.texturesPerso[p], *rampe);
    }
    jeu.affichage->Televerse(*flamme);
  }
}

bool EffetFlame(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  if (!p.agressif || p.numeroImage == 1) return false;
  if (p.numeroImage < 0 || p.numeroImage > 2) return false;  // only pictures 0..2 have an aura
  p.phaseFlamme -= Single(0.1 * jeu.deltaTemps);
  // The phase falls by 0.1 a second and so loops every ten seconds; -0.05 becomes 0.95.
  if (p.phaseFlamme < 0) p.phaseFlamme += 1;
  Affichage& a = *jeu.affichage;
  const float x1 = 256 * jeu.echelleX, x2 = 768 * jeu.echelleX;
  const float y1 = 128 * jeu.echelleY, y2 = 640 * jeu.echelleY;
  a.SetTexture(jeu.texturesFlamme[size_t(p.numeroImage)].get());
  a.DrawPrimitive(Quad(x1, y1, x2, y2, Gris(0.55 * jeu.transition.luminosite), 0, 0, 0, 1, 1));
  Multiplie(a);
  a.SetTexture(jeu.textures[TEXTURE_SCINTILLEMENT].get());
  a.DrawPrimitive(Quad(x1, y1, x2, y2, Gris(1), 0, 0, -p.phaseFlamme, 1, 1 - p.phaseFlamme));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  return true;
}

}  // namespace vash
