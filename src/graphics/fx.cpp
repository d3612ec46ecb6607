/*
 * Paints two textures in memory, pixel by pixel, and builds a scrolling corridor out of one of
 * them. InitFx must run first: it fills the distance, angle and wave tables and the plasma layers
 * that the frame effects read. Each effect then advances its phases in Jeu by the frame's
 * duration, looks up source texels through the tables and uploads the result. EffetFond selects
 * the second plasma layer, runs EffetPlasma, draws the result as floor and ceiling, and selects
 * the first layer again.
 */
#include "graphics/fx.h"

#include <array>
#include <cmath>

#include "base/arrondi.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "graphics/quad.h"

namespace vash {

namespace {

constexpr int COTE_TUNNEL = 1024;  // the tunnel's source picture is read over 1024 x 1024
// The plasma adds four table values of 0 to 64, so its coordinates stay within 0 to 256, inside
// this size.
constexpr int COTE_PLASMA = 512;

bool AuMoins(const TextureP& t, int largeur, int hauteur) {
  return t && t->largeur >= largeur && t->hauteur >= hauteur;
}

// Keeps a tunnel source coordinate inside its 1024 x 1024 picture, whatever the phase did.
int Replie(int v) {
  // The mask wraps both ways, 1024 to 0 and -1 to 1023, which holds only for a power of two.
  static_assert((COTE_TUNNEL & (COTE_TUNNEL - 1)) == 0, "a power of two");
  return v & (COTE_TUNNEL - 1);
}

QuadL Plan(float z, uint32_t couleur, std::array<float, 8> xy, std::array<float, 8> uv) {
  QuadL q;
  for (size_t i = 0; i < 4; ++i) {
    q[i] = SommetL{xy[2 * i], xy[2 * i + 1], z, couleur, 0, uv[2 * i], uv[2 * i + 1]};
  }
  return q;
}

// A left-handed look-at, as the game builds its view matrix (row vectors).
Matrice RegardeVers(const float oeil[3], const float cible[3], const float haut[3]) {
  auto norme = [](float v[3]) {
    const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) v[i] /= n;
  };
  auto vectoriel = [](const float a[3], const float b[3], float r[3]) {
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
  };
  auto scalaire = [](const float a[3], const float b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  // The eye and target must differ, and the up vector must not be parallel to the line between
  // them: either case would divide by a zero length.
  float z[3] = {cible[0] - oeil[0], cible[1] - oeil[1], cible[2] - oeil[2]};
  norme(z);
  float x[3];
  vectoriel(haut, z, x);
  norme(x);
  float y[3];
  vectoriel(z, x, y);
  Matrice m;
  for (int i = 0; i < 3; ++i) {
    m.m[i][0] = x[i];
    m.m[i][1] = y[i];
    m.m[i][2] = z[i];
  }
  // The eye's negated projections on the three axes bring it to the origin of the view.
  m.m[3][0] = -scalaire(x, oeil);
  m.m[3][1] = -scalaire(y, oeil);
  m.m[3][2] = -scalaire(z, oeil);
  m.m[3][3] = 1;
  return m;
}

}  // namespace

// Angle from the negative x axis, in 0 to about 6.283: (-1, 0) gives 0, (1, 0) gives 3.1415 and
// (1, 1) about 3.927. A zero x is nudged to 0.01 to avoid dividing by zero.
float AnglePoint(float x, float y) {
  if (x == 0) x = 0.01f;
  float a = std::atan(y / x);
  if (x > 0) a += 3.1415f;
  if (a < 0) a += 6.283f;
  return a;
}

void InitFx(Jeu& jeu) {
  jeu.couchesPlasma[1] = {0.07, 10, TEXTURE_PLASMA_1, FAUX};
  jeu.couchesPlasma[2] = {0.07, 10, TEXTURE_PLASMA_2, VRAI};
  jeu.couchePlasma = 1;
  for (int i = -128; i <= 128; ++i) {
    for (int j = -64; j <= 64; ++j) {
      // The centre is entry [128][64]; a corner lies 2 * sqrt(128² + 64²), about 286 texels, away.
      // Angles are scaled so that a full turn spans 512 texels.
      jeu.tableDistance[size_t(i + 128)][size_t(j + 64)] = 2 * std::sqrt(float(i * i + j * j));
      jeu.tableAngle[size_t(i + 128)][size_t(j + 64)] =
          AnglePoint(float(i), float(j)) * 512 / 6.283f;
    }
  }
  // Two periods of 128 entries, so that a column or row up to 127 plus a phase under 128 needs no
  // wrapping.
  for (int k = 0; k <= 256; ++k) {
    jeu.tableCos[size_t(k)] = 32 + 32 * std::cos(float(k) * 6.283f / 128);
    jeu.tableSin[size_t(k)] = 32 + 32 * std::sin(float(k) * 6.283f / 128);
  }
}

void EffetTunnel(Jeu& jeu) {
  if (jeu.sousMode == SousMode::Conversation) {
    jeu.phaseTunnel -= Single(jeu.deltaTemps);
  } else if (jeu.sousMode == SousMode::Combat || jeu.sousMode == SousMode::Sauvegarde) {
    jeu.phaseTunnel -= Single(5 * jeu.deltaTemps);
  }
  // One turn of the phase is added or removed at most; Replie covers whatever a long frame leaves
  // outside.
  if (jeu.phaseTunnel > 32) jeu.phaseTunnel -= 32;
  if (jeu.phaseTunnel < 0) jeu.phaseTunnel += 32;
  Texture* cible = jeu.textureTunnel.get();
  const Texture* source = jeu.textures[TEXTURE_TUNNEL].get();
  // The phase has already moved, so an absent or small texture stops only the drawing.
  if (!AuMoins(jeu.textureTunnel, 256, 128) ||
      !AuMoins(jeu.textures[TEXTURE_TUNNEL], COTE_TUNNEL, COTE_TUNNEL))
    return;
  // At phase 31.5 the shift is 504: the centre pixel, with distance 0 and angle 256, reads texel
  // (504, 760).
  const float d = float(Arrondi(16 * jeu.phaseTunnel));
  for (int x = 0; x < 256; ++x) {
    const auto& distances = jeu.tableDistance[size_t(x)];
    const auto& angles = jeu.tableAngle[size_t(x)];
    for (int y = 0; y < 128; ++y) {
      const int sx = Replie(ArrondiRapide(d + distances[size_t(y)]));
      const int sy = Replie(ArrondiRapide(d + angles[size_t(y)]));
      cible->EcritPixel(x, y, source->Pixel(sx, sy));
    }
  }
  jeu.affichage->Televerse(*cible);
}

void EffetPlasma(Jeu& jeu) {
  const CouchePlasma& p = jeu.couchesPlasma[size_t(jeu.couchePlasma)];
  const int s = Arrondi(p.source);
  jeu.phasePlasma1 += jeu.deltaTemps * 4 * p.vitesse;
  jeu.phasePlasma2 += jeu.deltaTemps * 5 * p.vitesse;
  jeu.phasePlasma3 += jeu.deltaTemps * 6 * p.vitesse;
  while (jeu.phasePlasma1 >= 128) jeu.phasePlasma1 -= 128;
  // Unlike the first phase, these two restart at 0 and drop the excess; either way the table index
  // stays at 255 or below.
  if (jeu.phasePlasma2 >= 128) jeu.phasePlasma2 = 0;
  if (jeu.phasePlasma3 >= 128) jeu.phasePlasma3 = 0;
  if (s < 0 || s > 400) return;
  const TextureP& source = jeu.textures[size_t(s)];
  if (!AuMoins(jeu.texturePlasma, 128, 128) || !AuMoins(source, COTE_PLASMA, COTE_PLASMA)) return;
  // A layer that is not full rewrites rows 0 to 65 only; the rows below keep their earlier pixels.
  const int derniere = Vrai(p.pleine) ? 127 : 65;
  const auto& cos = jeu.tableCos;
  const auto& sin = jeu.tableSin;
  Texture& cible = *jeu.texturePlasma;
  // The lookups that depend on one coordinate only are made once per column or row; the sums
  // keep the game's order.
  std::array<float, 128> cos1{}, sin1{}, cos3{}, cos4{};
  for (size_t i = 0; i < 128; ++i) {
    const auto k1 = size_t(Arrondi(double(i) + jeu.phasePlasma1));
    cos1[i] = cos[k1];
    sin1[i] = sin[k1];
    cos3[i] = cos[size_t(Arrondi(double(i) + jeu.phasePlasma2))];
    cos4[i] = cos[size_t(Arrondi(double(i) + jeu.phasePlasma3))];
  }
  for (int y = 0; y <= derniere; ++y) {
    const auto yy = size_t(y);
    for (int x = 0; x < 128; ++x) {
      const auto xx = size_t(x);
      const float c2 = cos[xx + yy];
      const float u = c2 + cos1[xx] + cos3[yy] + cos4[yy];
      const float v = sin1[xx] + c2 + cos3[yy] + cos4[yy];
      cible.EcritPixel(x, y, source->Pixel(ArrondiRapide(u), ArrondiRapide(v)));
    }
  }
  jeu.affichage->Televerse(cible);
}

void EffetFond(Jeu& jeu) {
  Affichage& a = *jeu.affichage;
  const double L = jeu.transition.luminosite;
  const float H = float(jeu.hauteurEcran), W = float(jeu.largeurEcran);
  // EffetPlasma reads its layer from this field, so it is set before the call.
  jeu.couchePlasma = 2;
  EffetPlasma(jeu);
  // The fog is set up as the game always did, and stays off.
  a.SetRenderState(EtatRendu::FogColor, CreateColorRGB(0, 0, 1, 0));
  a.SetRenderState(EtatRendu::FogEnable, 0);
  a.SetRenderState(EtatRendu::RangeFogEnable, 0);
  // The planes repeat their texture 200 times over 2000 units, once every 10, so stepping back by
  // 10 lands on an identical view.
  jeu.fondAvance += 10 * jeu.deltaTemps;
  while (jeu.fondAvance > 10) jeu.fondAvance -= 10;
  while (jeu.fondAvance < 0) jeu.fondAvance += 10;
  // The middle two thirds of the height: at 768 rows, 512 rows starting from row 128.
  a.SetViewport(0, Arrondi(H * 0.16666666), int(W), Arrondi(H * 0.66666666));
  const float haut = H * 0.16666666f, bas = H * 0.83333332f;
  const QuadTL voile = Quad(0, haut, W, bas, Gris(0.9 * L), 0, 0, 0, 1, 1);
  const QuadTL masque = Quad(0, haut, W, bas, Gris(1), 0, 0, 0, 1, 1);
  const uint32_t c = Gris(L);
  const QuadL sol = Plan(-2, c, {-1000, -1000, 1000, -1000, -1000, 1000, 1000, 1000},
                         {0, 0, 200, 0, 0, 200, 200, 200});
  // Same texture mapping as the floor, with the corners listed from the other side in y, since
  // this plane is seen from below.
  const QuadL plafond = Plan(2, c, {-1000, 1000, 1000, 1000, -1000, -1000, 1000, -1000},
                             {0, 200, 200, 200, 0, 0, 200, 0});
  a.SetTexture(jeu.texturePlasma.get());
  const float av = float(jeu.fondAvance);
  const float oeil[3] = {av - 1000, 0, 0}, cible[3] = {av + 1000, 0, 0}, up[3] = {0, 0, 1};
  jeu.matriceVue = RegardeVers(oeil, cible, up);
  a.SetTransform(Transformation::Vue, jeu.matriceVue);
  a.SetRenderState(EtatRendu::Ambient, CreateColorRGB(1, 1, 1, 0));
  a.DrawPrimitive(sol);
  a.DrawPrimitive(plafond);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  // The mask multiplies what is on screen, then the veil is added. In the other order the mask
  // would darken the veil too.
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::Zero));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::SrcColor));
  a.SetTexture(jeu.textures[TEXTURE_MASQUE_FOND].get());
  a.DrawPrimitive(masque);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  a.SetTexture(jeu.textures[TEXTURE_VOILE_FOND].get());
  a.DrawPrimitive(voile);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  // Later draws expect the whole screen, not the band.
  a.SetViewport(0, 0, int(W), int(H));
  a.SetRenderState(EtatRendu::FogEnable, 0);
  jeu.couchePlasma = 1;
}

}  // namespace vash
