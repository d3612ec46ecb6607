#include "graphics/geometrie_quads.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "base/arrondi.h"

namespace vash {

namespace {

// What the texel tests below take as nothing: a 512th of a texel, which weighs less than half
// an 8-bit level in a filtered sample.
constexpr float NEGLIGEABLE = 1.0f / 512;

bool Blanc(uint32_t c) {
  return (c & 0xFFFFFFu) == 0xFFFFFFu;
}

// A quad reaching far past the clip rectangle (the pointer light is four screens large) is cut
// to it, its texture coordinates and colours cut along: software rasterisers pay for the part
// outside too.
float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
uint32_t LerpCouleur(uint32_t a, uint32_t b, float t) {
  uint32_t r = 0;
  for (int k = 0; k < 32; k += 8) {
    const float c = Lerp(float((a >> k) & 255), float((b >> k) & 255), t);
    r |= uint32_t(std::clamp<Long>(Arrondi(c), 0, 255)) << k;
  }
  return r;
}
SommetTL Entre(const SommetTL& a, const SommetTL& b, float t) {
  SommetTL s = a;
  s.x = Lerp(a.x, b.x, t);
  s.y = Lerp(a.y, b.y, t);
  s.tu = Lerp(a.tu, b.tu, t);
  s.tv = Lerp(a.tv, b.tv, t);
  s.diffuse = LerpCouleur(a.diffuse, b.diffuse, t);
  s.specular = LerpCouleur(a.specular, b.specular, t);
  return s;
}
// A quad over a screen rectangle: corners top-left, top-right, bottom-left, bottom-right.
bool Droit(const QuadTL& q) {
  return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x &&
         q[0].x < q[1].x && q[0].y < q[2].y;
}

// Along one axis, how far a quad's bilinear samples reach past the texture's edges, in texels:
// the span [a, b) of the screen shows texture coordinates ua to ub over n texels. Only the
// pixel centres inside the span are sampled.
float Debord(float a, float b, float ua, float ub, int n) {
  const float c1 = std::ceil(a - 0.5f) + 0.5f, c2 = std::ceil(b - 0.5f) - 0.5f;
  if (c2 < c1) return 0;
  auto s = [&](float c) { return (ua + (c - a) / (b - a) * (ub - ua)) * float(n) - 0.5f; };
  const float s1 = s(c1), s2 = s(c2);
  return std::max({0.0f, -std::min(s1, s2), std::max(s1, s2) - float(n - 1)});
}

// The screen span [a, b) showing texture coordinates ua to ub inside [0, 1], cut to the texels
// [t1, t2] of n and the bilinear reach around them; the whole span when the reach could wrap
// round an edge.
void Portee(float a, float b, float ua, float ub, int t1, int t2, int n, float& de, float& a2) {
  de = a;
  a2 = b;
  if (ua == ub || t1 < 1 || t2 > n - 2) return;
  const float u1 = float(t1 - 1) / float(n), u2 = float(t2 + 2) / float(n);
  const float x1 = a + (u1 - ua) / (ub - ua) * (b - a), x2 = a + (u2 - ua) / (ub - ua) * (b - a);
  de = std::min(x1, x2);
  a2 = std::max(x1, x2);
}

}  // namespace

TrianglesTL Triangles(const QuadTL& q) {
  TrianglesTL t;
  for (size_t k = 0; k < SOMMETS_PAR_QUAD; ++k) t[k] = q[COINS_DES_TRIANGLES[k]];
  return t;
}

QuadTL Coins(const SommetTL* s) {
  QuadTL q;
  for (size_t k = 0; k < SOMMETS_PAR_QUAD; ++k) q[COINS_DES_TRIANGLES[k]] = s[k];
  return q;
}

bool Noir(uint32_t c) {
  return (c & 0xFFFFFFu) == 0;
}

bool SansEffet(const QuadTL& q, Melange src, Melange dest) {
  if (src == Melange::One && dest == Melange::One) {
    return std::all_of(q.begin(), q.end(),
                       [](const SommetTL& s) { return Noir(s.diffuse) && Noir(s.specular); });
  }
  if (src == Melange::Zero && dest == Melange::SrcColor) {
    return std::all_of(q.begin(), q.end(), [](const SommetTL& s) { return Blanc(s.specular); });
  }
  return false;
}

bool Aligne(const QuadTL& q) {
  return Droit(q) && q[0].tu == q[2].tu && q[1].tu == q[3].tu && q[0].tv == q[1].tv &&
         q[2].tv == q[3].tv;
}

bool Coupe(QuadTL& q, float gauche, float haut, float droite, float bas) {
  if (!Droit(q)) return true;
  const float x1 = q[0].x, x2 = q[1].x, y1 = q[0].y, y2 = q[2].y;
  if (x1 >= gauche && x2 <= droite && y1 >= haut && y2 <= bas) return true;
  const float t1 = std::max(0.0f, (gauche - x1) / (x2 - x1));
  const float t2 = std::min(1.0f, (droite - x1) / (x2 - x1));
  const float s1 = std::max(0.0f, (haut - y1) / (y2 - y1));
  const float s2 = std::min(1.0f, (bas - y1) / (y2 - y1));
  if (t1 >= t2 || s1 >= s2) return false;
  const QuadTL o = q;
  const SommetTL hg = Entre(o[0], o[1], t1), hd = Entre(o[0], o[1], t2);
  const SommetTL bg = Entre(o[2], o[3], t1), bd = Entre(o[2], o[3], t2);
  q = {Entre(hg, bg, s1), Entre(hd, bd, s1), Entre(hg, bg, s2), Entre(hd, bd, s2)};
  return true;
}
void Coupe(QuadTL& q, const int vue[4]) {
  Coupe(q, float(vue[0]), float(vue[1]), float(vue[0] + vue[2]), float(vue[1] + vue[3]));
}

bool RecadreAuxTexels(QuadTL& q, const InfoTexture& t) {
  if (!Aligne(q)) return true;
  const auto dans = [](float u) { return u >= 0 && u <= 1; };
  const bool sansSpeculaire =
      std::all_of(q.begin(), q.end(), [](const SommetTL& s) { return Noir(s.specular); });
  if (!sansSpeculaire || !dans(q[0].tu) || !dans(q[1].tu) || !dans(q[0].tv) || !dans(q[2].tv))
    return true;
  if (t.x2 < t.x1) return false;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Portee(q[0].x, q[1].x, q[0].tu, q[1].tu, t.x1, t.x2, t.largeur, x1, x2);
  Portee(q[0].y, q[2].y, q[0].tv, q[2].tv, t.y1, t.y2, t.hauteur, y1, y2);
  return Coupe(q, x1, y1, x2, y2);
}

InfoTexture TexelsAllumes(const Texture& t) {
  InfoTexture info{t.largeur, t.hauteur, t.largeur, t.hauteur, -1, -1};
  for (int y = 0; y < t.hauteur; ++y) {
    const auto debut = t.pixels.begin() + ptrdiff_t(y) * t.largeur, fin = debut + t.largeur;
    const auto allume = [](uint16_t p) { return p != 0; };
    const auto premier = std::find_if(debut, fin, allume);
    if (premier == fin) continue;
    const auto dernier =
        std::find_if(std::make_reverse_iterator(fin), std::make_reverse_iterator(premier), allume);
    info.Allume(int(premier - debut), y);
    info.Allume(int(dernier.base() - 1 - debut), y);
  }
  return info;
}

bool EchelleUnite(const SommetTL* s, const InfoTexture& info) {
  const QuadTL q = Coins(s);
  if (!Aligne(q)) return false;
  const float ex = (q[1].tu - q[0].tu) * float(info.largeur) / (q[1].x - q[0].x);
  const float ey = (q[2].tv - q[0].tv) * float(info.hauteur) / (q[2].y - q[0].y);
  return std::abs(std::abs(ex) - 1) <= NEGLIGEABLE && std::abs(std::abs(ey) - 1) <= NEGLIGEABLE;
}

// Software OpenGL's fast path takes no discard but blends exactly: a keyed texture shown so is
// blended by its alpha there.
bool TexelParPixel(const SommetTL* s, const InfoTexture& info) {
  if (!EchelleUnite(s, info)) return false;
  const QuadTL q = Coins(s);
  const auto entier = [](float v) { return std::abs(v - std::round(v)) <= NEGLIGEABLE; };
  const auto colonne = [&](const SommetTL& v) { return entier(v.tu * float(info.largeur) - v.x); };
  const auto ligne = [&](const SommetTL& v) { return entier(v.tv * float(info.hauteur) - v.y); };
  return colonne(q[0]) && colonne(q[1]) && ligne(q[0]) && ligne(q[2]);
}

bool BordsSansEffet(const SommetTL* s, const InfoTexture& info) {
  const QuadTL q = Coins(s);
  if (!Aligne(q)) return false;
  return Debord(q[0].x, q[1].x, q[0].tu, q[1].tu, info.largeur) < NEGLIGEABLE &&
         Debord(q[0].y, q[2].y, q[0].tv, q[2].tv, info.hauteur) < NEGLIGEABLE;
}

}  // namespace vash
