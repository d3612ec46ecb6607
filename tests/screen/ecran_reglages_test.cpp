// The settings screen's places and texts: what lies under the pointer, and every label and value
// holding in its place in every language.
#include "screen/ecran_reglages.h"

#include <gtest/gtest.h>

#include "base/affichage_enregistreur.h"
#include "base/jeu.h"
#include "commun/catalogues.h"

namespace vash {
namespace {

using C = ControleReglage;
using P = PartieControle;

TEST(EcranReglagesPlaces, ThePointerFindsEachControlAndItsParts) {
  const struct {
    double x, y;
    std::optional<CibleReglage> cible;
  } cas[] = {
      {300, 156, CibleReglage{C::VolumeInterface}},            // its label
      {573, 156, CibleReglage{C::VolumeInterface, P::Moins}},  // "<"
      {825, 156, CibleReglage{C::VolumeInterface, P::Plus}},   // ">"
      {605, 198, CibleReglage{C::VolumeMonde, P::Cran, 1}},    // the bar's first step
      {794, 240, CibleReglage{C::VolumeVoix, P::Cran, 10}},    // its last
      {615, 240, CibleReglage{C::VolumeVoix, P::Cran, 2}},     // between two steps: no gap
      {700, 408, CibleReglage{C::Langue}},                     // a choice's value
      {573, 408, CibleReglage{C::Langue, P::Moins}},           //
      {573, 566, CibleReglage{C::Defauts}},                    // a line that acts has no parts
      {512, 616, CibleReglage{C::Retour}},                     //
      {512, 100, std::nullopt},                                // the title
      {512, 177, std::nullopt},                                // between two lines
      {100, 156, std::nullopt},                                // outside the panel
  };
  for (const auto& c : cas) EXPECT_EQ(CibleSous(c.x, c.y), c.cible) << c.x << "," << c.y;
}

TEST(EcranReglagesPlaces, NoTwoControlsOverlapAndEachIsInsideTheScreen) {
  for (int i = 0; i < NB_CONTROLES_REGLAGES; ++i) {
    const Boite a = BoiteControle(C(i));
    EXPECT_TRUE(a.x1 >= 0 && a.x2 <= 1024 && a.y1 >= 0 && a.y2 <= 768) << i;
    EXPECT_EQ(CibleSous((a.x1 + a.x2) / 2.0, (a.y1 + a.y2) / 2.0)->controle, C(i));
    for (int j = i + 1; j < NB_CONTROLES_REGLAGES; ++j)
      EXPECT_LE(a.y2, BoiteControle(C(j)).y1) << i << " " << j;
  }
}

// Every label and every value a setting can take, in every language.
TEST(EcranReglagesTextes, EveryTextHoldsInItsPlace) {
  OuvreLesCatalogues();
  Jeu jeu;
  const Reglages valeurs[] = {
      {true, Aspect::Etire, 0, 100, 100, 100, false, std::nullopt, Rendu::Auto},
      {false, Aspect::Ajuste, 0, 0, 0, 0, true, Langue::Francais, Rendu::Natif},
      {false, Aspect::Ajuste, 0, 0, 0, 0, true, Langue::Anglais, Rendu::Dessin},
  };
  for (const Langue l : LANGUES) {
    jeu.langue = l;
    for (const Reglages& r : valeurs) {
      jeu.reglages = r;
      for (int i = 0; i < NB_CONTROLES_REGLAGES; ++i) {
        const std::string libelle = LibelleReglage(jeu, C(i)), valeur = ValeurReglage(jeu, C(i));
        EXPECT_FALSE(libelle.empty()) << i;
        EXPECT_LE(libelle.size(), COLONNES_LIBELLE) << libelle;
        EXPECT_LE(valeur.size(), COLONNES_VALEUR) << valeur;
      }
    }
  }
}

TEST(EcranReglagesTextes, TheScreenIsDrawnInTheDesignScaledToTheScreen) {
  Jeu jeu;
  auto& affichage = static_cast<AffichageEnregistreur&>(*jeu.affichage);
  jeu.echelleX = 1920.0f / 1024;
  jeu.echelleY = 1080.0f / 768;
  affichage.BeginScene();
  std::array<double, NB_CONTROLES_REGLAGES> eclats{};
  AfficheReglages(jeu, eclats);
  ASSERT_FALSE(affichage.appels.empty());
  // The panel's frame, first, spans the design's 144..888 at the screen's scale.
  const QuadTL& cadre = affichage.appels.front().tl();
  EXPECT_FLOAT_EQ(cadre[0].x, 144 * jeu.echelleX);
  EXPECT_FLOAT_EQ(cadre[3].x, 888 * jeu.echelleX);
  EXPECT_FLOAT_EQ(cadre[3].y, 728 * jeu.echelleY);
}

}  // namespace
}  // namespace vash
