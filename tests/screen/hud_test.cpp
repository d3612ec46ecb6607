/*
 * Checks what the interface, the red and green flash and the hit picture draw, and how each one's
 * timer or level moves with deltaTemps. Each step sets the game's fields, starts an image, calls
 * one drawing function, then inspects the recorded draw calls. Text is not compared as pixels: it
 * is rebuilt from the font cells, so the expected strings can be written out with their screen
 * positions.
 */
#include "screen/hud.h"

#include <cmath>
#include <map>

#include "graphics/fixture.h"
#include "graphics/quad.h"

namespace vash::test {

// The two textures stand in known slots, 10 for the font and 8 for the hit picture, and the tests
// recognise a draw call by comparing its texture pointer with them.
class Hud : public Ecran {
 protected:
  void SetUp() override {
    Taille(1024, 768);
    jeu->textures[10] = Unie(256, 256);
    jeu->textures[8] = Unie(16, 16);
  }
  // The texts drawn with the font, read back from their cells, by line (screen y, x).
  std::map<std::pair<float, float>, std::string> Textes() const {
    std::map<std::pair<float, float>, std::string> lignes;
    std::pair<float, float> cle{-1, -1};
    float xSuivant = -1;
    for (const auto& a : appels()) {
      if (a.texture != jeu->textures[10].get()) continue;
      const auto& q = a.tl();
      // The font is a grid of 16 by 16 cells, so the row times 16 plus the column is the character
      // code: tv 0.25 and tu 0.8125 give 4 x 16 + 13 = 77, an M.
      const int code = int(std::lround(q[0].tv * 16)) * 16 + int(std::lround(q[0].tu * 16));
      // A glyph continues the line only if it has the same y and starts exactly where the last one
      // ended; otherwise its own corner becomes the key of a new line.
      if (q[0].y != cle.first || q[0].x != xSuivant) cle = {q[0].y, q[0].x};
      lignes[cle] += char(code);
      xSuivant = q[1].x;
    }
    return lignes;
  }
};

TEST_F(Hud, MessageTitleAndAttributeLines) {
  jeu->messageCourant = "Bonjour";
  jeu->tempsAffiche = 41.5;
  jeu->deltaTemps = 0.75;
  jeu->joueur.moral = 7;
  jeu->joueur.confianceMax = 120;
  Image();
  AfficheInterface(*jeu);
  // Reading a missing key with [] adds an empty string, so an absent text fails as a mismatch. The
  // absent title is tested with count instead, which adds nothing.
  auto t = Textes();
  EXPECT_EQ(t[std::pair(643.0f, 259.0f)], "Bonjour");
  EXPECT_EQ(t[std::pair(646.0f, 896.0f)], "Moral");
  EXPECT_EQ(t[std::pair(646.0f, 960.0f)], ":: 7/100");
  EXPECT_EQ(t[std::pair(678.0f, 960.0f)], ":: 50/100");
  EXPECT_EQ(t[std::pair(710.0f, 896.0f)], "Intellect");
  EXPECT_EQ(t[std::pair(742.0f, 960.0f)], ":: 50/120");
  EXPECT_EQ(t.count(std::pair(10.0f, 10.0f)), 0u);  // no title before the first zone
  EXPECT_DOUBLE_EQ(jeu->tempsAffiche, 42.25);

  jeu->joueur.zoneCourante = 12;
  jeu->joueur.salleX = 2;
  jeu->joueur.salleY = 4;
  jeu->zones[12].salles[2][4].nom = "Crypte";
  // Set by hand to show that drawing the interface consumes the click.
  jeu->clicEnCours = true;
  Image();
  AfficheInterface(*jeu);
  EXPECT_EQ(Textes()[std::pair(10.0f, 10.0f)],
            "Systeme spatio temporel::Temps 3153606210943::Vashmire::Zone 12::Crypte");
  EXPECT_FALSE(jeu->clicEnCours);

  jeu->joueur.salleX = 9;  // a damaged save: the title has no room name, nothing is read outside
  Image();
  AfficheInterface(*jeu);
  EXPECT_EQ(Textes()[std::pair(10.0f, 10.0f)],
            "Systeme spatio temporel::Temps 3153606210943::Vashmire::Zone 12::");
}

// The level rises by 2 per second and falls by 0.2. From 0.9, a quarter second would give 1.4: it
// is held at the target 1, and the target goes back to 0 so that the next frames fade. Reaching
// the target exactly, 0.5 + 0.5, does the same.
TEST_F(Hud, FlashRisesToItsTargetThenFades) {
  struct Cas {
    double niveau, cible, dt, niveauApres, cibleApres;
  };
  for (const Cas c :
       {Cas{0, 1, 0.25, 0.5, 1}, Cas{0.9, 1, 0.25, 1, 0}, Cas{0.5, 1, 0.25, 1, 0},
        Cas{1, 0, 1, 0.8, 0}, Cas{0.1, 0, 1, 0, 0}, Cas{0, 0, 1, 0, 0}, Cas{0, 3, 10, 3, 0}}) {
    jeu->flashRouge = c.niveau;
    jeu->flashCibleRouge = c.cible;
    jeu->deltaTemps = c.dt;
    Image();
    AfficheFlash(*jeu);
    EXPECT_NEAR(jeu->flashRouge, c.niveauApres, 1e-12) << c.niveau << " -> " << c.cible;
    EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, c.cibleApres) << c.niveau << " -> " << c.cible;
  }
  jeu->flashVert = 0.4;
  // With no time passing the levels stay put: red is still 3 from the last case, which must
  // therefore stay last.
  jeu->deltaTemps = 0;
  Image();
  AfficheFlash(*jeu);
  ASSERT_EQ(appels().size(), 1u);
  const auto& a = appels()[0];
  EXPECT_EQ(a.tl()[0].diffuse, CreateColorRGB(1, 0.4, 0));  // red 3 shows as full red
  EXPECT_EQ(a.texture, nullptr);
  EXPECT_TRUE(a.blend);
  EXPECT_EQ(a.dest, Melange::One);
  EXPECT_EQ(Coins(a.tl()), (std::array<float, 4>{0, 128, 1024, 640}));
  EXPECT_EQ(Uv(a.tl()), (std::array<float, 4>{0, 0.01f, 1, 1}));
  EXPECT_FALSE(ecran.blend);
}

TEST_F(Hud, HitPictureSweepsAQuarterCircleInTheClippedBand) {
  Taille(1280, 1024);
  jeu->transition.luminosite = 0.5;
  struct Cas {
    double tempsCoup;
    float x, y;
    double apres;
  };
  // The time runs down from 1 to 0 while the picture goes from the top middle towards the left
  // edge. The last case asks for more time than is left, 0.04 - 0.05, and stops at 0, which the
  // final check of an empty image relies on.
  for (const Cas c : {Cas{1, 1024, 0, 0.9}, Cas{0.5, 300, 150, 0.4}, Cas{0.04, 2, 480, 0}}) {
    jeu->tempsCoup = c.tempsCoup;
    jeu->deltaTemps = 0.05;
    Image();
    AfficheEffetsFace(*jeu);
    ASSERT_EQ(appels().size(), 1u);
    const auto& a = appels()[0];
    // The position comes from the time before this frame's decrease. At 0.5 the angle is three
    // eighths of a turn: x = 1024 - 724 = 300 and y = 512 - 362 = 150.
    const double angle = 3.1415 - c.tempsCoup * 3.1415 / 2;
    const float x = float(std::nearbyint(std::cos(angle) * 1024 + 1024));
    const float y = float(std::nearbyint(512 - std::sin(angle) * 512));
    EXPECT_NEAR(x, c.x, 1);
    EXPECT_NEAR(y, c.y, 1);
    EXPECT_EQ(Coins(a.tl()), (std::array<float, 4>{x, y, x + 768, y + 768}));
    EXPECT_EQ(a.texture, jeu->textures[8].get());
    EXPECT_EQ(a.tl()[0].diffuse, Gris(0.5));
    EXPECT_EQ(a.vueY, 128);
    // Drawing is limited to the screen less 128 pixels at the top and at the bottom; the full
    // height must be back afterwards.
    EXPECT_EQ(a.vueH, 1024 - 256);
    EXPECT_NEAR(jeu->tempsCoup, c.apres, 1e-12);
  }
  EXPECT_EQ(ecran.vue.h, 1024);
  Image();
  AfficheEffetsFace(*jeu);
  EXPECT_TRUE(appels().empty());
}

}  // namespace vash::test
