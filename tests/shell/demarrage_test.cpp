// The set-up of a run: a focus lost while the game loads holds its first frame; a lost display
// waits; no screen mode is told in the game's language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"
#include "commun/catalogues.h"
#include "commun/dossier_temp.h"
#include "shell/boucle.h"
#include "shell/evenements.h"

namespace vash {
namespace {

// The player switches to another window while the game sets up, and comes back later; the
// game ends after its first frame.
class FenetreQuittee : public FenetreNulle {
 public:
  explicit FenetreQuittee(bool quitte) : quitte_(quitte) {}
  void TraiteEvenements(Jeu& jeu) override {
    if (quitte_) EvenementFocusPerdu(jeu);
    quitte_ = false;
    if (jeu.frame >= 1) jeu.jeuEnCours = false;
  }
  void AttendEvenement(Jeu& jeu) override {
    EXPECT_TRUE(jeu.jeuEnCours) << "set-up never waits";
    imagesAvantRetour = jeu.frame;
    ++attentes;
    EvenementFocusGagne(jeu);
  }
  int attentes = 0;
  long imagesAvantRetour = -1;

 private:
  bool quitte_;
};

TEST(Demarrage, AFocusLostWhileLoadingHoldsTheFirstFrame) {
  for (bool quitte : {false, true}) {
    auto jeu = std::make_unique<Jeu>();
    DossierTemp sauvegardes;  // the first start writes its slots
    jeu->dossierSauvegarde = sauvegardes.chemin;
    FenetreQuittee fenetre(quitte);
    jeu->fenetre = &fenetre;
    double luminosite = -1;
    ASSERT_TRUE(LanceJeu(*jeu, [&] {
      EXPECT_FALSE(JeuTenu(*jeu)) << "a frame of a held game";
      luminosite = jeu->transition.luminosite;
    }));
    EXPECT_EQ(fenetre.attentes, quitte ? 1 : 0) << quitte;
    if (quitte) {
      EXPECT_EQ(fenetre.imagesAvantRetour, 0) << "the wait comes before the first frame";
    }
    EXPECT_TRUE(jeu->fenetreActive);
    EXPECT_EQ(jeu->frame, 1);
    EXPECT_GE(jeu->transition.luminosite, luminosite);
  }
}

// The display is lost: the window's waits see the music off until a restore succeeds, then the
// scene comes back.
class FenetreEcranPerdu : public FenetreNulle {
 public:
  FenetreEcranPerdu(AffichageEnregistreur& ecran, const MusiqueEnregistreuse& musique)
      : ecran_(ecran), musique_(musique) {}
  void AttendEvenement(Jeu&) override {
    musiqueDansLesAttentes.push_back(musique_.joue);
    if (ecran_.restoreOk) ecran_.sceneOk = true;
    ecran_.restoreOk = true;
  }
  std::vector<bool> musiqueDansLesAttentes;

 private:
  AffichageEnregistreur& ecran_;
  const MusiqueEnregistreuse& musique_;
};

TEST(Demarrage, ALostDisplaySilencesTheMusicUntilItsSurfacesAreBack) {
  auto jeu = std::make_unique<Jeu>();
  DossierTemp sauvegardes;
  jeu->dossierSauvegarde = sauvegardes.chemin;
  auto& ecran = static_cast<AffichageEnregistreur&>(*jeu->affichage);
  auto& musique = static_cast<MusiqueEnregistreuse&>(*jeu->musique);
  FenetreEcranPerdu fenetre(ecran, musique);
  jeu->fenetre = &fenetre;
  ASSERT_TRUE(DemarreJeu(*jeu));
  musique.Charge("1.mp3");
  musique.Joue();

  ecran.sceneOk = false;
  ecran.restoreOk = false;
  UneImage(*jeu);
  EXPECT_EQ(fenetre.musiqueDansLesAttentes, (std::vector<bool>{false, true}));
  EXPECT_EQ(ecran.restaurations, 2);
  EXPECT_EQ(jeu->frame, 1);

  // A flip that keeps failing restores too, and the music plays on once it is back.
  ecran.flipOk = false;
  UneImage(*jeu);
  EXPECT_EQ(ecran.restaurations, 3);
  EXPECT_TRUE(musique.joue);
  ecran.restoreOk = false;
  UneImage(*jeu);
  EXPECT_FALSE(musique.joue);
}

// No screen mode can be set: the French game says so in the game's own English, the English game
// in correct English (a window's text: UTF-8).
TEST(Demarrage, NoScreenModeIsToldInTheGamesLanguage) {
  OuvreLesCatalogues();
  const TexteDeLangue cas[] = {
      {Langue::Francais,
       "Graphic card error. This game must at least 1024*768*24bits to run. Check your video card "
       "and/or close the running graphic softwares"},
      {Langue::Anglais,
       "Graphics card error. This game needs at least 1024 × 768 in 24-bit colour. Check "
       "your graphics card and close other graphics programs."},
  };
  for (const auto& c : cas) {
    auto jeu = std::make_unique<Jeu>();
    jeu->langue = c.langue;
    auto& ecran = static_cast<AffichageEnregistreur&>(*jeu->affichage);
    ecran.bureau = {800, 600, 32};
    ecran.accepteChangement = false;
    FenetreNulle fenetre;
    jeu->fenetre = &fenetre;
    EXPECT_FALSE(DemarreJeu(*jeu));
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.texte}) << CodeLangue(c.langue);
  }
}

}  // namespace
}  // namespace vash
