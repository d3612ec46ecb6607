// The bottom band: the zone map and the four action lines as drawn.
#include "screen/panneau.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/affichage_enregistreur.h"
#include "base/jeu.h"

namespace vash {
namespace {

TEST(Carte, DrawsTheFrameThenSixteenAdditiveTiles) {
  auto jeu = std::make_unique<Jeu>();
  for (int n : {21, 100, 120}) jeu->textures[size_t(n)] = std::make_shared<Texture>();
  jeu->echelleX = 2;
  jeu->echelleY = 1.5f;
  jeu->joueur.zoneCourante = 6;
  jeu->joueur.salleX = jeu->joueur.salleY = 1;
  auto& aff = static_cast<AffichageEnregistreur&>(*jeu->affichage);
  AfficheCarte(*jeu);
  ASSERT_EQ(aff.appels.size(), 17u);
  const AppelDessin& cadre = aff.appels[0];
  EXPECT_EQ(cadre.texture, jeu->textures[21].get());
  EXPECT_FALSE(cadre.blend);
  EXPECT_EQ(cadre.tl()[0].x, 576 * 2);
  EXPECT_EQ(cadre.tl()[3].y, 768 * 1.5f);
  for (size_t i = 1; i < 17; ++i) {
    EXPECT_TRUE(aff.appels[i].blend);
    EXPECT_EQ(aff.appels[i].src, Melange::One);
    EXPECT_EQ(aff.appels[i].dest, Melange::One);
  }
  // Column after column: the first tile is the current room (1, 1), the second (1, 2).
  EXPECT_EQ(aff.appels[1].texture, jeu->textures[120].get());
  EXPECT_EQ(aff.appels[2].texture, jeu->textures[100].get());
  EXPECT_EQ(aff.appels[2].tl()[0].x, 771 * 2);
  EXPECT_EQ(aff.appels[2].tl()[0].y, 675 * 1.5f);
  EXPECT_EQ(aff.appels[2].tl()[3].x, 803 * 2);
  EXPECT_FALSE(aff.blend);  // blending is off again
}

TEST(Carte, NothingIsDrawnOutsideTheWorld) {
  auto jeu = std::make_unique<Jeu>();
  AfficheCarte(*jeu);  // zone 0
  EXPECT_TRUE(static_cast<AffichageEnregistreur&>(*jeu->affichage).appels.empty());
}

}  // namespace
}  // namespace vash
