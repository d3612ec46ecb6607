// The fight's pictures: the strike overlay, the flame aura and the character's quads.
#include "characters/ecran_personnage.h"

#include "characters/flamme.h"
#include "graphics/fixture.h"
#include "graphics/quad.h"

namespace vash::test {

class Personnage : public Ecran {
 protected:
  Personnages& p = jeu->personnageCourant;
  void SetUp() override {
    Taille(1024, 768);
    jeu->transition.luminosite = 1;
    for (size_t i = 0; i < 3; ++i) jeu->texturesFlamme[i] = Unie(512, 512, 0);
  }
};

TEST_F(Personnage, StrikeOverlaySamplesHalfOfTexture200) {
  struct Cas {
    float zoom;
    Integer typeAttaque;
    std::array<float, 4> uv;
    float speculaire;
  };
  for (const Cas c :
       {Cas{0.25f, 3, {0.25f, 0, 0.75f, 0.5f}, 0.5f}, Cas{0.5f, 0, {0, 0.5f, 1, 1}, 0},
        Cas{0, 2, {0.5f, 0.5f, 0.5f, 1}, 1}, Cas{0.1f, 1, {0.4f, 0, 0.6f, 0.5f}, 0.8f}}) {
    p.zoom = c.zoom;
    p.typeAttaque = c.typeAttaque;
    Image();
    AfficheMasque(*jeu);
    ASSERT_EQ(appels().size(), 1u);
    const auto& a = appels()[0];
    const auto uv = Uv(a.tl());
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(uv[i], c.uv[i]) << c.zoom;
    EXPECT_NEAR(Gris8(a.tl()[0].specular), c.speculaire, 0.003);
    EXPECT_EQ(a.tl()[0].diffuse, Gris(1));
    EXPECT_EQ(Coins(a.tl()), (std::array<float, 4>{0, 128, 1024, 640}));
    EXPECT_EQ(a.texture, jeu->textures[200].get());
    EXPECT_TRUE(a.blend);
    EXPECT_EQ(a.src, Melange::Zero);
    EXPECT_EQ(a.dest, Melange::SrcColor);
    EXPECT_FALSE(ecran.blend);
  }
}

TEST_F(Personnage, FlameRisesAboveEachTopEdgeButNeverOnRowZero) {
  // The ramp: row k of column 10 holds k + 1.
  jeu->textures[25] = Motif(256, 256, [](int, int y) { return y + 1; });
  // Picture 0: column 3 opaque from the top row to row 9, and again from row 300 down.
  jeu->texturesPerso[0] =
      Motif(512, 512, [](int x, int y) { return x == 3 && (y < 10 || y >= 300) ? 0xF800 : 0; });
  InitFlame(*jeu);
  const Texture& f = *jeu->texturesFlamme[0];
  EXPECT_EQ(f.Pixel(3, 0), 0);    // no flame above a top-row edge
  EXPECT_EQ(f.Pixel(3, 300), 1);  // the ramp's row 0 at the lower edge
  EXPECT_EQ(f.Pixel(3, 299), 2);
  EXPECT_EQ(f.Pixel(3, 45), 256);  // 255 rows up: the ramp's last row
  EXPECT_EQ(f.Pixel(3, 44), 0);    // and no further
  EXPECT_EQ(f.Pixel(3, 150), 151);
  EXPECT_EQ(f.Pixel(4, 299), 0);
  // Missing pictures leave their flame textures black.
  for (size_t i : {1u, 2u})
    for (uint16_t c : jeu->texturesFlamme[i]->pixels) ASSERT_EQ(c, 0);
}

// The next creature's aura starts from black: no flame of the previous one stays.
TEST_F(Personnage, ASecondInitFlameClearsThePreviousCreaturesFlames) {
  jeu->textures[25] = Motif(256, 256, [](int, int y) { return y + 1; });
  jeu->texturesPerso[0] =
      Motif(512, 512, [](int x, int y) { return x == 3 && y == 300 ? 0xF800 : 0; });
  InitFlame(*jeu);
  ASSERT_EQ(jeu->texturesFlamme[0]->Pixel(3, 299), 2);
  jeu->texturesPerso[0] =
      Motif(512, 512, [](int x, int y) { return x == 9 && y == 200 ? 0xF800 : 0; });
  InitFlame(*jeu);
  const Texture& f = *jeu->texturesFlamme[0];
  EXPECT_EQ(f.Pixel(3, 299), 0);
  EXPECT_EQ(f.Pixel(9, 199), 2);
  int allumes = 0;
  for (uint16_t c : f.pixels) allumes += c != 0;
  EXPECT_EQ(allumes, 200);  // rows 1 to 200: the edge's own row and those above it
}

TEST_F(Personnage, FlamePixelsPaintedFirstKeepTheirColour) {
  jeu->textures[25] = Motif(256, 256, [](int, int y) { return y + 1; });
  // Two edges in one column, 20 rows apart: the upper one's flame is painted first.
  jeu->texturesPerso[1] =
      Motif(512, 512, [](int x, int y) { return x == 7 && (y == 100 || y == 120) ? 1 : 0; });
  InitFlame(*jeu);
  EXPECT_EQ(jeu->texturesFlamme[1]->Pixel(7, 90), 11);
  EXPECT_EQ(jeu->texturesFlamme[1]->Pixel(7, 110), 11);  // from the lower edge (k = 10)
  EXPECT_EQ(jeu->texturesFlamme[1]->Pixel(7, 100), 1);   // the upper edge's own pixel
}

TEST_F(Personnage, AuraOnlyForAnAggressiveCreatureOutsideItsWindUp) {
  jeu->deltaTemps = 1;
  p.phaseFlamme = 0.05f;
  struct Cas {
    bool agressif;
    Integer image;
    bool dessine;
  };
  for (const Cas c :
       {Cas{false, 0, false}, Cas{true, 1, false}, Cas{true, 0, true}, Cas{true, 2, true}}) {
    p.agressif = c.agressif;
    p.numeroImage = c.image;
    Image();
    EXPECT_EQ(EffetFlame(*jeu), c.dessine);
    EXPECT_EQ(appels().size(), c.dessine ? 2u : 0u);
  }
  // Two frames drawn: 0.05 - 0.1 wraps to 0.95, then 0.85.
  EXPECT_FLOAT_EQ(p.phaseFlamme, 0.85f);
  const auto& aura = appels()[0];
  EXPECT_EQ(aura.texture, jeu->texturesFlamme[2].get());
  EXPECT_FALSE(aura.blend);
  EXPECT_EQ(aura.tl()[0].diffuse, Gris(0.55));
  EXPECT_EQ(Coins(aura.tl()), (std::array<float, 4>{256, 128, 768, 640}));
  const auto& flicker = appels()[1];
  EXPECT_EQ(flicker.texture, jeu->textures[26].get());
  EXPECT_TRUE(flicker.blend);
  EXPECT_EQ(flicker.dest, Melange::SrcColor);
  EXPECT_FLOAT_EQ(flicker.tl()[0].tv, -0.85f);
  EXPECT_FLOAT_EQ(flicker.tl()[3].tv, 0.15f);
}

TEST_F(Personnage, CharacterQuadGrowsWithZoomAndAnimatedGuideLeavesTrails) {
  p.zoom = 0.5f;
  p.agressif = true;
  p.numeroImage = 2;
  Image();
  DessinePersonnage(*jeu);
  ASSERT_EQ(appels().size(), 1u);
  EXPECT_EQ(Coins(appels()[0].tl()), (std::array<float, 4>{-344, -472, 1368, 1240}));
  EXPECT_EQ(appels()[0].texture, jeu->texturesPerso[2].get());

  // A speaking character darkens the room with picture 16 first.
  p.zoom = 0;
  p.agressif = false;
  p.numeroImage = 3;
  jeu->transition.luminosite = 0.5;
  Image();
  DessinePersonnage(*jeu);
  ASSERT_EQ(appels().size(), 2u);
  EXPECT_EQ(appels()[0].texture, jeu->texturesPerso[16].get());
  EXPECT_EQ(appels()[0].src, Melange::Zero);
  EXPECT_TRUE(appels()[0].blend);
  EXPECT_FALSE(appels()[1].blend);
  EXPECT_EQ(appels()[1].tl()[0].diffuse, Gris(0.5));
  EXPECT_EQ(Coins(appels()[1].tl()), (std::array<float, 4>{256, 128, 768, 640}));

  p.anime = true;
  p.numeroImage = 12;
  p.p1 = 11;
  p.p2 = 10;
  p.f = 0.45;
  jeu->transition.luminosite = 1;
  Image();
  DessinePersonnage(*jeu);
  ASSERT_EQ(appels().size(), 3u);
  EXPECT_EQ(appels()[0].texture, jeu->texturesPerso[11].get());
  EXPECT_EQ(appels()[0].tl()[0].diffuse, Gris(0));
  EXPECT_EQ(appels()[0].tl()[0].specular, Gris(0.45));
  EXPECT_EQ(appels()[1].texture, jeu->texturesPerso[10].get());
  EXPECT_EQ(appels()[1].tl()[0].specular, Gris(0.95));
  EXPECT_TRUE(appels()[1].blend);
  EXPECT_FALSE(appels()[2].blend);
  EXPECT_EQ(appels()[2].tl()[0].diffuse, Gris(0.2));
}

}  // namespace vash::test
