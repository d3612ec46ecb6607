#include "graphics/texte.h"

#include <string_view>
#include <vector>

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

// Rows end between words where the text still fits: a word is never cut unless it is longer
// than a row, or keeping the words whole would push the text past the rows it may take.
TEST(RangeesDuTexte, WordsStayWholeWhereTheRowsAllowIt) {
  using R = std::vector<std::string_view>;
  const struct {
    const char* texte;
    size_t colonnes, place;
    R rangees;
  } cas[] = {
      {"", 10, 6, {}},
      {"courte", 10, 6, {"courte"}},
      {"exactement", 10, 6, {"exactement"}},
      {"Confidence falls", 8, 6, {"Confiden", "ce falls"}},  // a word longer than a row
      {"la Confiance tombe", 10, 6, {"la", "Confiance", "tombe"}},
      {"abcdefghij klm", 10, 6, {"abcdefghij", "klm"}},    // the blank right after the last column
      {"abc  def  ghijk", 5, 6, {"abc", "def", "ghijk"}},  // blanks at a break are not shown
      {"mot   ", 3, 6, {"mot"}},
      {"  debut de ligne", 8, 6, {"  debut", "de ligne"}},
      {"aa bbbbbbbb", 4, 6, {"aa", "bbbb", "bbbb"}},
      // Whole words would take three rows where two are allowed: cut as before.
      {"aaa bbb cc", 5, 2, {"aaa b", "bb cc"}},
      {"aaa bbb cc", 5, 3, {"aaa", "bbb", "cc"}},
      {"L'ESPECE HUMAINE ETEINTE ET LE PRETRE NOIR DEVENU DIVINITE.... FIN DU JEU",
       41,
       6,
       {"L'ESPECE HUMAINE ETEINTE ET LE PRETRE", "NOIR DEVENU DIVINITE.... FIN DU JEU"}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(RangeesDuTexte(c.texte, c.colonnes, c.place), c.rangees) << c.texte;
}

// The message area shows six rows of 41 below y = 643: a text whose whole words would need a
// seventh row there keeps today's cut, so that nothing shown before is lost.
TEST_F(Texte, TheMessageKeepsItsWordsWholeWithinItsSixRows) {
  Taille(1024, 768);
  const std::string mot = "abcdefghij ";  // three words a row of 41
  Image();
  EcritTexte(*jeu, 259, 643, 6, 20, "Une Confiance", 7, 25);
  ASSERT_EQ(appels().size(), 12u);        // the blank at the break is not drawn
  EXPECT_EQ(appels()[3].tl()[0].x, 259);  // "Confiance" starts the second row
  EXPECT_EQ(appels()[3].tl()[0].y, 663);
  Image();
  EcritTexte(*jeu, 259, 643, 6, 20, std::string(41, 'x') + " " + std::string(40, 'y'), 40, 25);
  EXPECT_EQ(appels()[41].tl()[0].y, 663);
  Image();
  std::string long_;
  for (int i = 0; i < 21; ++i) long_ += mot;  // 231 characters: six rows cut, seven whole
  EcritTexte(*jeu, 259, 643, 6, 20, long_, 40, 25);
  EXPECT_EQ(appels().size(), 231u);
  EXPECT_EQ(appels().back().tl()[0].y, 743);
}

}  // namespace vash::test
