/*
 * Checks the tunnel, plasma and fly-through effects by recomputing chosen texels and reading the
 * recorded draws. An effect call first moves its phases by deltaTemps, then samples a source
 * picture through the tables that InitFx fills, and writes into a work texture. The expected
 * values are therefore worked out from the phases as they stand after the call. Sources made with
 * Marque give neighbouring pixels different values, so a read that is one pixel out shows up.
 */
#include "graphics/fx.h"

#include <cmath>

#include "graphics/fixture.h"
#include "graphics/quad.h"

namespace vash::test {

// Starts each test with filled tables and black work textures, so a texel that an effect does not
// write stays 0.
class Effets : public Ecran {
 protected:
  void SetUp() override {
    InitFx(*jeu);
    jeu->textureTunnel = Unie(256, 256, 0);
    jeu->texturePlasma = Unie(128, 128, 0);
  }
  // A source whose every pixel tells where it was read.
  static uint16_t Marque(int x, int y) { return uint16_t((x * 31 + y * 17) % 65521); }
};

TEST_F(Effets, AnglePointAndTables) {
  // An x of 0 is replaced by 0.01 to avoid dividing by zero. From x = 0 rightwards 3.1415 is added
  // to the arctangent, and 6.283 when x is negative and y positive, which keeps these angles from
  // going below 0.
  EXPECT_FLOAT_EQ(AnglePoint(0, 5), std::atan(5 / 0.01f) + 3.1415f);
  EXPECT_FLOAT_EQ(AnglePoint(-1, 0), 0);
  EXPECT_FLOAT_EQ(AnglePoint(-1, -1), 0.7853982f);
  EXPECT_FLOAT_EQ(AnglePoint(-1, 1), -0.7853982f + 6.283f);
  EXPECT_FLOAT_EQ(AnglePoint(1, -1), -0.7853982f + 3.1415f);
  // The tables are centred on (128, 64): the point 3 right and 4 down is 5 away, and its entry is
  // 10.
  EXPECT_FLOAT_EQ(jeu->tableDistance[128 + 3][64 + 4], 10);
  EXPECT_FLOAT_EQ(jeu->tableCos[0], 64);
  EXPECT_FLOAT_EQ(jeu->tableSin[0], 32);
  EXPECT_EQ(jeu->couchePlasma, 1);
  EXPECT_DOUBLE_EQ(jeu->couchesPlasma[2].source, 22);
}

// The phase gets at most one correction of 32 a call. In the last case 1 - 100 = -99 becomes -67,
// still negative, so the sampling must cope with phases outside 0..32.
TEST_F(Effets, TunnelPhaseWrapsOnceEachWay) {
  struct Cas {
    float avant;
    Long sousMode;
    double dt;
    float apres;
  };
  for (const Cas c : {Cas{32, 666, 0, 32}, Cas{32.5f, 666, 0, 0.5f}, Cas{-0.25f, 666, 0, 31.75f},
                      Cas{10, 666, 1, 10}, Cas{10, 0, 1, 9}, Cas{10, 1, 1, 5}, Cas{10, 2, 1, 5},
                      Cas{1, 0, 100, -67}}) {
    jeu->phaseTunnel = c.avant;
    jeu->sousMode = c.sousMode;
    jeu->deltaTemps = c.dt;
    EffetTunnel(*jeu);
    EXPECT_FLOAT_EQ(jeu->phaseTunnel, c.apres) << c.avant << " " << c.dt;
  }
}

TEST_F(Effets, TunnelCopiesRawPixelsAndReadsStayInsideTheSource) {
  jeu->textures[11] = Motif(1024, 1024, Marque);
  // In this mode the phase does not advance with time, so only the wrap changes it.
  jeu->sousMode = 666;
  // A phase of 31.99 reads row 1024 and beyond; -67 (after a long frame) reads left of 0.
  for (float phase : {0.0f, 10.3f, 31.99f, -67.0f, 200.0f}) {
    jeu->phaseTunnel = phase;
    EffetTunnel(*jeu);
    // Read after the call because the call wraps the phase: 200 becomes 168, which gives an offset
    // of 2688.
    const int d = int(std::nearbyint(16 * jeu->phaseTunnel));
    for (auto [x, y] : {std::pair{0, 0}, {128, 64}, {255, 127}, {17, 100}}) {
      const int sx = int(std::nearbyint(d + jeu->tableDistance[size_t(x)][size_t(y)]));
      const int sy = int(std::nearbyint(d + jeu->tableAngle[size_t(x)][size_t(y)]));
      EXPECT_EQ(jeu->textureTunnel->Pixel(x, y),
                Marque((sx % 1024 + 1024) % 1024, (sy % 1024 + 1024) % 1024))
          << phase << " " << x << "," << y;
    }
  }
  EXPECT_GT(ecran.televersements, 0);
}

TEST_F(Effets, PlasmaPhasesWrapOrReset) {
  jeu->phasePlasma1 = 127;
  jeu->phasePlasma2 = 127;
  jeu->phasePlasma3 = 100;
  jeu->deltaTemps = 3.0 / 40;  // + 3, 3.75 and 4.5
  EffetPlasma(*jeu);
  // Phase 1 keeps its excess, 127 + 3 - 128 = 2, while phase 2 goes back to 0 once 127 + 3.75
  // passes the limit.
  EXPECT_NEAR(jeu->phasePlasma1, 2, 1e-9);
  EXPECT_DOUBLE_EQ(jeu->phasePlasma2, 0);
  EXPECT_NEAR(jeu->phasePlasma3, 104.5, 1e-9);
  jeu->deltaTemps = 100;  // a long pause: phase 1 is brought back as often as needed
  EffetPlasma(*jeu);
  EXPECT_GE(jeu->phasePlasma1, 0);
  EXPECT_LT(jeu->phasePlasma1, 128);
  EXPECT_DOUBLE_EQ(jeu->phasePlasma2, 0);
}

TEST_F(Effets, PlasmaSamplesItsPresetsSourceOverItsRows) {
  jeu->textures[13] = Motif(512, 512, Marque);
  jeu->deltaTemps = 0.01;
  EffetPlasma(*jeu);
  const double p1 = jeu->phasePlasma1, p2 = jeu->phasePlasma2, p3 = jeu->phasePlasma3;
  const auto& c = jeu->tableCos;
  const auto& s = jeu->tableSin;
  for (auto [x, y] : {std::pair{0, 0}, {127, 65}, {40, 30}}) {
    const auto k1 = size_t(std::nearbyint(x + p1)), k2 = size_t(x + y);
    const auto k3 = size_t(std::nearbyint(y + p2)), k4 = size_t(std::nearbyint(y + p3));
    // The four terms of u are cosines, and v differs only in taking the sine for k1. No wrap is
    // applied to the expected position, so the sums must stay within the 512 x 512 source.
    const float u = c[k2] + c[k1] + c[k3] + c[k4];
    const float v = s[k1] + c[k2] + c[k3] + c[k4];
    EXPECT_EQ(jeu->texturePlasma->Pixel(x, y),
              Marque(int(std::nearbyint(u)), int(std::nearbyint(v))));
  }
  EXPECT_EQ(jeu->texturePlasma->Pixel(5, 66), 0);  // preset 1 computes rows 0..65 only
}

// The tunnel needs a 1024 x 1024 source and the plasma 512 x 512. A smaller or null one is skipped
// rather than read past its end, and 0x1234 would show in the work textures if it were copied.
TEST_F(Effets, MissingOrSmallSourcesLeaveTheWorkTexturesBlack) {
  jeu->textures[11] = Unie(512, 512, 0x1234);
  jeu->textures[13] = Unie(256, 512, 0x1234);
  EffetTunnel(*jeu);
  EffetPlasma(*jeu);
  jeu->textures[11] = nullptr;
  jeu->textures[13] = nullptr;
  EffetTunnel(*jeu);
  EffetPlasma(*jeu);
  for (uint16_t p : jeu->textureTunnel->pixels) ASSERT_EQ(p, 0);
  for (uint16_t p : jeu->texturePlasma->pixels) ASSERT_EQ(p, 0);
}

TEST_F(Effets, FlyThroughDrawsFloorCeilingMaskAndOverlayInTheBand) {
  Taille(1024, 768);
  jeu->transition.luminosite = 1;
  jeu->deltaTemps = 0.25;
  jeu->fondAvance = 8;
  jeu->textures[23] = Unie(16, 16);
  jeu->textures[24] = Unie(16, 16);
  Image();
  EffetFond(*jeu);
  ASSERT_EQ(appels().size(), 4u);
  EXPECT_DOUBLE_EQ(jeu->fondAvance, 0.5);
  // The fly-through samples picture 22, the source of preset 2, yet layer 1 is the current one
  // again afterwards.
  EXPECT_EQ(jeu->couchePlasma, 1);
  const auto& sol = std::get<QuadL>(appels()[0].quad);
  const auto& plafond = std::get<QuadL>(appels()[1].quad);
  EXPECT_EQ(sol[3].x, 1000);
  EXPECT_EQ(sol[3].tu, 200);
  EXPECT_EQ(sol[0].z, -2);
  EXPECT_EQ(plafond[0].y, 1000);
  EXPECT_EQ(plafond[0].z, 2);
  EXPECT_EQ(appels()[0].texture, jeu->texturePlasma.get());
  EXPECT_EQ(appels()[0].vueY, 128);
  EXPECT_EQ(appels()[0].vueH, 512);
  EXPECT_EQ(appels()[2].texture, jeu->textures[24].get());
  // Zero and SrcColor multiply the screen by the texture, so black texels of picture 24 mask what
  // was drawn before.
  EXPECT_EQ(appels()[2].src, Melange::Zero);
  EXPECT_EQ(appels()[2].dest, Melange::SrcColor);
  EXPECT_EQ(appels()[3].texture, jeu->textures[23].get());
  EXPECT_EQ(appels()[3].tl()[0].diffuse, Gris(0.9));
  const auto coins = Coins(appels()[3].tl());
  const std::array<float, 4> bande{0, 128, 1024, 640};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(coins[i], bande[i], 1e-3);
  EXPECT_FALSE(ecran.blend);
  // The band's view, rows 128 to 640, must not remain set for later drawing.
  EXPECT_EQ(ecran.vue.h, 768);
  // The camera looks along +x from fondAvance - 1000: a point ahead is in front (z > 0).
  const Matrice& v = ecran.matVue;
  // The point (1000, 0, 0) seen from x = 0.5 - 1000 = -999.5 lies 1999.5 ahead.
  const float z = 1000 * v.m[0][2] + v.m[3][2];
  EXPECT_NEAR(z, 1999.5f, 1e-2);
}

// The fly-through computes its whole effect texture, and darkens with the screen.
TEST_F(Effets, TheFlyThroughFillsEveryRowAndDarkensWithTheScreen) {
  Taille(1024, 768);
  // Setting the low bit makes every source texel non-zero, so a 0 in the work texture can only be
  // a texel that was not computed.
  jeu->textures[22] = Motif(512, 512, [](int x, int y) { return Marque(x, y) | 1; });
  jeu->textures[23] = Unie(16, 16);
  jeu->textures[24] = Unie(16, 16);
  jeu->transition.luminosite = 0;
  jeu->deltaTemps = 0.02;
  Image();
  EffetFond(*jeu);
  const Texture& t = *jeu->texturePlasma;
  for (int y = 0; y < 128; ++y) {
    int vides = 0;
    for (int x = 0; x < 128; ++x) vides += t.Pixel(x, y) == 0;
    EXPECT_EQ(vides, 0) << "row " << y;
  }
  ASSERT_EQ(appels().size(), 4u);
  // The mask leaves alpha out: only the colour has to reach black.
  for (const auto& s : std::get<QuadL>(appels()[0].quad)) EXPECT_EQ(s.diffuse & 0xFFFFFFu, 0u);
  for (const auto& s : std::get<QuadL>(appels()[1].quad)) EXPECT_EQ(s.diffuse & 0xFFFFFFu, 0u);
  EXPECT_EQ(appels()[3].tl()[0].diffuse & 0xFFFFFFu, 0u) << "the veil";
}

}  // namespace vash::test
