// The order of a frame's drawing, read from the recording display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes.h"
#include "graphics/fixture.h"
#include "graphics/fx.h"
#include "shell/boucle.h"

namespace vash::test {

class OrdreImage : public Ecran {
 protected:
  void SetUp() override {
    Taille(1024, 768);
    InitFx(*jeu);
    for (auto& t : jeu->textures) t = Unie(8, 8);
    for (auto& t : jeu->texturesPerso) t = Unie(8, 8);
    jeu->textureTunnel = Unie(256, 256, 0);
    jeu->texturePlasma = Unie(128, 128, 0);
    jeu->textureSalle = Unie(64, 64);
    jeu->transition.luminosite = 1;
    jeu->joueur.zoneCourante = 5;
    jeu->joueur.salleChargeeX = 2;
    jeu->joueur.salleChargeeY = 3;
  }
  std::string Nom(const Texture* t) const {
    if (!t) return "-";
    for (size_t i = 0; i < jeu->textures.size(); ++i)
      if (jeu->textures[i].get() == t) return std::to_string(i);
    if (t == jeu->texturePlasma.get()) return "plasma";
    if (t == jeu->textureTunnel.get()) return "tunnel";
    if (t == jeu->textureSalle.get()) return "salle";
    return "perso";
  }
};

// The view, the interface, the pointer light, the flash, then the end of the scene; in the
// closing mode the background effect alone stands for the view.
TEST_F(OrdreImage, ViewInterfaceLightFlashThenTheEndOfTheScene) {
  const struct {
    Integer mode;
    std::vector<std::string> vue;
  } cas[] = {
      {Mode::Exploration, {"7", "70", "plasma"}},
      {Mode::Face, {"7", "70", "tunnel", "perso", "perso"}},
      {Mode::Fin, {"plasma", "plasma", "24", "23"}},
  };
  for (const auto& c : cas) {
    jeu->modeJeu = c.mode;
    jeu->tempsPrecedent = 0;
    const int images = ecran.images;
    UneImage(*jeu);
    std::vector<std::string> noms;
    for (const auto& a : appels()) noms.push_back(Nom(a.texture));
    const size_t n = noms.size();
    ASSERT_GT(n, c.vue.size() + 3) << c.mode;
    EXPECT_EQ(std::vector<std::string>(noms.begin(), noms.begin() + long(c.vue.size())), c.vue)
        << c.mode;
    // The interface: the action lines, the map and the texts, with the font first and last.
    EXPECT_EQ(noms[c.vue.size()], "10") << c.mode;
    EXPECT_EQ(noms[n - 4], "10") << c.mode;
    for (size_t i = c.vue.size(); i < n - 3; ++i) {
      EXPECT_TRUE(noms[i] == "10" || noms[i] == "21" || noms[i] == "100" || noms[i] == "120")
          << c.mode << ": draw " << i << " shows " << noms[i];
    }
    EXPECT_EQ(noms[n - 3], "15") << c.mode;
    EXPECT_EQ(noms[n - 2], "16") << c.mode;
    const AppelDessin& flash = appels().back();
    EXPECT_EQ(flash.texture, nullptr) << c.mode;
    EXPECT_TRUE(flash.blend && flash.src == Melange::One && flash.dest == Melange::One) << c.mode;
    EXPECT_EQ(Coins(flash.tl()), (std::array<float, 4>{0, 128, 1024, 640})) << c.mode;
    EXPECT_EQ(ecran.dessinsAvantFin, int(n)) << c.mode << ": nothing drawn after the scene ends";
    EXPECT_EQ(ecran.images, images + 1) << c.mode;
  }
}

}  // namespace vash::test
