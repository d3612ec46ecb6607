/*
 * Checks display set-up, frame handling and picture loading against a recording display that
 * stands in for the real one. The display tests set what the recorder answers (bureau, sceneOk,
 * flipOk), call the game's functions, then read back the modes tried, the view and the counters.
 * The picture tests write small files into a temporary data2 folder first, because ChargeTextures
 * reads them from there. InitFx has to run before the effects are called, since it prepares what
 * they compute from.
 */
#include "graphics/direct3d.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/codes.h"
#include "commun/dossier_temp.h"
#include "graphics/fixture.h"
#include "graphics/fx.h"
#include "graphics/textures.h"

namespace vash::test {

namespace fs = std::filesystem;

using Affichage = Ecran;

// A 32-bit desktop of 1280 x 1024 is taken as it is, and the scale is the screen over 1024 x 768:
// 1280 / 1024 = 1.25. The 16-bit and 800 x 600 desktops lead to a change to 1024 x 768, tried in
// 24, 32, then 16 bits until one is accepted.
TEST_F(Affichage, DisplayModesTriedInTheGamesOrder) {
  using E = AffichageEnregistreur::Essai;
  struct Cas {
    ModeAffichage bureau;
    bool accepteChangement;
    std::vector<E> essais;
    float echelleX, echelleY;
  };
  for (const Cas& c : {
           Cas{{1280, 1024, 32}, true, {{1280, 1024, 32, false}}, 1.25f, 1024 / 768.0f},
           Cas{{1024, 768, 16}, true, {{1024, 768, 24, true}}, 1, 1},
           Cas{{800, 600, 32}, true, {{1024, 768, 24, true}}, 1, 1},
           Cas{{800, 600, 32},
               false,
               {{1024, 768, 24, true}, {1024, 768, 32, true}, {1024, 768, 16, true}},
               1,
               1},
       }) {
    auto j = std::make_unique<Jeu>();
    auto& e = static_cast<AffichageEnregistreur&>(*j->affichage);
    e.bureau = c.bureau;
    e.accepteChangement = c.accepteChangement;
    EXPECT_EQ(InitGraphique(*j), c.accepteChangement);
    EXPECT_EQ(e.essais, c.essais) << c.bureau.largeur;
    // After a refusal InitGraphique returns false, and the scale and view are not looked at.
    if (!c.accepteChangement) continue;
    EXPECT_FLOAT_EQ(j->echelleX, c.echelleX);
    EXPECT_FLOAT_EQ(j->echelleY, c.echelleY);
    EXPECT_EQ(e.vue.l, j->largeurEcran);
    EXPECT_EQ(e.vue.h, j->hauteurEcran);
  }
}

// The scales are 1 / tan(36°) across and 1 / tan(27°) down, so the view opens 72 by 54 degrees.
// With near 1 and far 1000, depth 1 maps to 0 and depth 1000 to 1 after the division by w, which
// m[2][3] = 1 fills with z.
TEST_F(Affichage, ProjectionOfTheFlyThrough) {
  Taille(1024, 768);
  const Matrice& m = ecran.matProjection;
  EXPECT_NEAR(m.m[0][0], 1.37638, 1e-4);
  EXPECT_NEAR(m.m[1][1], 1.96261, 1e-4);
  EXPECT_FLOAT_EQ(m.m[2][2], 1000.0f / 999);
  EXPECT_FLOAT_EQ(m.m[3][2], -1000.0f / 999);
  EXPECT_EQ(m.m[2][3], 1);
  EXPECT_EQ(m.m[3][3], 0);
}

TEST_F(Affichage, FrameStartsClearWithBlendingOffAndALostDisplayIsSaid) {
  Taille(1024, 768);
  // The state is dirtied first, so the checks below pass only if DebutScene itself resets it.
  ecran.blend = true;
  ecran.src = ecran.dest = Melange::Zero;
  ASSERT_TRUE(DebutScene(*jeu));
  EXPECT_FALSE(ecran.blend);
  EXPECT_EQ(ecran.src, Melange::One);
  EXPECT_EQ(ecran.dest, Melange::One);

  ecran.sceneOk = false;
  EXPECT_FALSE(DebutScene(*jeu));
  ecran.restoreOk = false;
  EXPECT_FALSE(RestaureSurfaces(*jeu));
  ecran.restoreOk = true;
  EXPECT_TRUE(RestaureSurfaces(*jeu));
}

TEST_F(Affichage, AFlipThatKeepsFailingGivesTheFrameUp) {
  Taille(1024, 768);
  ecran.flipOk = false;
  EXPECT_FALSE(MontreImage(*jeu));
  // More than one flip shows that a failure is retried, and the limit of 16 that the retries end.
  EXPECT_GT(ecran.flips, 1);
  EXPECT_LE(ecran.flips, 16);
  ecran.flipOk = true;
  EXPECT_TRUE(MontreImage(*jeu));
  // Only the flip that succeeded counts as a picture shown.
  EXPECT_EQ(ecran.images, 1);
}

TEST_F(Fichiers, NumberedPicturePaths) {
  Ecrit("s007.bmp", 2, 2, 255, 0, 0);
  Ecrit("s123.jpg", 2, 2, 255, 0, 0);
  std::ofstream(dossier / "data2" / "s045.png") << "x";
  const std::string d = dossier.string();
  // "NO" means no usable file for the number, while an empty string means a file exists in a
  // format that is not handled. A bmp request falls back on the jpg through TempFile.Bmp, but a
  // gif request does not.
  EXPECT_EQ(CheminImage(*jeu, "data2", "bmp", 7), d + "/data2/s007.bmp");
  EXPECT_EQ(CheminImage(*jeu, "data2", "bmp", 123), d + "/TempFile.Bmp");
  EXPECT_EQ(CheminImage(*jeu, "data2", "bmp", 8), "NO");
  EXPECT_EQ(CheminImage(*jeu, "data2", "bmp", 45), "");  // neither bmp, gif nor jpg
  EXPECT_EQ(CheminImage(*jeu, "data2", "jpg", 123), d + "/data2/s123.jpg");
  EXPECT_EQ(CheminImage(*jeu, "data2", "gif", 123), "NO");
}

TEST_F(Fichiers, TexturesAreRgb565WithBlackKeyedExceptTheListedOnes) {
  for (int n : {7, 15, 16, 17, 24, 26, 33, 200}) {
    Ecrit("s" +
              std::string(n < 10    ? "00"
                          : n < 100 ? "0"
                                    : "") +
              std::to_string(n) + ".bmp",
          4, 3, 255, 128, 8);
  }
  Ecrit("s011.jpg", 16, 16, 0, 255, 0);
  Ecrit("vide512.bmp", 512, 512, 0, 0, 0);
  ChargeTextures(*jeu);
  const Texture& t = *jeu->textures[7];
  EXPECT_EQ(t.largeur, 4);
  EXPECT_EQ(t.hauteur, 3);
  EXPECT_TRUE(t.cleNoire);
  ASSERT_NE(t.idDevice, 0u);
  // The device got the 16-bit pixels with the key, in one upload; the game keeps no copy of a
  // picture it only draws.
  const Texture& envoyee = ecran.surDevice.at(t.idDevice);
  EXPECT_EQ(envoyee.Pixel(0, 0), 0);
  // 8-bit colours lose their low bits: 255 >> 3 = 31, 128 >> 2 = 32 and 8 >> 3 = 1.
  EXPECT_EQ(envoyee.Pixel(1, 0), (31 << 11) | (32 << 5) | 1);
  EXPECT_TRUE(envoyee.cleNoire);
  EXPECT_TRUE(t.pixels.empty());
  for (int n : {15, 16, 17, 24, 26, 33, 200}) EXPECT_FALSE(jeu->textures[size_t(n)]->cleNoire) << n;
  ASSERT_TRUE(jeu->textures[11]);  // a JPEG goes through the temporary bitmap
  EXPECT_EQ(jeu->textures[11]->largeur, 16);
  EXPECT_FALSE(jeu->textures[12]);
  // Three separate flame work surfaces; the missing blank pictures are made black.
  EXPECT_NE(jeu->texturesFlamme[0], jeu->texturesFlamme[1]);
  EXPECT_EQ(jeu->texturesFlamme[2]->largeur, 512);
  EXPECT_EQ(jeu->texturePlasma->largeur, 128);
  EXPECT_EQ(jeu->textureTunnel->largeur, 256);
  EXPECT_FALSE(jeu->textureTunnel->cleNoire);
}

// The effects read their source pictures' pixels on the CPU every frame, after the loading
// has dropped the copies of the pictures that are only drawn.
TEST_F(Fichiers, TheEffectsStillReadTheirSourcesAfterLoading) {
  const uint16_t couleur = (31 << 11) | (32 << 5) | 1;  // what 255, 128, 8 becomes
  Ecrit("s011.bmp", 1024, 1024, 255, 128, 8);           // the tunnel's source
  Ecrit("s013.bmp", 512, 512, 255, 128, 8);             // the plasma's, one a layer
  Ecrit("s022.bmp", 512, 512, 255, 128, 8);
  ChargeTextures(*jeu);
  InitFx(*jeu);
  jeu->sousMode = SousMode::Conversation;
  jeu->deltaTemps = 0.5;
  EffetTunnel(*jeu);
  // Texel (0, 0) of each source is black: the tunnel and plasma sample it somewhere, so only
  // texels of the colour are counted.
  EXPECT_GT(
      std::count(jeu->textureTunnel->pixels.begin(), jeu->textureTunnel->pixels.end(), couleur),
      256 * 120);
  for (Integer couche : {1, 2}) {
    jeu->couchePlasma = couche;
    // Cleared for each layer, otherwise texels left by layer 1 would be counted for layer 2.
    std::fill(jeu->texturePlasma->pixels.begin(), jeu->texturePlasma->pixels.end(), 0);
    EffetPlasma(*jeu);
    // Only the first 60 rows are counted, because preset 1 does not compute the whole height. More
    // than 6400 of their 7680 texels must have the colour.
    EXPECT_GT(std::count(jeu->texturePlasma->pixels.begin(),
                         jeu->texturePlasma->pixels.begin() + 128 * 60, couleur),
              128 * 50)
        << "layer " << couche;
  }
}

}  // namespace vash::test
