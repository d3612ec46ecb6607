// A new game over a game already played: none of the old game's progress survives it.
#include "world/nouvelle_partie.h"

#include <gtest/gtest.h>

#include "base/codes.h"
#include "commun/dossier_temp.h"
#include "world/evenements_salle.h"
#include "world/monde_fixture.h"
#include "world/transition.h"

namespace vash {
namespace {

struct PartieJouee : ::testing::Test {
  DossierTemp dossier;
  std::unique_ptr<Jeu> jeu = JeuGraine(3);

  void SetUp() override {
    jeu->dossierSauvegarde = dossier.chemin;
    NouvellePartie(*jeu);
    Avance();
  }

  // A game far along: both keys and the first key safe emptied, the astral drugs taken, two
  // priests beaten, the closing talk begun, a bag of drugs and masks, attributes and ceilings
  // moved, the guides of the last two zones already met.
  void Avance() {
    EtatJoueur& j = jeu->joueur;
    j.clef1 = j.clef2 = VRAI;
    jeu->zones[65].salle(1, 3).coffre.genre = GenreObjet::Vide;
    jeu->zones[71].salle(3, 2).coffre.genre = GenreObjet::Vide;
    j.etapeAstrale = 4;
    j.pretresVaincus = 2;
    j.compteurFinDialogue = 2;
    j.inventaire = {{GenreObjet::Masque, 14, FAUX},
                    {GenreObjet::Drogue, 7, FAUX},
                    {GenreObjet::Masque, 3, VRAI}};
    j.nbObjets = 3;
    j.moral = 7;
    j.courage = 150;
    j.intellect = 1;
    j.confiance = 99;
    j.moralMax = 130;
    j.courageMax = 160;
    j.intellectMax = 40;
    j.confianceMax = 101;
    jeu->zones[101].accueil = jeu->zones[102].accueil = FAUX;
  }

  void AttendNeuve() {
    const EtatJoueur& j = jeu->joueur;
    EXPECT_EQ(j.clef1, FAUX);
    EXPECT_EQ(j.clef2, FAUX);
    EXPECT_EQ(j.etapeAstrale, 0);
    EXPECT_EQ(j.pretresVaincus, 0);
    EXPECT_EQ(j.compteurFinDialogue, 0);
    ASSERT_EQ(j.nbObjets, 1);
    ASSERT_EQ(j.inventaire.size(), 1u);
    EXPECT_EQ(j.inventaire[0].genre, GenreObjet::Masque);
    EXPECT_EQ(j.inventaire[0].numero, 14);
    EXPECT_EQ(j.inventaire[0].porte, VRAI);
    for (Integer a : {j.moral, j.courage, j.intellect, j.confiance}) EXPECT_EQ(a, 50);
    for (Integer m : {j.moralMax, j.courageMax, j.intellectMax, j.confianceMax}) EXPECT_EQ(m, 100);
    // Fifteen armed traps and the key in each safe zone.
    const struct {
      int zone, x, y;
      Integer clef;
    } coffres[] = {{65, 1, 3, GenreObjet::Clef1}, {71, 3, 2, GenreObjet::Clef2}};
    for (const auto& c : coffres) {
      for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
          const Salle& s = jeu->zones[size_t(c.zone)].salle(x, y);
          EXPECT_EQ(s.contenu, Contenu::Coffre) << c.zone << ' ' << x << ',' << y;
          EXPECT_EQ(s.coffre.genre, x == c.x && y == c.y ? c.clef : Integer(GenreObjet::Piege))
              << c.zone << ' ' << x << ',' << y;
        }
      }
    }
    EXPECT_EQ(jeu->zones[101].accueil, VRAI);
    EXPECT_EQ(jeu->zones[102].accueil, VRAI);
    EXPECT_EQ(jeu->modeJeu, Mode::Exploration);
    EXPECT_EQ(jeu->transition.typeTransition, TypeTransition::Ascenseur);
  }
};

TEST_F(PartieJouee, ADeathStartsTheGameAnewThroughItsTransition) {
  // A trap of zone 65 kills.
  jeu->joueur.zoneCourante = 65;
  jeu->joueur.salleX = jeu->joueur.salleY = 2;
  FouillerCoffre(*jeu);
  ASSERT_EQ(jeu->transition.typeTransition, TypeTransition::Mort);
  jeu->deltaTemps = 0.05;
  for (int i = 0; i < 1000 && jeu->transition.typeTransition == TypeTransition::Mort; ++i)
    GereTransition(*jeu);
  AttendNeuve();
}

TEST_F(PartieJouee, ANewGameAtStartForgetsThePreviousOne) {
  NouvellePartie(*jeu);
  AttendNeuve();
}

}  // namespace
}  // namespace vash
