/*
 * Checks the geometry that trims quads and classifies them before drawing. A QuadTL holds its
 * corners as top-left, top-right, bottom-left, bottom-right. Coupe and RecadreAuxTexels change
 * such a quad in place and return whether anything is left to draw, whereas the sampling questions
 * (EchelleUnite, TexelParPixel, BordsSansEffet) take the six vertices made by Triangles.
 * TexelsAllumes supplies the texture's size and lit box that several of them need. Most tests run
 * through a table of named cases, with the name traced on failure.
 */
#include "graphics/geometrie_quads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "graphics/quad.h"

namespace vash::test {

namespace {

constexpr uint32_t BLANC = 0xFFFFFFFF;

// A black texture of l x h with the texels of `allumes` lit.
Texture Noire(int l, int h, const std::vector<std::pair<int, int>>& allumes = {}) {
  Texture t;
  t.largeur = l;
  t.hauteur = h;
  t.pixels.assign(size_t(l) * size_t(h), 0);
  for (auto [x, y] : allumes) t.EcritPixel(x, y, 0xFFFF);
  return t;
}

// For the cases where the texture's size matters; one texel is lit so that the box is not empty.
InfoTexture Info(int l, int h) {
  return TexelsAllumes(Noire(l, h, {{0, 0}}));
}

// What a straight quad covers and shows: its corners on the screen and in the texture.
struct Rect {
  float x1, y1, x2, y2, u1, v1, u2, v2;
};

// Compares the top-left and bottom-right corners only. Aligne covers the other two, since in a
// straight quad they follow from these.
void AttendRect(const QuadTL& q, const Rect& r) {
  constexpr float e = 1e-4f;
  EXPECT_NEAR(q[0].x, r.x1, e);
  EXPECT_NEAR(q[0].y, r.y1, e);
  EXPECT_NEAR(q[3].x, r.x2, e);
  EXPECT_NEAR(q[3].y, r.y2, e);
  EXPECT_NEAR(q[0].tu, r.u1, e);
  EXPECT_NEAR(q[0].tv, r.v1, e);
  EXPECT_NEAR(q[3].tu, r.u2, e);
  EXPECT_NEAR(q[3].tv, r.v2, e);
  EXPECT_TRUE(Aligne(q)) << "the cut quad stays straight";
}

}  // namespace

TEST(GeometrieQuads, CutToTheScreen) {
  struct Cas {
    std::string nom;
    QuadTL q;
    bool reste;
    // For a refused quad this is the quad as it was given, because Coupe must leave it unchanged
    // when it returns false.
    Rect attendu;
  };
  const float L = 1024, H = 768;
  // Texture coordinates are cut in the same proportion as the screen ones. From 1000 to 1100 the
  // edge at 1024 keeps 24 of 100 pixels, hence 0.24. The large quad is 3072 wide and the screen
  // begins 1024 in, hence 1/3. The mirrored one loses its first half, so u starts at 0.5 and runs
  // down to 0. A quad that merely touches the edge has no width left and is refused.
  for (const Cas& c : {
           Cas{"inside",
               Quad(10, 20, 110, 70, BLANC, 0, 0, 0, 1, 1),
               true,
               {10, 20, 110, 70, 0, 0, 1, 1}},
           Cas{"exactly the screen",
               Quad(0, 0, L, H, BLANC, 0, 0, 0, 1, 1),
               true,
               {0, 0, L, H, 0, 0, 1, 1}},
           Cas{"past the bottom-right corner",
               Quad(1000, 700, 1100, 800, BLANC, 0, 0, 0, 1, 1),
               true,
               {1000, 700, L, H, 0, 0, 0.24f, 0.68f}},
           // The pointer's light: four screens large, its middle on the screen.
           Cas{"four screens",
               Quad(-L, -H, 2 * L, 2 * H, BLANC, 0, 0, 0, 1, 1),
               true,
               {0, 0, L, H, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f}},
           Cas{"mirrored, past the left edge",
               Quad(-50, 0, 50, 10, BLANC, 0, 1, 0, 0, 1),
               true,
               {0, 0, 50, 10, 0.5f, 0, 0, 1}},
           Cas{"off to the right",
               Quad(1100, 0, 1200, 10, BLANC, 0, 0, 0, 1, 1),
               false,
               {1100, 0, 1200, 10, 0, 0, 1, 1}},
           Cas{"touching the right edge from outside",
               Quad(L, 0, L + 64, 10, BLANC, 0, 0, 0, 1, 1),
               false,
               {L, 0, L + 64, 10, 0, 0, 1, 1}},
           Cas{"above",
               Quad(0, -20, 100, -1, BLANC, 0, 0, 0, 1, 1),
               false,
               {0, -20, 100, -1, 0, 0, 1, 1}},
       }) {
    SCOPED_TRACE(c.nom);
    QuadTL q = c.q;
    EXPECT_EQ(Coupe(q, 0, 0, L, H), c.reste);
    AttendRect(q, c.attendu);
  }
}

// Compared exactly rather than within a tolerance: interpolating again at an edge that needs no
// cut could change the last bit of values such as 0.1f.
TEST(GeometrieQuads, AQuadExactlyOnTheScreenIsLeftBitForBit) {
  const QuadTL q = Quad(0, 0, 1024, 768, 0x80402010, 0x00102030, 0.1f, 0.2f, 0.7f, 0.9f);
  QuadTL coupe = q;
  ASSERT_TRUE(Coupe(coupe, 0, 0, 1024, 768));
  for (size_t i = 0; i < q.size(); ++i) {
    EXPECT_EQ(coupe[i].x, q[i].x);
    EXPECT_EQ(coupe[i].y, q[i].y);
    EXPECT_EQ(coupe[i].tu, q[i].tu);
    EXPECT_EQ(coupe[i].tv, q[i].tv);
    EXPECT_EQ(coupe[i].diffuse, q[i].diffuse);
    EXPECT_EQ(coupe[i].specular, q[i].specular);
  }
}

TEST(GeometrieQuads, ColoursAreCutAlong) {
  // Black on the left, white on the right; the cut keeps the right half.
  QuadTL q = Quad(-100, 0, 100, 10, 0xFF000000, 0, 0, 0, 1, 1);
  // Corners 1 and 3 are the right-hand ones, so both colours vary across the quad but not down it.
  q[1].diffuse = q[3].diffuse = BLANC;
  q[1].specular = q[3].specular = 0x00FF0000;
  ASSERT_TRUE(Coupe(q, 0, 0, 1024, 768));
  // The cut at x = 0 is halfway between -100 and 100, so each channel is 255 / 2 = 127.5, rounded
  // to 128 or 0x80. Alpha is 0xFF at both ends and stays so.
  EXPECT_EQ(q[0].diffuse, 0xFF808080u);  // 127.5 rounds to even
  EXPECT_EQ(q[2].diffuse, 0xFF808080u);
  EXPECT_EQ(q[0].specular, 0x00800000u);
  EXPECT_EQ(q[1].diffuse, BLANC);
}

TEST(GeometrieQuads, ViewportCutsAndSlantedQuadsStayWhole) {
  QuadTL q = Quad(0, 0, 400, 400, BLANC, 0, 0, 0, 1, 1);
  // The view is x, y, width, height, not two corners: it ends at 100 + 200 = 300 and 50 + 100 =
  // 150. Over a quad of 400 these edges give u from 0.25 to 0.75 and v from 0.125 to 0.375.
  const int vue[4] = {100, 50, 200, 100};
  Coupe(q, vue);
  AttendRect(q, {100, 50, 300, 150, 0.25f, 0.125f, 0.75f, 0.375f});

  // Not a screen rectangle: drawn as it is, whatever it covers.
  QuadTL penche = Quad(-500, -500, 2000, 2000, BLANC, 0, 0, 0, 1, 1);
  // One corner moved down by 100 is enough for the quad to stop being straight. Cutting it as a
  // rectangle would distort it, so Coupe returns true and touches nothing.
  penche[1].y = -400;
  const QuadTL avant = penche;
  EXPECT_TRUE(Coupe(penche, 0, 0, 1024, 768));
  EXPECT_EQ(penche[1].y, avant[1].y);
  EXPECT_EQ(penche[0].x, avant[0].x);
  EXPECT_FALSE(Aligne(penche));
}

// The bounds of the lit box are inclusive, so a single texel gives equal ends. The box is the
// smallest that holds the lit texels, even if its own corners are dark: (6, 1) and (2, 7) give 2,
// 1 to 6, 7.
TEST(GeometrieQuads, LitBoxOfATexture) {
  struct Cas {
    std::string nom;
    std::vector<std::pair<int, int>> allumes;
    int x1, y1, x2, y2;
  };
  for (const Cas& c : {
           Cas{"one texel", {{3, 5}}, 3, 5, 3, 5},
           Cas{"two corners", {{6, 1}, {2, 7}}, 2, 1, 6, 7},
           Cas{"a row", {{0, 4}, {1, 4}, {7, 4}}, 0, 4, 7, 4},
           Cas{"the whole edge", {{0, 0}, {7, 7}}, 0, 0, 7, 7},
       }) {
    SCOPED_TRACE(c.nom);
    const InfoTexture i = TexelsAllumes(Noire(8, 8, c.allumes));
    EXPECT_EQ(i.largeur, 8);
    EXPECT_EQ(i.hauteur, 8);
    EXPECT_EQ(i.x1, c.x1);
    EXPECT_EQ(i.y1, c.y1);
    EXPECT_EQ(i.x2, c.x2);
    EXPECT_EQ(i.y2, c.y2);
  }
  const InfoTexture noire = TexelsAllumes(Noire(8, 8));
  // An empty box is told by its end lying before its start, so callers must test this before they
  // use the bounds as a range.
  EXPECT_LT(noire.x2, noire.x1) << "an all black texture lights nothing";
}

TEST(GeometrieQuads, AddedQuadsAreCutToTheirLitTexels) {
  // Texels 10..20 across and 30..40 down are lit; the cut keeps a texel more before and two
  // after, the reach of bilinear samples.
  std::vector<std::pair<int, int>> boite = {{10, 30}, {20, 40}};
  const InfoTexture info = TexelsAllumes(Noire(64, 64, boite));
  // Lit from column 0, so the margin of one texel before the box would fall outside the texture.
  const InfoTexture bord = TexelsAllumes(Noire(64, 64, {{0, 30}, {20, 40}}));
  const InfoTexture noire = TexelsAllumes(Noire(64, 64));
  const float u9 = 9 / 64.0f, u22 = 22 / 64.0f, v29 = 29 / 64.0f, v42 = 42 / 64.0f;
  struct Cas {
    std::string nom;
    QuadTL q;
    // Points to one of the three local textures' descriptions above, which outlive the loop.
    const InfoTexture* info;
    bool reste;
    Rect attendu;
  };
  // The kept range is 10 - 1 = 9 to 20 + 2 = 22 across and 29 to 42 down. Magnified twice from x =
  // 100, this becomes 100 + 18 = 118 to 100 + 44 = 144. Mirrored, it becomes 64 - 22 = 42 to 64 -
  // 9 = 55. Specular adds light even where the texture is black, so that quad must stay whole, as
  // must one whose texture repeats. With no lit texel at all, nothing is left to draw.
  for (const Cas& c : {
           Cas{"a texel a pixel",
               Quad(0, 0, 64, 64, BLANC, 0, 0, 0, 1, 1),
               &info,
               true,
               {9, 29, 22, 42, u9, v29, u22, v42}},
           Cas{"magnified twice",
               Quad(100, 100, 228, 228, BLANC, 0, 0, 0, 1, 1),
               &info,
               true,
               {118, 158, 144, 184, u9, v29, u22, v42}},
           Cas{"mirrored",
               Quad(0, 0, 64, 64, BLANC, 0, 1, 0, 0, 1),
               &info,
               true,
               {42, 29, 55, 42, u22, v29, u9, v42}},
           // Samples near the edge could wrap round to the far one: that axis stays whole.
           Cas{"lit up to the left edge",
               Quad(0, 0, 64, 64, BLANC, 0, 0, 0, 1, 1),
               &bord,
               true,
               {0, 29, 64, 42, 0, v29, 1, v42}},
           Cas{"with specular",
               Quad(0, 0, 64, 64, BLANC, 0x00010101, 0, 0, 1, 1),
               &info,
               true,
               {0, 0, 64, 64, 0, 0, 1, 1}},
           Cas{"repeating",
               Quad(0, 0, 128, 64, BLANC, 0, 0, 0, 2, 1),
               &info,
               true,
               {0, 0, 128, 64, 0, 0, 2, 1}},
           Cas{"all black",
               Quad(0, 0, 64, 64, BLANC, 0, 0, 0, 1, 1),
               &noire,
               false,
               {0, 0, 64, 64, 0, 0, 1, 1}},
       }) {
    SCOPED_TRACE(c.nom);
    QuadTL q = c.q;
    EXPECT_EQ(RecadreAuxTexels(q, *c.info), c.reste);
    AttendRect(q, c.attendu);
  }
}

// The two triangles cover the quad: each has three different corners, they share the diagonal
// from top-right to bottom-left, and the corners read back from them are the quad's.
TEST(GeometrieQuads, AQuadIsTwoTrianglesOverItsDiagonal) {
  QuadTL q = Quad(10, 20, 74, 52, BLANC, 0, 0, 0, 1, 1);
  // The diffuse colour serves as a label, so each vertex of the triangles can be traced to its
  // corner.
  for (size_t i = 0; i < q.size(); ++i) q[i].diffuse = uint32_t(i);
  const TrianglesTL t = Triangles(q);
  const auto coin = [&](size_t k) { return t[k].diffuse; };
  for (size_t premier : {size_t(0), size_t(3)}) {
    EXPECT_NE(coin(premier), coin(premier + 1));
    EXPECT_NE(coin(premier), coin(premier + 2));
    EXPECT_NE(coin(premier + 1), coin(premier + 2));
  }
  const std::set<uint32_t> a = {coin(0), coin(1), coin(2)}, b = {coin(3), coin(4), coin(5)};
  std::vector<uint32_t> communs;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(communs));
  // Corners 1 and 2 are the ends of the diagonal, top-right and bottom-left.
  EXPECT_EQ(communs, (std::vector<uint32_t>{1, 2}));
  const QuadTL retour = Coins(t.data());
  for (size_t i = 0; i < q.size(); ++i) EXPECT_EQ(retour[i].diffuse, i);
}

TEST(GeometrieQuads, TexelToPixelAndInPhase) {
  struct Cas {
    std::string nom;
    QuadTL q;
    InfoTexture info;
    bool echelleUnite, enPhase;
  };
  const QuadTL decale = Quad(0.5f, 0, 64.5f, 64, BLANC, 0, 0, 0, 1, 1);
  QuadTL penche = Quad(0, 0, 64, 64, BLANC, 0, 0, 0, 1, 1);
  // Widens only the bottom edge, which makes the quad slanted.
  penche[3].x = 65;
  // The first answer concerns the scale alone, the second also asks that texels stay in step with
  // pixels over the whole quad. A part from u 0.25 to 0.5 of 64 texels is 16 texels over 16
  // pixels, so it passes both. With u up to 1.00001 over 100 texels the far end is 0.001 texel
  // out, under 1 / 512. Stretching 64 texels over 65 pixels already fails the scale, and hence
  // both.
  for (const Cas& c : {
           Cas{"a texel a pixel", Quad(0, 0, 64, 32, BLANC, 0, 0, 0, 1, 1), Info(64, 32), true,
               true},
           Cas{"moved by whole pixels", Quad(300, 17, 364, 49, BLANC, 0, 0, 0, 1, 1), Info(64, 32),
               true, true},
           Cas{"part of the texture", Quad(0, 0, 16, 8, BLANC, 0, 0.25f, 0.5f, 0.5f, 0.75f),
               Info(64, 32), true, true},
           Cas{"mirrored", Quad(0, 0, 64, 32, BLANC, 0, 1, 0, 0, 1), Info(64, 32), true, true},
           Cas{"drift under a 512th", Quad(0, 0, 100, 10, BLANC, 0, 0, 0, 1.00001f, 1),
               Info(100, 10), true, true},
           // 0.999 texel a pixel is a copy, but 500 pixels on it is half a texel out.
           Cas{"0.999 texel a pixel", Quad(0, 0, 500, 10, BLANC, 0, 0, 0, 0.999f, 1), Info(500, 10),
               true, false},
           Cas{"half a pixel off", decale, Info(64, 64), true, false},
           Cas{"half a texel off down",
               Quad(0, 0, 64, 64, BLANC, 0, 0, 0.5f / 64, 1, 1 + 0.5f / 64), Info(64, 64), true,
               false},
           Cas{"magnified twice", Quad(0, 0, 128, 64, BLANC, 0, 0, 0, 1, 1), Info(64, 64), false,
               false},
           Cas{"stretched one way", Quad(0, 0, 64, 65, BLANC, 0, 0, 0, 1, 1), Info(64, 64), false,
               false},
           Cas{"not a rectangle", penche, Info(64, 64), false, false},
       }) {
    SCOPED_TRACE(c.nom);
    const auto six = Triangles(c.q);
    EXPECT_EQ(EchelleUnite(six.data(), c.info), c.echelleUnite);
    EXPECT_EQ(TexelParPixel(six.data(), c.info), c.enPhase);
  }
}

TEST(GeometrieQuads, ClampedEdgesOnlyWhereNoSampleCrossesOne) {
  struct Cas {
    std::string nom;
    QuadTL q;
    bool sansEffet;
  };
  const float n = 64;
  // True means that clamping or wrapping at the texture's edges would show the same picture.
  // Bilinear samples are taken at pixel centres: half a pixel off, the centre at 0.5 falls on the
  // texture's very edge and mixes in the texel beyond it. Magnified twice, it falls at texel 0.25
  // and does the same. From 0.6 to 1.4 there is no centre at 0.5 or 1.5, so nothing is sampled at
  // all.
  for (const Cas& c : {
           Cas{"a texel a pixel", Quad(0, 0, n, n, BLANC, 0, 0, 0, 1, 1), true},
           Cas{"inner texels", Quad(5, 5, 15, 15, BLANC, 0, 10 / n, 10 / n, 20 / n, 20 / n), true},
           Cas{"a 1024th of a pixel off",
               Quad(1 / 1024.0f, 0, n + 1 / 1024.0f, n, BLANC, 0, 0, 0, 1, 1), true},
           Cas{"half a pixel off", Quad(0.5f, 0, n + 0.5f, n, BLANC, 0, 0, 0, 1, 1), false},
           Cas{"magnified twice", Quad(0, 0, 2 * n, 2 * n, BLANC, 0, 0, 0, 1, 1), false},
           Cas{"repeating", Quad(0, 0, 2 * n, n, BLANC, 0, 0, 0, 2, 1), false},
           Cas{"between pixel centres", Quad(0.6f, 0.6f, 1.4f, 1.4f, BLANC, 0, 0, 0, 1, 1), true},
       }) {
    SCOPED_TRACE(c.nom);
    const auto six = Triangles(c.q);
    EXPECT_EQ(BordsSansEffet(six.data(), Info(64, 64)), c.sansEffet);
  }
}

TEST(GeometrieQuads, BlendedQuadsThatLeaveTheScreenAsItIs) {
  struct Cas {
    std::string nom;
    uint32_t diffuse, speculaire;
    Melange src, dest;
    bool sansEffet;
  };
  // Added black changes nothing, whatever its alpha, but specular counts as added light. When
  // multiplying, a black diffuse with white specular gives white, and the screen times 1 is
  // unchanged; green at 0xFE already darkens it. The last case also works out to the screen as it
  // was, yet the answer is false, so false does not prove that a quad changes the screen.
  for (const Cas& c : {
           Cas{"black added", 0xFF000000, 0, Melange::One, Melange::One, true},
           Cas{"grey added", 0xFF010000, 0, Melange::One, Melange::One, false},
           Cas{"specular added", 0xFF000000, 0x00000100, Melange::One, Melange::One, false},
           Cas{"times white", 0xFF000000, 0x00FFFFFF, Melange::Zero, Melange::SrcColor, true},
           Cas{"times grey", 0xFF000000, 0x00FFFEFF, Melange::Zero, Melange::SrcColor, false},
           Cas{"black, other blending", 0xFF000000, 0, Melange::SrcColor, Melange::InvSrcColor,
               false},
       }) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(SansEffet(Quad(0, 0, 10, 10, c.diffuse, c.speculaire, 0, 0, 1, 1), c.src, c.dest),
              c.sansEffet);
  }
}

}  // namespace vash::test
