// The player's attacks, the black priest's order and the creature's strike cycle.
#include "characters/confrontation.h"

#include <gmock/gmock.h>

#include "base/codes.h"
#include "combat_fixture.h"
#include "world/transition.h"

namespace vash {
namespace {

using ::testing::ElementsAre;

// The tests use these only as labels for Lance, but the order matches the creature's strike draws
// further down: moral, intellect, courage, confiance.
enum Attaque { MORAL, INTELLECT, COURAGE, CONFIANCE };

// Calls the attack directly, without looking at sousMode, so a test may chain attacks without
// stepping the creature's answer in between.
void Lance(Jeu& jeu, Attaque a) {
  switch (a) {
    case MORAL:
      ataque_moral(jeu);
      break;
    case INTELLECT:
      ataque_intellect(jeu);
      break;
    case COURAGE:
      ataque_courage(jeu);
      break;
    case CONFIANCE:
      ataque_confiance(jeu);
      break;
  }
}

// Replaces the whole inventory, so a mask from an earlier case cannot linger. With nullopt the bag
// still holds one object, numbered 2 but flagged FAUX, which shows that an object without the flag
// does not count as a mask.
void PorteMasque(Jeu& jeu, std::optional<Integer> masque) {
  jeu.joueur.inventaire = {Objet{1, 2, FAUX}};
  if (masque) jeu.joueur.inventaire[0] = Objet{1, *masque, VRAI};
  jeu.joueur.nbObjets = 1;
}

// Every defence starts at 5. A mask that differs from the creature's species costs it 1 (5 to 4),
// the matching one costs 2 (5 to 3).
TEST_F(Combat, AnAttackLowersItsOwnDefenceByOneOrTwoUnderTheSpeciesMask) {
  const struct {
    Attaque attaque;
    double Personnages::*defense;
    std::optional<Integer> masque;
    double reste;
  } cas[] = {
      {MORAL, &Personnages::defense_moral, std::nullopt, 4},
      {INTELLECT, &Personnages::defense_intellect, Integer(5), 4},  // another species' mask
      {COURAGE, &Personnages::defense_courage, Integer(4), 3},      // the creature's own
      {CONFIANCE, &Personnages::defense_confiance, Integer(4), 3},
  };
  for (const auto& c : cas) {
    // Puts the four defences back to 5; otherwise the previous case's hit would be counted in the
    // sum.
    Place(3, 4);
    PorteMasque(*jeu, c.masque);
    Lance(*jeu, c.attaque);
    EXPECT_EQ(p.*c.defense, c.reste);
    double somme = p.defense_moral + p.defense_intellect + p.defense_courage + p.defense_confiance;
    // The three untouched defences give 3 x 5 = 15.
    EXPECT_EQ(somme, 15 + c.reste) << "only the attacked attribute moves";
    // The creature prepares its answer.
    EXPECT_EQ(p.etat, 1);
    // An attack leaves a longer wait than PrepareAtaque called alone, whose countdown is used up
    // by two steps of 0.5 in the strike cycle test.
    EXPECT_EQ(p.minuterie, 2.0);
    EXPECT_EQ(jeu->sousMode, 666);
    EXPECT_EQ(jeu->nbActions, 0);
  }
}

TEST_F(Combat, NoMaskCountsAsTheMaskOfSpeciesZero) {
  // A defence of 2 separates the outcomes: a single hit would leave 1 and the creature standing, a
  // double one reaches 0.
  Place(3, 0, 2);
  PorteMasque(*jeu, std::nullopt);
  ataque_moral(*jeu);
  EXPECT_EQ(SalleCourante().espece, -1) << "double damage beat it at once";
}

TEST_F(Combat, AttackAtZeroBeatsTheCreatureWithoutCounterStrike) {
  const struct {
    double defense;
    std::optional<Integer> masque;
    // 1 - 1 and 2 - 2 both reach 0 and win; mask 14 is not species 4, so 2 - 1 leaves 1 and the
    // creature answers.
    bool vaincu;
  } cas[] = {{1, std::nullopt, true}, {2, Integer(4), true}, {2, Integer(14), false}};
  for (const auto& c : cas) {
    Place(3, 4, c.defense);
    PorteMasque(*jeu, c.masque);
    // Place does not touch the transition, so the 6 left by a beaten creature would make the last,
    // undefeated case fail.
    jeu->transition.typeTransition = 0;
    p.etat = 0;
    ataque_moral(*jeu);
    EXPECT_EQ(SalleCourante().espece == -1, c.vaincu) << c.defense;
    EXPECT_EQ(jeu->transition.typeTransition == 6, c.vaincu);
    EXPECT_EQ(p.etat == 1, !c.vaincu);
  }
}

TEST_F(Combat, AnAttackShowsTheHitPictureAndPlaysOneOfSixtyToSixtyFour) {
  alea->tirages = {0.9999};
  ataque_intellect(*jeu);
  EXPECT_EQ(p.numeroImage, 2);
  EXPECT_EQ(p.tempsImage, 10.0);
  // Stops the test here if nothing was played, since indexing an empty list is undefined.
  ASSERT_FALSE(Audio().joues.empty());
  EXPECT_EQ(Audio().joues[0].numero, 64);
  EXPECT_EQ(Audio().joues[0].centibels, 0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleVert, 0.7);
}

// The step counts the right attacks in a row. A wrong one returns it to 0, even a repeated
// COURAGE, which does not count as a new first step; a wrong start does no lasting harm, so MORAL,
// COURAGE, CONFIANCE ends at 2.
TEST_F(Combat, TheBlackPriestFallsOnlyToCourageConfianceMoral) {
  const struct {
    std::vector<Attaque> suite;
    Integer etape;
  } cas[] = {
      {{COURAGE, CONFIANCE, MORAL}, 3},
      {{COURAGE, COURAGE}, 0},
      {{COURAGE, CONFIANCE, INTELLECT, MORAL}, 0},
      {{COURAGE, CONFIANCE, CONFIANCE}, 0},
      {{CONFIANCE, MORAL}, 0},
      {{MORAL, COURAGE, CONFIANCE}, 2},
  };
  for (const auto& c : cas) {
    // With defences of 1, a single ordinary hit would win at once, so only the order of the
    // attacks can explain a victory. The sum of 4 below checks that none of them moved.
    Place(3, 13, 1);
    jeu->joueur.pretresVaincus = 0;
    for (Attaque a : c.suite) Lance(*jeu, a);
    EXPECT_EQ(p.etapePretre, c.etape);
    EXPECT_EQ(SalleCourante().espece == -1, c.etape == 3);
    EXPECT_EQ(jeu->joueur.pretresVaincus, c.etape == 3 ? 1 : 0);
    EXPECT_EQ(p.defense_moral + p.defense_intellect + p.defense_courage + p.defense_confiance, 4)
        << "a priest is never worn down";
  }
}

TEST_F(Combat, TheThirdPriestCallsTheElevatorToZoneHundredAndTheFourthDoesNot) {
  for (Integer avant : {2, 3}) {
    Place(3, 13);
    // Both passes use the same room, and the first leaves 100 here.
    SalleCourante().ascenseur = 0;
    jeu->joueur.pretresVaincus = avant;
    for (Attaque a : {COURAGE, CONFIANCE, MORAL}) Lance(*jeu, a);
    EXPECT_EQ(jeu->joueur.pretresVaincus, avant + 1);
    EXPECT_EQ(SalleCourante().ascenseur, avant == 2 ? 100 : 0);
    EXPECT_EQ(jeu->transition.typeTransition, avant == 2 ? 1 : 6);
  }
}

// The black priests of the last zones, fought as a player does: each of the first two attacks
// draws a blow, the last one wins, and nothing strikes after it.
TEST_F(Combat, APriestBeatenByTheLastAttackStrikesNoMore) {
  for (Integer zone : {81, 90, 99}) {
    jeu->transition = EtatTransition{};
    // Restarting the count makes each of these priests the first one beaten, which keeps the third
    // priest's elevator out of this test.
    jeu->joueur.pretresVaincus = 0;
    jeu->joueur.moral = jeu->joueur.courage = jeu->joueur.intellect = jeu->joueur.confiance = 50;
    Place(zone, 13);
    alea->tirages = {0.0};  // every blow at Moral
    for (Attaque a : {COURAGE, CONFIANCE}) {
      Lance(*jeu, a);
      // The bound of 20 steps, 10 units of time, turns a turn that never comes back into a failure
      // instead of an endless loop.
      for (int i = 0; i < 20 && jeu->sousMode != SousMode::Combat; ++i) Pas(0.5);
      ASSERT_EQ(jeu->sousMode, SousMode::Combat) << zone << ": the turn comes back";
    }
    // Two blows at the fixture's moral strength of 7 leave 36.
    EXPECT_EQ(jeu->joueur.moral, 50 - 2 * 7) << zone;
    Lance(*jeu, MORAL);
    ASSERT_EQ(SalleCourante().espece, -1) << zone;
    EXPECT_EQ(p.etat, Cycle::Apres) << zone;
    EXPECT_LE(p.minuterie, 0) << zone << ": no countdown left to run";
    EXPECT_EQ(jeu->sousMode, SousMode::Combat) << zone;
    // Comparing the whole player state and the number of sounds catches any late blow, whichever
    // attribute it hits.
    const EtatJoueur avant = jeu->joueur;
    const size_t sons = Audio().joues.size();
    for (int i = 0; i < 20; ++i) Pas(0.5);
    EXPECT_EQ(jeu->joueur, avant) << zone;
    EXPECT_EQ(Audio().joues.size(), sons) << zone;
    EXPECT_EQ(jeu->sousMode, SousMode::Combat) << zone;
    // Back in the room, the fight is over.
    jeu->deltaTemps = 0.05;
    for (int i = 0; i < 200 && Vrai(jeu->transition.transitionAction); ++i) GereTransition(*jeu);
    EXPECT_EQ(jeu->modeJeu, Mode::Exploration) << zone;
    EXPECT_EQ(jeu->sousMode, SousMode::Salle) << zone;
  }
}

TEST_F(Combat, TheStrikeCycleWindsUpStrikesAndHandsTheTurnBack) {
  jeu->joueur.courage = 50;
  PrepareAtaque(*jeu);
  EXPECT_EQ(p.agressif, true);
  EXPECT_EQ(jeu->sousMode, 666);
  EXPECT_EQ(jeu->nbActions, 0);

  alea->tirages = {0.6};  // Courage
  Pas(0.5);
  EXPECT_EQ(p.etat, 1) << "still waiting";
  // 0.5 is exact in binary, so the countdown reaches 0 without rounding error and this pins the
  // limit itself as expired.
  Pas(0.5);  // lands exactly on 0: the countdown has run out
  EXPECT_EQ(p.etat, 2);
  EXPECT_EQ(p.typeAttaque, 2);
  EXPECT_EQ(p.numeroImage, 1);
  EXPECT_EQ(p.tempsImage, 1.5);

  // Set by hand so that the return to 0 at the strike can be seen.
  p.zoom = 0.4f;
  Pas(1.01);
  EXPECT_EQ(p.etat, 3);
  EXPECT_EQ(p.zoom, 0);
  EXPECT_EQ(jeu->messageCourant, "ESPECE4  vous fait perdre 10 points de Courage");
  EXPECT_EQ(jeu->joueur.courage, 40);
  EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, 0.7);
  EXPECT_EQ(jeu->sousMode, 666);

  Pas(1.0);
  EXPECT_EQ(jeu->sousMode, 1);
  // The menu's order is not that of the enum: courage comes before intellect.
  EXPECT_THAT(Textes(), ElementsAre("Attaquer moral", "Attaquer courage", "Attaquer intellect",
                                    "Attaquer confiance"));
  EXPECT_THAT(Sons(), ElementsAre(22, 11));
  Pas(5.0);
  EXPECT_EQ(jeu->sousMode, 1) << "the turn is the player's until an attack";
}

// The draws fit four equal quarters: 0.6 x 4 = 2.4 gives type 2, courage, as in the cycle test.
TEST_F(Combat, EachStrikeTypeHasItsSoundAttributeAndMessage) {
  const struct {
    double tirage;
    int son;
    Long EtatJoueur::*attribut;
    const char* message;
    Long reste;
  } cas[] = {
      {0.0, 21, &EtatJoueur::moral, "ESPECE4  vous fait perdre 7 points de Moral", 43},
      {0.3, 20, &EtatJoueur::intellect, "ESPECE4  vous fait perdre 8 points dIntellect", 42},
      {0.6, 22, &EtatJoueur::courage, "ESPECE4  vous fait perdre 10 points de Courage", 40},
      {0.9999, 23, &EtatJoueur::confiance, "ESPECE4  vous fait perdre 9 points de Confiance", 41},
  };
  for (const auto& c : cas) {
    for (Long EtatJoueur::*a :
         {&EtatJoueur::moral, &EtatJoueur::intellect, &EtatJoueur::courage, &EtatJoueur::confiance})
      jeu->joueur.*a = 50;
    // Sounds pile up across cases, and ElementsAre accepts exactly the two of this strike.
    Audio().joues.clear();
    PrepareAtaque(*jeu);
    alea->tirages = {c.tirage};
    alea->suivant = 0;
    // The first step ends the wait, the second the wind-up; one longer step would not replace
    // them, as each moves the cycle by one state.
    Pas(1.5);
    Pas(1.5);
    EXPECT_EQ(jeu->messageCourant, c.message);
    EXPECT_EQ(jeu->joueur.*c.attribut, c.reste);
    EXPECT_EQ(
        jeu->joueur.moral + jeu->joueur.intellect + jeu->joueur.courage + jeu->joueur.confiance,
        150 + c.reste);
    EXPECT_THAT(Sons(), ElementsAre(c.son, 11));
  }
}

// The difference is rounded, not the force: 51 - 2.5 = 48.5 gives 48, where rounding 2.5 to 2
// first would give 49. 47.5 also gives 48, and 49.6 gives 50.
TEST_F(Combat, AStrikeIsRoundedToTheNearestEvenInteger) {
  const struct {
    Long avant;
    double force;
    Long apres;
  } cas[] = {{50, 2.5, 48}, {51, 2.5, 48}, {50, 0.4, 50}};
  for (const auto& c : cas) {
    jeu->joueur.moral = c.avant;
    p.ataque_moral = c.force;
    PrepareAtaque(*jeu);
    alea->tirages = {0.0};
    alea->suivant = 0;
    Pas(1.5);
    Pas(1.5);
    EXPECT_EQ(jeu->joueur.moral, c.apres) << c.avant << " - " << c.force;
  }
}

TEST_F(Combat, AStrikeThatTakesAnAttributeToZeroKillsThePlayerWithTheMessageShown) {
  jeu->joueur.moral = 3;
  p.ataque_moral = 5;
  PrepareAtaque(*jeu);
  alea->tirages = {0.0};
  Pas(1.5);
  Pas(1.5);
  // The attribute is not held at zero: 3 - 5 stays -2.
  EXPECT_EQ(jeu->joueur.moral, -2);
  EXPECT_EQ(jeu->messageCourant, "ESPECE4  vous fait perdre 5 points de Moral");
  EXPECT_EQ(jeu->transition.typeTransition, 10);
  EXPECT_EQ(p.etat, 3);
  // State 3 hands the turn back when its countdown ends, so this long one holds the menu off
  // during the death.
  EXPECT_EQ(p.minuterie, 100.0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, 3.0) << "the death flash only, no strike flash";
}

// Only the priest of zone 5 spares the player: a blow to exactly 0 kills, the black priests of the
// last zones strike and hurt, and an ordinary creature of zone 5 strikes too.
TEST_F(Combat, EveryOtherCreatureStrikesAndABlowToExactlyZeroKills) {
  const struct {
    Integer zone, espece;
    Long moral;
    bool mort;
  } cas[] = {{3, 4, 5, true},
             {81, 13, 50, false},
             {90, 13, 50, false},
             {99, 13, 50, false},
             {5, 4, 50, false}};
  for (const auto& c : cas) {
    // The first case leaves the death transition, type 10, which would make the survivors look
    // dead.
    jeu->transition = EtatTransition{};
    Place(c.zone, c.espece);
    jeu->joueur.moral = c.moral;
    // Must follow Place, which creates the creature with a moral strength of 7.
    p.ataque_moral = 5;
    PrepareAtaque(*jeu);
    alea->tirages = {0.0};  // Moral
    Pas(1.5);
    Pas(1.5);
    EXPECT_EQ(jeu->joueur.moral, c.moral - 5) << c.zone;
    EXPECT_EQ(jeu->transition.typeTransition == 10, c.mort) << c.zone;
    EXPECT_NE(jeu->transition.typeTransition, 1) << c.zone << ": no elevator";
  }
}

// The cycle still runs through to state 3, but the blow is replaced by the elevator transition: no
// attribute, no message, and a flash of 1.0 instead of 0.7.
TEST_F(Combat, ThePriestOfZoneFiveCarriesThePlayerAwayWithoutHarm) {
  Place(5, 13);
  const EtatJoueur avant = jeu->joueur;
  jeu->messageCourant = "avant";
  PrepareAtaque(*jeu);
  Pas(1.5);
  Pas(1.5);
  EXPECT_EQ(jeu->joueur, avant);
  EXPECT_EQ(jeu->messageCourant, "avant");
  EXPECT_EQ(p.etat, 3);
  EXPECT_EQ(p.minuterie, 10.0);
  EXPECT_EQ(jeu->transition.typeTransition, 1);
  EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, 1.0);
  EXPECT_EQ(Sons().back(), 51) << "the elevator's sound follows sound 11";
}

TEST_F(Combat, ASpeakingCharacterNeverStrikes) {
  p.cree({.repertoire = "m3", .repertoireVOIX = "L7"});
  // Shorter than one step, so a cycle that ran for this character would show at once in etat or in
  // the sounds.
  p.minuterie = 0.5;  // left over from a creature
  jeu->sousMode = 0;
  Pas(1.0);
  Pas(1.0);
  EXPECT_EQ(p.etat, 0);
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_TRUE(Audio().joues.empty());
}

}  // namespace
}  // namespace vash
