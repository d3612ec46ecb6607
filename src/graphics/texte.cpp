#include "graphics/texte.h"

#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"
#include "graphics/quad.h"

namespace vash {

void EcritTexte(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                const std::string& texte, Integer colonnesMax, Integer lignesMax) {
  const double px = Arrondi(x * jeu.echelleX);
  const double py = Arrondi(y * jeu.echelleY);
  const auto lc = Integer(Arrondi(largeurCase * jeu.echelleX));
  const auto hc = Integer(Arrondi(hauteurCase * jeu.echelleY));
  int j = 0, i = 0;
  // No word wrapping: a line breaks after exactly colonnesMax + 1 characters.
  for (const char c : texte) {
    if (colonnesMax >= 0 && j > colonnesMax) {
      ++i;
      j = 0;
      if (lignesMax >= 0 && i > lignesMax) return;
    }
    AfficheLettre(jeu, px + j * lc, py + i * hc, TEXTURE_POLICE, lc, hc, 16, Integer(uint8_t(c)),
                  1);
    ++j;
  }
}

void AfficheLettre(Jeu& jeu, double x, double y, Integer numeroTexture, Integer largeurCase,
                   Integer hauteurCase, Integer colonnes, Integer code, Integer additif) {
  Affichage& a = *jeu.affichage;
  if (additif == 1) {
    a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
    a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
    a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  }
  const float n = float(colonnes);
  const float rangee = std::floor(float(code) / n);
  const float gauche = float(code) / n - rangee;
  const float haut = rangee / n;
  const float X = float(Arrondi(x));
  const float Y = float(Arrondi(y));
  a.SetTexture(jeu.textures[size_t(numeroTexture)].get());
  a.DrawPrimitive(Quad(X, Y, X + largeurCase, Y + hauteurCase, Gris(jeu.luminositeTexte), 0, gauche,
                       haut, gauche + 1 / n, haut + 1 / n));
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

}  // namespace vash
