// The OpenGL device's geometry, free of OpenGL: quads cut to the screen and to their lit texels,
// and the tests that let software OpenGL draw a quad on its fast path with the same picture.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/affichage.h"

namespace vash {

// What the device knows of a texture: its size and the box of its texels that are not black
// (empty when x2 < x1).
struct InfoTexture {
  int largeur = 0, hauteur = 0;
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  void Allume(int x, int y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
  }
};

// The device draws a quad as a list of two triangles, its corners (top-left, top-right,
// bottom-left, bottom-right) in this order.
constexpr std::array<size_t, 6> COINS_DES_TRIANGLES = {0, 1, 2, 2, 1, 3};
constexpr size_t SOMMETS_PAR_QUAD = COINS_DES_TRIANGLES.size();
using TrianglesTL = std::array<SommetTL, SOMMETS_PAR_QUAD>;

// A quad as its two triangles, and the corners of a quad given as its triangles' six vertices.
TrianglesTL Triangles(const QuadTL& q);
QuadTL Coins(const SommetTL* sixSommets);

// A texture's size and the box of its texels that are not black.
InfoTexture TexelsAllumes(const Texture& t);

// A colour whose red, green and blue are all 0 (alpha aside).
bool Noir(uint32_t c);

// Whether a blended quad provably leaves the screen as it is: black added, or the screen times
// white.
bool SansEffet(const QuadTL& q, Melange src, Melange dest);

// A quad whose edges are those of a screen rectangle and whose texture coordinates follow them:
// u along x, v along y.
bool Aligne(const QuadTL& q);

// Cuts a straight quad to the rectangle [gauche, droite) x [haut, bas), interpolating what its
// corners carry; false when nothing of it is left (the quad then stays whole). A quad that is not
// straight is left whole.
bool Coupe(QuadTL& q, float gauche, float haut, float droite, float bas);
// The same with a viewport: x, y, width, height.
void Coupe(QuadTL& q, const int vue[4]);

// An added quad (no specular) adds nothing where its texture is black: it is cut to the box of
// the texels that are not, and the bilinear reach around them. False when it adds nothing at all.
bool RecadreAuxTexels(QuadTL& q, const InfoTexture& info);

// The next three take a quad as the six vertices of its triangles (see Triangles).

// Whether a straight quad shows its texture at one texel to a pixel along both axes, within a
// 512th, wherever the texels' centres fall. Software OpenGL's fast path then draws it as its
// usual path does, within a level; a magnified one it filters a few levels differently.
bool EchelleUnite(const SommetTL* sixSommets, const InfoTexture& info);

// Whether every pixel's centre of the quad falls on a texel's centre, within a 512th of a texel:
// then no texel is filtered with its neighbours, and a keyed texture's alpha is whole, 0 or 1, so
// that blending by it leaves the keyed pixels as discarding them does.
bool TexelParPixel(const SommetTL* sixSommets, const InfoTexture& info);

// Whether clamping the texture's edges leaves the quad as it is: its samples stay inside the
// texture, or reach past an edge by so little that the texel across would weigh under a 512th.
bool BordsSansEffet(const SommetTL* sixSommets, const InfoTexture& info);

}  // namespace vash
