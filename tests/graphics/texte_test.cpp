#include "graphics/texte.h"

#include "graphics/fixture.h"
#include "graphics/quad.h"

namespace vash::test {

using Texte = Ecran;

TEST_F(Texte, CellsScaleToNearestPixelsAndAreAddedAtHalfGrey) {
  Taille(1280, 1024);
  jeu->textures[10] = Unie(256, 256);
  Image();
  EcritTexte(*jeu, 6, 662, 6, 20, "AB", 40, 1);
  ASSERT_EQ(appels().size(), 2u);
  // 6 x 1.25 = 7.5 -> 8 (ties to even), 20 x 4/3 = 26.67 -> 27; x 7.5 -> 8, y 882.67 -> 883.
  EXPECT_EQ(Coins(appels()[0].tl()), (std::array<float, 4>{8, 883, 16, 910}));
  EXPECT_EQ(Coins(appels()[1].tl()), (std::array<float, 4>{16, 883, 24, 910}));
  for (const auto& a : appels()) {
    EXPECT_TRUE(a.blend);
    EXPECT_EQ(a.src, Melange::One);
    EXPECT_EQ(a.dest, Melange::One);
    EXPECT_EQ(a.texture, jeu->textures[10].get());
    EXPECT_EQ(a.tl()[0].diffuse, Gris(0.5));
    EXPECT_EQ(a.tl()[0].specular, 0u);
  }
  EXPECT_FALSE(ecran.blend);  // blending is off after every character
}

TEST_F(Texte, LinesBreakAfterColonnesMaxPlusOneAndStopAfterLignesMax) {
  Taille(1024, 768);
  struct Cas {
    Integer colonnesMax, lignesMax;
    size_t longueur, dessines;
    float yDernier;
  };
  for (const Cas c : {Cas{40, 1, 41, 41, 100}, Cas{40, 1, 42, 42, 120}, Cas{40, 1, 200, 82, 120},
                      Cas{-1, 0, 300, 300, 100}, Cas{5, -1, 30, 30, 180}}) {
    SCOPED_TRACE(c.longueur);
    Image();
    EcritTexte(*jeu, 0, 100, 6, 20, std::string(c.longueur, 'x'), c.colonnesMax, c.lignesMax);
    ASSERT_EQ(appels().size(), c.dessines);
    EXPECT_EQ(appels().back().tl()[0].y, c.yDernier);
  }
  Image();
  EcritTexte(*jeu, 0, 100, 6, 20, std::string(41, 'x'), 40, 1);
  EXPECT_EQ(appels()[40].tl()[0].x, 240);  // the 41st character is still on the first line
  EcritTexte(*jeu, 0, 100, 6, 20, "", 40, 1);
  EXPECT_EQ(appels().size(), 41u);  // an empty text draws nothing
}

TEST_F(Texte, FontCellsOfWindows1252Codes) {
  Taille(1024, 768);
  struct Cas {
    unsigned char code;
    float u, v;
  };
  for (const Cas c :
       {Cas{0, 0, 0}, Cas{32, 0, 0.125f}, Cas{255, 0.9375f, 0.9375f}, Cas{0xE9, 0.5625f, 0.875f}}) {
    Image();
    EcritTexte(*jeu, 0, 0, 6, 20, std::string(1, char(c.code)), -1, -1);
    const auto uv = Uv(appels()[0].tl());
    EXPECT_FLOAT_EQ(uv[0], c.u) << int(c.code);
    EXPECT_FLOAT_EQ(uv[1], c.v) << int(c.code);
    EXPECT_FLOAT_EQ(uv[2], c.u + 0.0625f) << int(c.code);
    EXPECT_FLOAT_EQ(uv[3], c.v + 0.0625f) << int(c.code);
  }
}

}  // namespace vash::test
