// The set-up of a run: a focus lost while the game loads holds its first frame.
#include <gtest/gtest.h>

#include <memory>

#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "shell/boucle.h"
#include "shell/evenements.h"

namespace vash {
namespace {

// The player switches to another window while the game sets up, and comes back later.
class FenetreQuittee : public FenetreNulle {
 public:
  explicit FenetreQuittee(bool quitte) : quitte_(quitte) {}
  void TraiteEvenements(Jeu& jeu) override {
    if (quitte_) EvenementFocusPerdu(jeu);
    quitte_ = false;
  }
  void AttendEvenement(Jeu& jeu) override {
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
    ASSERT_TRUE(DemarreJeu(*jeu));
    EXPECT_EQ(fenetre.attentes, 0) << "set-up never waits";
    const double luminosite = jeu->transition.luminosite;
    UneImage(*jeu);
    EXPECT_EQ(fenetre.attentes, quitte ? 1 : 0) << quitte;
    if (quitte) {
      EXPECT_EQ(fenetre.imagesAvantRetour, 0) << "the wait comes before the first frame";
    }
    EXPECT_TRUE(jeu->fenetreActive);
    EXPECT_EQ(jeu->frame, 1);
    EXPECT_GE(jeu->transition.luminosite, luminosite);
  }
}

}  // namespace
}  // namespace vash
