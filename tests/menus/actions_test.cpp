// The action list: its lists by mode, its four lines and what each action does.
#include "menus/actions.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "actions_fixture.h"
#include "base/codes.h"
#include "commun/dossier_temp.h"
#include "menus/catalogue_actions.h"
#include "menus/construit_actions.h"

namespace vash {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The lines read the list as a ring of at least four places, shorter lists being filled up with
// blanks. With 3 entries from -1 the first line is place 3, the blank. With 5 entries, -32768
// falls on place 2, since 32768 = 5 x 6553 + 3 and -3 wraps to 2.
TEST_F(Actions, TheFourLinesWrapForShortAndLongLists) {
  const struct {
    int entrees;
    int premiere;
    std::vector<std::string> lignes;
  } cas[] = {
      {3, 0, {"a0", "a1", "a2", " "}},
      {3, 1, {"a1", "a2", " ", "a0"}},
      {3, -1, {" ", "a0", "a1", "a2"}},
      {4, 2, {"a2", "a3", "a0", "a1"}},
      {0, 5, {" ", " ", " ", " "}},
      {5, -1, {"a4", "a0", "a1", "a2"}},  // scrolling back once shows the last entry first
      {5, 3, {"a3", "a4", "a0", "a1"}},
      {5, -32768, {"a2", "a3", "a4", "a0"}},  // however far the list was scrolled
      {6, 32767, {"a1", "a2", "a3", "a4"}},
  };
  for (const auto& c : cas) {
    // Emptied first, otherwise the entries of the previous case would still be in the list.
    VideActions(*jeu);
    for (int i = 0; i < c.entrees; ++i) AjouteAction(*jeu, "a" + std::to_string(i), 10 + i);
    jeu->premiereAction = Integer(c.premiere);
    EXPECT_THAT(Lignes(), ElementsAreArray(c.lignes)) << c.entrees << " from " << c.premiere;
  }
  // The last case starts at a1, added with id 10 + 1: a line carries the id of its entry along
  // with the text.
  EXPECT_EQ(jeu->lignesActions[0].id, 11);
}

// Two steps up and one down leave -1. The stored position may go negative; bringing it back into
// the list is left to ChoisitLignesActions.
TEST_F(Actions, ScrollingMovesTheFirstLineAndARebuildResetsIt) {
  ConstruitActions(*jeu);
  DefileActionsHaut(*jeu);
  DefileActionsHaut(*jeu);
  DefileActionsBas(*jeu);
  EXPECT_EQ(jeu->premiereAction, -1);
  ConstruitActions(*jeu);
  EXPECT_EQ(jeu->premiereAction, 0);
}

TEST_F(Actions, AnEmptyRoomOffersTheThreeStandingActions) {
  for (Integer zone : {7, 0}) {
    jeu->joueur.zoneCourante = zone;
    ConstruitActions(*jeu);
    EXPECT_THAT(Lignes(), ElementsAre("Equipement", "Charger une partie", "Quiter le jeu", " "));
    EXPECT_THAT(Ids(), ElementsAre(404, 203, 200));
  }
}

// Contents 1 and 2 add an entry of their own, 3 adds none, and a non-zero ascenseur adds 204. In
// zone 0 the same room values add nothing.
TEST_F(Actions, TheRoomsOwnEntriesComeFirstInsideAZoneOnly) {
  const struct {
    Integer zone, contenu, ascenseur;
    std::vector<Long> ids;
  } cas[] = {
      {7, 1, 0, {205, 404, 203, 200}},
      {7, 2, 12, {206, 204, 404, 203, 200}},
      {7, 3, 12, {204, 404, 203, 200}},
      {0, 1, 12, {404, 203, 200}},
  };
  for (const auto& c : cas) {
    jeu->joueur.zoneCourante = c.zone;
    jeu->zones[size_t(c.zone)].salle(2, 3).contenu = c.contenu;
    jeu->zones[size_t(c.zone)].salle(2, 3).ascenseur = c.ascenseur;
    ConstruitActions(*jeu);
    EXPECT_THAT(Ids(), ElementsAreArray(c.ids));
  }
  // The loop ended in zone 0, hence the return to 7. Room (2, 3) of zone 7 still has the ascenseur
  // 12 of the third case, which is why the elevator entry appears below.
  jeu->joueur.zoneCourante = 7;
  SalleCourante().contenu = 2;
  ConstruitActions(*jeu);
  EXPECT_THAT(Textes(), ElementsAre("Fouiller le coffre", "Prendre ascensseur", "Equipement",
                                    "Charger une partie", "Quiter le jeu"));
  SalleCourante().contenu = 1;
  ConstruitActions(*jeu);
  EXPECT_EQ(Textes()[0], "Lire l'inscription");
}

// An unknown sub-mode, such as 99, gives an empty list rather than the one built before. A null
// message in the table means that building the list leaves the current message alone.
TEST_F(Actions, EachSubModeHasItsListAndMessage) {
  const struct {
    Integer mode;
    Long sousMode;
    std::vector<std::string> textes;
    std::vector<Long> ids;
    const char* message;
  } cas[] = {
      {3, 1, {"Non", "Oui"}, {202, 201}, "Etes vous sur de vouloir quiter le jeu ?"},
      {3,
       3,
       {"Masques", "Drogues", "Clefs", "Retour"},
       {401, 402, 403, 400},
       "Choisissez type d'objet de votre inventaire"},
      {3,
       4,
       {"Voie orale", "Voie anale", "Voie nasale", "Voie sanguine", "Retour"},
       {405, 406, 407, 408, 400},
       nullptr},
      {3, 99, {}, {}, nullptr},
      {4,
       1,
       {"Attaquer moral", "Attaquer courage", "Attaquer intellect", "Attaquer confiance"},
       {300, 301, 302, 303},
       nullptr},
      {4, 666, {}, {}, nullptr},
      {5, 0, {"Quiter le jeu"}, {201}, nullptr},
      {5, 31, {"Quiter le jeu"}, {201}, nullptr},
      {0, 0, {}, {}, nullptr},
      {1, 0, {}, {}, nullptr},
      {2, 0, {}, {}, nullptr},
  };
  for (const auto& c : cas) {
    // A marker text: finding it again afterwards shows that the message was not touched.
    jeu->messageCourant = "avant";
    Reconstruit(c.mode, c.sousMode);
    EXPECT_THAT(Textes(), ElementsAreArray(c.textes)) << c.mode << "/" << c.sousMode;
    EXPECT_THAT(Ids(), ElementsAreArray(c.ids));
    EXPECT_EQ(jeu->messageCourant, c.message ? c.message : "avant");
  }
}

TEST_F(Actions, TheConversationOffersToTalkOnlyWhileTheCharacterAgrees) {
  jeu->personnageCourant.peutParler = true;
  Reconstruit(4, 0);
  EXPECT_THAT(Ids(), ElementsAre(101, 102, 100));
  EXPECT_THAT(Textes(),
              ElementsAre("Parle moi encore", "Sauvegarder la partie", "Terminer la conversation"));
  jeu->personnageCourant.peutParler = false;
  Reconstruit(4, 0);
  EXPECT_THAT(Ids(), ElementsAre(102, 100));
}

// A mask's id is 30000 plus its index in the inventory, not its number. The drug at index 1 is
// skipped but keeps its place, so the ids run 30000, 30002, 30003.
TEST_F(Actions, MasksAreListedByInventoryIndexWithTheWornOneInTheMessage) {
  jeu->joueur.inventaire = {{1, 14, FAUX}, {0, 3, FAUX}, {1, 5, VRAI}, {1, 9, FAUX}};
  jeu->joueur.nbObjets = 4;
  Reconstruit(3, 31);
  EXPECT_THAT(Textes(), ElementsAre("Masque 14", "Masque 5", "Masque 9", "Retour"));
  EXPECT_THAT(Ids(), ElementsAre(30000, 30002, 30003, 400));
  EXPECT_EQ(
      jeu->messageCourant,
      "Choissiez un masque \xE0 metre, le masque que vous portez actuellement est:  Masque 5");

  Choisit("Masque 9");
  // Putting on a mask takes off the one worn before: index 2 goes back to FAUX as index 3 becomes
  // VRAI.
  EXPECT_THAT(
      std::vector<Integer>({jeu->joueur.inventaire[0].porte, jeu->joueur.inventaire[2].porte,
                            jeu->joueur.inventaire[3].porte}),
      ElementsAre(FAUX, FAUX, VRAI));
  EXPECT_EQ(jeu->messageCourant, "Vous metez sur votre visage Masque 9");
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleBleu, 0.2);
  EXPECT_EQ(Textes().back(), "Quiter le jeu") << "rebuilt";

  // The worn mask again: the message and the flash once more.
  Reconstruit(3, 31);
  // Choosing the mask already worn is not a special case: the blue flash target gains another 0.2
  // and reaches 0.4.
  Choisit("Masque 9");
  EXPECT_EQ(jeu->messageCourant, "Vous metez sur votre visage Masque 9");
  EXPECT_DOUBLE_EQ(jeu->flashCibleBleu, 0.4);
}

// Lines are ordered by drug number, not by inventory order: Drogue3 comes first although a Drogue7
// precedes it. Drogue7 lies at indexes 1, 3 and 4, so its line counts 3 and its id is 30000 + 4.
TEST_F(Actions, DrugsAreGroupedByKindAndTheHighestDoseIsTaken) {
  jeu->joueur.inventaire = {{1, 14, VRAI}, {0, 7, FAUX}, {0, 3, FAUX},
                            {0, 7, FAUX},  {0, 7, FAUX}, {1, 2, FAUX}};
  // The count is a field of its own beside the vector, so both have to be set together.
  jeu->joueur.nbObjets = 6;
  Reconstruit(3, 32);
  EXPECT_THAT(Textes(), ElementsAre("(1) Drogue3", "(3) Drogue7", "Retour"));
  EXPECT_THAT(Ids(), ElementsAre(30002, 30004, 400));
  EXPECT_EQ(jeu->messageCourant, "Choisissez une drogue a consommer");

  // Choosing the drug consumes nothing yet: it stores index 4 in objetChoisi and opens the list of
  // routes, where the dose is taken.
  Choisit("(3) Drogue7");
  EXPECT_EQ(jeu->sousMode, 4);
  EXPECT_EQ(jeu->objetChoisi, 4);
  Choisit("Voie nasale");
  EXPECT_EQ(jeu->joueur.nbObjets, 5);
  // Had the last entry been removed instead, a Drogue7 would now be at the back.
  EXPECT_EQ(jeu->joueur.inventaire.back(), (Objet{1, 2, FAUX})) << "entry 4 went";
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, 0.2);
  // The integer division accepts any sound from 100 to 109, so the check does not depend on which
  // one was played.
  EXPECT_EQ(Audio().joues.back().numero / 10, 10) << "the drug's sound, 100..103";

  jeu->joueur.inventaire = {{1, 14, VRAI}};
  jeu->joueur.nbObjets = 1;
  Reconstruit(3, 32);
  EXPECT_THAT(Textes(), ElementsAre("Retour"));
  EXPECT_EQ(jeu->messageCourant, "Vous n'avez aucune drogue pour le moment");
}

TEST_F(Actions, TheKeysOnlyChangeTheMessage) {
  const struct {
    Integer clef1, clef2;
    const char* message;
  } cas[] = {
      {VRAI, VRAI, "Vous avez les deux clefs"},
      {VRAI, FAUX, "Vous avez une des deux clefs"},
      {FAUX, VRAI, "Vous avez une des deux clefs"},
      {FAUX, FAUX, "Vous n'avez aucune clef pour le moment"},
  };
  for (const auto& c : cas) {
    jeu->joueur.clef1 = c.clef1;
    jeu->joueur.clef2 = c.clef2;
    // The key entry stays in sub-mode 3 with its four lines, so the answer shows in the message
    // alone.
    Reconstruit(3, 3);
    Choisit("Clefs");
    EXPECT_EQ(jeu->messageCourant, c.message);
    EXPECT_EQ(jeu->sousMode, 3);
    EXPECT_EQ(Textes().size(), 4u);
  }
}

TEST_F(Actions, MenusLeadFromOneListToTheNext) {
  const struct {
    Integer mode;
    Long depuis;
    const char* texte;
    Long vers;
  } cas[] = {
      {3, 0, "Equipement", 3},
      {3, 3, "Masques", 31},
      {3, 3, "Drogues", 32},
      {3, 3, "Retour", 0},
      {3, 0, "Quiter le jeu", 1},
      {3, 1, "Non", 0},
      {3, 0, "Charger une partie", 203},
      {3, 203, "Retour", 0},
      {4, 0, "Sauvegarder la partie", 2},
      {4, 2, "Retour", 0},
  };
  for (const auto& c : cas) {
    Reconstruit(c.mode, c.depuis);
    Choisit(c.texte);
    EXPECT_EQ(jeu->sousMode, c.vers) << c.texte;
    // Choisit sets premiereAction to the index of the chosen entry, for instance 2 for "Quiter le
    // jeu" in the room's list. Back at 0, it shows that the action rebuilt the list; for an entry
    // at index 0 it proves nothing.
    EXPECT_EQ(jeu->premiereAction, 0) << "rebuilt";
  }
}

// Each route line takes the chosen dose by its own route: a drug of Confiance (ceiling route
// raising Courage's ceiling) whose good, bad, neutral and ceiling routes are the four lines.
TEST_F(Actions, EachRouteLineTakesTheDrugByItsOwnRoute) {
  // Routes 0 to 3 follow the order of the four lines. Against the neutral route's 50, 100 and 100,
  // a dose of 10 by the first route adds 10 to Confiance and takes 5 off its ceiling, the second
  // adds 15 and takes 10. The last raises Courage's ceiling to 110, past 100.
  Drogue& d = jeu->drogues[7];
  d.voieBonne = 0;
  d.voieMauvaise = 1;
  d.voieNeutre = 2;
  d.voieMax = 3;
  d.attribut = 0;     // Confiance
  d.attributMax = 1;  // Courage
  d.dose = 10;
  const struct {
    const char* ligne;
    Long confiance, confianceMax, courageMax;
  } cas[] = {{"Voie orale", 60, 95, 100},
             {"Voie anale", 65, 90, 100},
             {"Voie nasale", 50, 100, 100},
             {"Voie sanguine", 50, 100, 110}};
  for (const auto& c : cas) {
    // A fresh player for each route, or the changes of one case would carry over into the next.
    jeu->joueur = EtatJoueur{};
    jeu->joueur.inventaire.push_back(Objet{GenreObjet::Drogue, 7, FAUX});
    jeu->joueur.nbObjets = 2;
    // Index 1 is the dose just appended, behind the entry a fresh player already has; hence the
    // count of 2 above.
    jeu->objetChoisi = 1;
    Reconstruit(3, SousMode::Voies);
    Choisit(c.ligne);
    const EtatJoueur& j = jeu->joueur;
    EXPECT_EQ(j.confiance, c.confiance) << c.ligne;
    EXPECT_EQ(j.confianceMax, c.confianceMax) << c.ligne;
    EXPECT_EQ(j.courageMax, c.courageMax) << c.ligne;
    EXPECT_EQ(j.moral, 50) << c.ligne;
    EXPECT_EQ(j.nbObjets, 1) << c.ligne << ": the dose is gone";
    EXPECT_EQ(jeu->sousMode, SousMode::Salle) << c.ligne;
  }
}

TEST_F(Actions, NothingHappensDuringATransitionOrOnABlankLine) {
  Reconstruit(3, 0);
  ChoisitLignesActions(*jeu);
  jeu->transition.luminosite = 0.99;
  ExecuteAction(*jeu, 0);
  EXPECT_EQ(jeu->sousMode, 0);
  jeu->transition.luminosite = 1;
  ExecuteAction(*jeu, 3);  // the blank line
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_EQ(jeu->nbActions, 3);
}

TEST_F(Actions, QuittingIsConfirmedThenFadesOut) {
  Reconstruit(3, 1);
  Choisit("Oui");
  EXPECT_EQ(jeu->transition.typeTransition, 4);
  Reconstruit(5, 0);
  // Cleared so that the second check cannot pass on the 4 left by the first.
  jeu->transition.typeTransition = 0;
  Choisit("Quiter le jeu");
  EXPECT_EQ(jeu->transition.typeTransition, 4);
}

// In zones 40, 49 and 58 the end of a conversation adds one to the counter; the other zones here
// leave it alone. Going from 2 to 3 puts an elevator to zone 59 in the current room and starts
// transition 1 instead of 3. Going from 3 to 4 is ordinary again, so the elevator comes at exactly
// three. Zone 100 switches to mode 5 at once, without a transition.
TEST_F(Actions, EndingAConversationDependsOnTheZone) {
  const struct {
    Integer zone, compteur;
    Integer mode;
    Long transition;
    Integer compteurApres, ascenseur;
  } cas[] = {
      {7, 0, 4, 3, 0, 0},   {40, 0, 4, 3, 1, 0},
      {49, 1, 4, 3, 2, 0},  {58, 2, 4, 1, 3, 59},  // the third time: the elevator to zone 59
      {40, 3, 4, 3, 4, 0},  {100, 0, 5, 0, 0, 0},
      {101, 0, 4, 1, 0, 0}, {102, 0, 4, 1, 0, 0},
  };
  for (const auto& c : cas) {
    jeu->joueur.zoneCourante = c.zone;
    jeu->joueur.compteurFinDialogue = c.compteur;
    jeu->zones[size_t(c.zone)].accueil = VRAI;
    // Zone 40 appears twice and the world is shared by the cases, so what a case may change is
    // reset first.
    jeu->zones[size_t(c.zone)].salle(2, 3).ascenseur = 0;
    jeu->transition.typeTransition = 0;
    jeu->personnageCourant.peutParler = false;
    Reconstruit(4, 0);
    Choisit("Terminer la conversation");
    EXPECT_EQ(jeu->zones[size_t(c.zone)].accueil, FAUX) << c.zone;
    EXPECT_EQ(jeu->modeJeu, c.mode) << c.zone;
    EXPECT_EQ(jeu->transition.typeTransition, c.transition) << c.zone;
    EXPECT_EQ(jeu->joueur.compteurFinDialogue, c.compteurApres) << c.zone;
    EXPECT_EQ(jeu->zones[size_t(c.zone)].salle(2, 3).ascenseur, c.ascenseur) << c.zone;
  }
}

TEST_F(Actions, AttacksReachTheCharacter) {
  jeu->personnageCourant.cree({.repertoire = "e4",
                               .repertoireVOIX = "M5",
                               .defense_moral = 3,
                               .defense_intellect = 3,
                               .defense_confiance = 3,
                               .defense_courage = 3,
                               .ataque_moral = 1,
                               .ataque_intellect = 1,
                               .ataque_confiance = 1,
                               .ataque_courage = 1});
  SalleCourante().espece = 4;
  const char* textes[] = {"Attaquer moral", "Attaquer courage", "Attaquer intellect",
                          "Attaquer confiance"};
  for (const char* t : textes) {
    // An attack leaves sub-mode 666, whose list is empty, so the attack list has to be built anew
    // for the next one.
    Reconstruit(4, 1);
    Choisit(t);
    EXPECT_EQ(jeu->sousMode, 666) << t;
  }
  const Personnages& p = jeu->personnageCourant;
  // The defenses start at 4 x 3 = 12 and the four attacks take 4 points together. The sum does not
  // tell which defense lost them.
  EXPECT_EQ(p.defense_moral + p.defense_courage + p.defense_intellect + p.defense_confiance, 8);
}

// Points the save and data folders at a temporary one, so that slots start without files. The
// constructor's body runs after the members are initialised, so dossier is already set there.
struct Emplacements : Actions {
  DossierTemp temp;
  std::filesystem::path dossier = temp.chemin;
  Emplacements() {
    jeu->dossierSauvegarde = dossier.string();
    jeu->dossierDonnees = dossier.string();
  }
};

TEST_F(Emplacements, SaveSlotsThenLoadSlotsShowAndUseTheFiles) {
  Reconstruit(4, 2);
  const std::vector<Long> sauver{1021, 1022, 1023, 1024, 1025};
  EXPECT_THAT(Ids(), ElementsAreArray(sauver));
  // Only the start is compared, because the rest of the label depends on the slot's state.
  EXPECT_EQ(Textes()[1].rfind("SLOT 2", 0), 0u);
  EXPECT_EQ(Textes()[4], "Retour");

  Choisit(Textes()[1]);
  EXPECT_TRUE(std::filesystem::exists(dossier / "save2.dat"));
  EXPECT_EQ(jeu->sousMode, 0);
  // The label is made when the list is built, so the new save shows after a rebuild. Its zone 7 is
  // the one the fixture put the player in.
  Reconstruit(4, 2);
  EXPECT_EQ(Textes()[1], "SLOT 2:: ZONE 7");

  Reconstruit(3, 203);
  EXPECT_THAT(Ids(), ElementsAre(2031, 2032, 2033, 2034, 202));
  EXPECT_EQ(Textes()[1], "SLOT 2:: ZONE 7");
  // Moved away from the saved zone, so that the 7 found after loading can only come from the file.
  jeu->joueur.zoneCourante = 9;
  Choisit("SLOT 2:: ZONE 7");
  EXPECT_EQ(jeu->joueur.zoneCourante, 7);
  EXPECT_EQ(jeu->transition.typeTransition, 9) << "the load's transition";
}

}  // namespace
}  // namespace vash
