// The flame aura around a creature, from its pictures.
#include "characters/flamme.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "characters/personnages.h"
#include "graphics/fixture.h"
#include "graphics/textures.h"

namespace vash::test {

namespace fs = std::filesystem;

// The flame reads the ramp and the silhouettes of the character's first three pictures.
TEST_F(Fichiers, TheFlameStillReadsTheCharactersSilhouettesAfterLoading) {
  Ecrit("s025.bmp", 16, 256, 255, 128, 8);
  fs::create_directories(dossier / "mutant" / "m1");
  // Black above row 300, the colour below: a top edge for the flame to rise from.
  std::vector<unsigned char> p(size_t(512) * 512 * 3, 0);
  std::fill(p.begin() + 300 * 512 * 3, p.end(), 200);
  for (int n : {0, 1, 2, 3}) {
    const std::string f =
        (dossier / "mutant" / "m1" / ("s00" + std::to_string(n) + ".bmp")).string();
    stbi_write_bmp(f.c_str(), 512, 512, 3, p.data());
  }
  ChargeTextures(*jeu);
  Personnages& perso = jeu->personnageCourant;
  perso.repertoire = "m1";
  Charger(*jeu);
  InitFlame(*jeu);
  for (size_t i = 0; i < 3; ++i) {
    const Texture& f = *jeu->texturesFlamme[i];
    EXPECT_EQ(f.Pixel(7, 299), (31 << 11) | (32 << 5) | 1) << i;  // the ramp's first row
  }
  EXPECT_TRUE(jeu->texturesPerso[3]->pixels.empty()) << "a picture only drawn keeps no copy";
}

}  // namespace vash::test
