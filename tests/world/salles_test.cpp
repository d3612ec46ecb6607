// What happens in rooms: arrivals, moves, the elevator, inscriptions, safes and keys, drugs
// and their routes, the two ends of a fight, and the zone map.
#include "world/salles.h"

#include <gtest/gtest.h>

#include "base/affichage_enregistreur.h"
#include "world/carte.h"
#include "world/evenements_salle.h"
#include "world/monde_fixture.h"
#include "world/transition.h"

namespace vash {
namespace {

// Sets the three coordinates and nothing else. No arrival logic runs, so modeJeu and
// salleChargeeX/Y keep their old values until a test calls EntrerSalle, EntrerZone or
// PrendreAscenseur.
void Place(Jeu& jeu, int zone, int x, int y) {
  jeu.joueur.zoneCourante = Integer(zone);
  jeu.joueur.salleX = Integer(x);
  jeu.joueur.salleY = Integer(y);
}

// The reference is worked out from the player's position at the moment of the call. After a ride
// or a move, a new call names another room, which is why some tests below keep the coordinates or
// the reference from before.
Salle& Ici(Jeu& jeu) {
  return jeu.zones[size_t(jeu.joueur.zoneCourante)].salle(jeu.joueur.salleX, jeu.joueur.salleY);
}

// Both halves are needed. The move tests expect type 0 after a successful move and also when
// nothing was launched, so the type alone cannot tell whether a transition is running.
bool EnTransition(const Jeu& jeu, Long type) {
  return Vrai(jeu.transition.transitionAction) && jeu.transition.typeTransition == type;
}

// ---- Drugs --------------------------------------------------------------------------------

struct CasDrogue {
  const char* quoi;
  // attribut and attributMax are indexes into Valeur and Plafond: 0 confiance, 1 courage, 2
  // intellect, 3 moral.
  int attribut, attributMax, dose, voie;  // routes: 0 good, 1 bad, 2 neutral, 3 max
  Long valeur, plafond;                   // of the drug's attribute, before
  Long valeurApres, plafondApres;
  // Stays at 100 unless the max route adds the dose to it: dose 40 gives 140.
  Long plafondMaxApres;  // ceiling of attributMax after
};

// Gives a reference, so the same call sets the attribute before the dose and reads it afterwards.
// The index must be 0 to 3, and the order must stay that of Plafond, or a row would test one
// attribute against the ceiling of another.
Long& Valeur(EtatJoueur& j, int i) {
  Long* v[] = {&j.confiance, &j.courage, &j.intellect, &j.moral};
  return *v[i];
}
Long& Plafond(EtatJoueur& j, int i) {
  Long* v[] = {&j.confianceMax, &j.courageMax, &j.intellectMax, &j.moralMax};
  return *v[i];
}

// The good route adds the dose and takes half of it off the ceiling: dose 30 gives 50 + 30 = 80
// and 100 - 15 = 85. The bad route adds one and a half doses and takes a whole one off the
// ceiling: dose 40 gives 110 and 60. The value is then clamped to the new ceiling, but not below
// 1. Halves round to the even number, so 87.5 becomes 88 and 92.5 becomes 92.
TEST(Drogues, TheThreeRoutesArithmeticAndTheClamp) {
  const std::vector<CasDrogue> cas = {
      {"bad route, dose 40: 110 clamped to the new ceiling 60", 3, 0, 40, 1, 50, 100, 60, 60, 100},
      {"good route, dose 30: ceiling 85", 0, 1, 30, 0, 50, 100, 80, 85, 100},
      {"good route, dose 25: 87.5 rounds to 88", 1, 2, 25, 0, 50, 100, 75, 88, 100},
      {"good route, dose 15: 92.5 rounds to 92", 2, 3, 15, 0, 50, 100, 65, 92, 100},
      {"bad route, dose 5: 57.5 rounds to 58", 0, 1, 5, 1, 50, 100, 58, 95, 100},
      {"bad route, dose 15: 72.5 rounds to 72", 1, 2, 15, 1, 50, 100, 72, 85, 100},
      {"neutral route does nothing", 2, 3, 40, 2, 50, 100, 50, 100, 100},
      {"max route raises the other ceiling", 3, 0, 40, 3, 50, 100, 50, 100, 140},
      {"a ceiling below 1 leaves the attribute at 1", 1, 2, 140, 1, 50, 100, 1, -40, 100},
      {"the good route clamps to a lowered ceiling", 0, 1, 60, 0, 90, 100, 70, 70, 100},
  };
  for (const CasDrogue& c : cas) {
    // A new game for each row, since a dose changes ceilings for good and adds a sound to
    // sonsRecents.
    auto jeu = std::make_unique<Jeu>();
    Drogue& d = jeu->drogues[7];
    // The initialisers go by position, so a field added to Drogue or moved in it shifts the
    // meaning of these numbers.
    d = Drogue{"Ciel divin d'extase", 0, 1,   2, 3, Integer(c.attribut), Integer(c.attributMax),
               Integer(c.dose),       0, FAUX};
    EtatJoueur& j = jeu->joueur;
    Valeur(j, c.attribut) = c.valeur;
    Plafond(j, c.attribut) = c.plafond;
    PrendreDrogue(*jeu, 7, c.voie);
    EXPECT_EQ(Valeur(j, c.attribut), c.valeurApres) << c.quoi;
    EXPECT_EQ(Plafond(j, c.attribut), c.plafondApres) << c.quoi;
    EXPECT_EQ(Plafond(j, c.attributMax), c.plafondMaxApres) << c.quoi;
    // The two attributes the drug does not name must keep their starting 50.
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(i == c.attribut || i == c.attributMax || Valeur(j, i) == 50) << c.quoi;
    ASSERT_EQ(jeu->sonsRecents.size(), 1u);
    // One of four sounds may play, so the test accepts the range and not a fixed number.
    EXPECT_GE(jeu->sonsRecents[0], 100);
    EXPECT_LE(jeu->sonsRecents[0], 103);
    EXPECT_FALSE(Vrai(jeu->transition.transitionAction)) << c.quoi;
  }
}

// Stages 0, 1 and 2 accept drugs 60, 61 and 62, by routes 3, 3 and 2. The right drug by another
// route kills, as in {0, 60, 2}, and so does a drug out of turn by its own route, as in {1, 62,
// 2}.
TEST(Drogues, AstralDrugsCountOnlyInOrderAndByTheirRoute) {
  struct Cas {
    int etape, drogue, voie;
    int etapeApres;  // -1: the player dies
  };
  const std::vector<Cas> cas = {
      {0, 60, 3, 1},  {1, 61, 3, 2},  {2, 62, 2, 3},  {0, 61, 3, -1},
      {0, 60, 2, -1}, {1, 62, 2, -1}, {2, 62, 3, -1}, {1, 60, 3, -1},
  };
  for (const Cas& c : cas) {
    auto jeu = MondeGraine(2);
    Place(*jeu, 18, 2, 2);
    jeu->joueur.etapeAstrale = Integer(c.etape);
    PrendreDrogue(*jeu, c.drogue, c.voie);
    if (c.etapeApres < 0) {
      EXPECT_TRUE(EnTransition(*jeu, 10)) << c.drogue << " " << c.voie;
      // A fatal dose leaves the stage as it was.
      EXPECT_EQ(jeu->joueur.etapeAstrale, c.etape);
    } else {
      EXPECT_EQ(jeu->joueur.etapeAstrale, c.etapeApres);
      EXPECT_FALSE(Vrai(jeu->transition.transitionAction));
    }
    // Checked on both outcomes: an astral drug does not act on moral, whether it advances the
    // stage or kills.
    EXPECT_EQ(jeu->joueur.moral, 50);
  }
}

TEST(Drogues, TheFourthAstralDrugRidesToZone102FromAnyRoom) {
  auto jeu = MondeGraine(2);
  // A room with no elevator and no forced destination.
  for (int x = 4; x >= 1; --x)
    for (int y = 4; y >= 1; --y)
      if (jeu->zones[8].salle(x, y).ascenseur == 0) Place(*jeu, 8, x, y);
  // The loops run downwards without stopping, so the match nearest room (1, 1) is the one kept.
  // This guard makes sure the ride below cannot be explained by a destination the room already
  // had.
  ASSERT_EQ(Ici(*jeu).destinationForcee, 0);
  jeu->joueur.etapeAstrale = 3;
  PrendreDrogue(*jeu, 63, 2);
  EXPECT_EQ(jeu->joueur.etapeAstrale, 4);
  // Taking the drug launches the elevator's transition but does not move the player. The test
  // makes the journey itself by calling PrendreAscenseur.
  EXPECT_TRUE(EnTransition(*jeu, 1));
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 102);
  EXPECT_EQ(jeu->modeJeu, 4);  // the guide of 102 greets the player
  EXPECT_EQ(jeu->personnageCourant.repertoire, "m7");
}

// ---- Safes, keys and traps ---------------------------------------------------------------

TEST(Coffres, KeysTrapsAndWhatIsFound) {
  // The player starts with one object, so the key found first lands at index 1 and brings nbObjets
  // to 2.
  auto jeu = MondeGraine(4);
  Place(*jeu, 65, 1, 3);
  FouillerCoffre(*jeu);
  EXPECT_EQ(jeu->messageCourant, "Vous trouvez :Clef XI823");
  EXPECT_TRUE(Vrai(jeu->joueur.clef1));
  EXPECT_EQ(jeu->joueur.nbObjets, 2);
  EXPECT_EQ(jeu->joueur.inventaire[1].genre, 2);
  // Genre -1 marks the safe as emptied, which is what makes the second search below find nothing.
  EXPECT_EQ(Ici(*jeu).coffre.genre, -1);
  EXPECT_FALSE(Vrai(jeu->transition.transitionAction));  // the other key is still missing

  // Searched again: empty.
  jeu->sonsRecents.clear();
  FouillerCoffre(*jeu);
  EXPECT_EQ(jeu->messageCourant, "Le coffre est vide");
  EXPECT_EQ(jeu->joueur.nbObjets, 2);
  ASSERT_EQ(jeu->sonsRecents.size(), 1u);
  EXPECT_TRUE(jeu->sonsRecents[0] >= 90 && jeu->sonsRecents[0] <= 92);

  // A trap kills and stays armed; the inventory keeps one spare entry.
  Place(*jeu, 71, 1, 1);
  FouillerCoffre(*jeu);
  EXPECT_TRUE(EnTransition(*jeu, 10));
  EXPECT_EQ(jeu->sonsRecents.back(), 50);
  EXPECT_EQ(Ici(*jeu).coffre.genre, 4);
  EXPECT_EQ(jeu->joueur.nbObjets, 2);
  // The trap adds an entry to the vector without counting it: three entries, two objects. Code
  // that lists the inventory must therefore stop at nbObjets and not at size().
  EXPECT_EQ(jeu->joueur.inventaire.size(), 3u);

  // The second key calls the elevator to zone 72.
  jeu->transition = EtatTransition{};
  // The transition was reset just above because the trap left a death pending. What is checked
  // below can then come from this key alone.
  Place(*jeu, 71, 3, 2);
  FouillerCoffre(*jeu);
  EXPECT_EQ(jeu->messageCourant, "Vous trouvez :Clef TH410");
  EXPECT_TRUE(Vrai(jeu->joueur.clef2));
  // The find writes 72 into the elevator of the room where the player stands, so PrendreAscenseur
  // needs no special case to get there.
  EXPECT_EQ(Ici(*jeu).ascenseur, 72);
  EXPECT_TRUE(EnTransition(*jeu, 1));
  EXPECT_EQ(jeu->joueur.nbObjets, 3);
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 72);
}

// The keys can come in either order: key 1 found second sends the player on just the same.
TEST(Coffres, KeyOneFoundSecondCallsTheElevatorToZone72) {
  auto jeu = MondeGraine(4);
  // Sets the flag without putting the key in the inventory: the call to zone 72 depends on the two
  // flags, not on the objects carried.
  jeu->joueur.clef2 = VRAI;
  Place(*jeu, 65, 1, 3);
  FouillerCoffre(*jeu);
  EXPECT_EQ(jeu->messageCourant, "Vous trouvez :Clef XI823");
  EXPECT_TRUE(Vrai(jeu->joueur.clef1));
  EXPECT_EQ(Ici(*jeu).ascenseur, 72);
  EXPECT_TRUE(EnTransition(*jeu, 1));
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 72);
}

TEST(Coffres, DrugsAndMasksAreFoundByName) {
  auto jeu = MondeGraine(4);
  Salle& s = jeu->zones[20].salle(2, 2);
  for (auto [genre, numero, nom] :
       {std::tuple{0, 9, jeu->drogues[9].nom}, std::tuple{1, 5, jeu->especes[5].masque},
        std::tuple{1, 13, std::string()}}) {
    // The three finds share one room, and a search empties the safe, so contents and safe are set
    // again before each one.
    s.contenu = 2;
    s.coffre = Objet{Integer(genre), Integer(numero), FAUX};
    Place(*jeu, 20, 2, 2);
    FouillerCoffre(*jeu);
    EXPECT_EQ(jeu->messageCourant, "Vous trouvez :" + nom);
    // The newest object is at nbObjets - 1. back() would be wrong after a trap, which leaves an
    // uncounted entry at the end.
    EXPECT_EQ(jeu->joueur.inventaire[size_t(jeu->joueur.nbObjets) - 1],
              (Objet{Integer(genre), Integer(numero), FAUX}));
  }
}

// ---- Arrivals and the elevator ------------------------------------------------------------

TEST(Arrivee, ElevatorsForcedDestinationsAndGreetings) {
  auto jeu = MondeGraine(6);
  // Start of a game: zone 0 to zone 1, whose guide greets the player.
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 1);
  EXPECT_EQ(jeu->modeJeu, 4);
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_EQ(jeu->personnageCourant.repertoire, "m3");
  EXPECT_EQ(jeu->personnageCourant.repertoireVOIX, "L1");

  // An ordinary elevator keeps the room's position; a plain zone shows the room.
  jeu->zones[1].accueil = FAUX;
  for (int x = 1; x <= 4; ++x)
    for (int y = 1; y <= 4; ++y)
      if (jeu->zones[1].salle(x, y).ascenseur == 2) Place(*jeu, 1, x, y);
  // Kept from before the ride, to compare with the position on arrival and to find the room of
  // zone 2 again later.
  const int x = jeu->joueur.salleX, y = jeu->joueur.salleY;
  jeu->zones[2].accueil = FAUX;
  // Mode 3 is expected on arrival, and a character in the room would switch it to 4.
  jeu->zones[2].salle(x, y).contenu = 0;  // no creature waits there
  EXPECT_TRUE(SalleAAscenseur(*jeu));
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 2);
  EXPECT_EQ(jeu->joueur.salleX, x);
  EXPECT_EQ(jeu->joueur.salleChargeeY, y);
  EXPECT_EQ(jeu->modeJeu, 3);

  // A forced destination wins and stays in the room's elevator.
  Ici(*jeu).destinationForcee = 102;
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 102);
  // Read by explicit coordinates, since the player is now in zone 102 and Ici would look there.
  // The forced destination has replaced the elevator's own number.
  EXPECT_EQ(jeu->zones[2].salle(x, y).ascenseur, 102);

  // A room with neither elevator nor forced destination keeps the player in the zone.
  Place(*jeu, 3, x, y);
  // With the greeting off, calling the elevator here has nothing to do but stay in the zone.
  jeu->zones[3].accueil = FAUX;
  Ici(*jeu).ascenseur = 0;
  Ici(*jeu).destinationForcee = 0;
  EXPECT_FALSE(SalleAAscenseur(*jeu));
  PrendreAscenseur(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 3);

  // A forced destination alone offers no elevator; zone 0 offers none.
  Ici(*jeu).destinationForcee = 7;
  // The two functions differ here: SalleAAscenseur looks at the elevator alone, while
  // PrendreAscenseur also obeys destinationForcee. A room can thus send the player away without
  // offering an elevator.
  EXPECT_FALSE(SalleAAscenseur(*jeu));
  jeu->joueur.zoneCourante = 0;
  EXPECT_FALSE(SalleAAscenseur(*jeu));

  // After a load, zone 0 means zone 1.
  EntrerZone(*jeu);
  EXPECT_EQ(jeu->joueur.zoneCourante, 1);

  // The call launches transition 1 with sound 51.
  AppelAscenseur(*jeu);
  EXPECT_TRUE(EnTransition(*jeu, 1));
  EXPECT_EQ(jeu->sonsRecents.back(), 51);
}

TEST(Arrivee, ACharacterAttacksOnEntering) {
  auto jeu = std::make_unique<Jeu>();
  // The first number is the strong side and the second the weak one. Here 1 stands for intellect
  // and 2 for courage, the reverse of the indexes used by Valeur above. The third number, 10,
  // becomes the attack values.
  jeu->especes[4] = Espece{1, 2, 10, "Demon dechu", "Loup livide de fer"};
  Place(*jeu, 9, 2, 3);
  Ici(*jeu).contenu = 3;
  Ici(*jeu).espece = 4;
  jeu->modeJeu = 3;
  EntrerSalle(*jeu);
  const Personnages& p = jeu->personnageCourant;
  EXPECT_EQ(p.repertoire, "e4");
  EXPECT_EQ(p.repertoireVOIX, "M5");
  // 6 is the ordinary defence; the strong side gets 2 more and the weak side 2 less.
  EXPECT_EQ(p.defense_moral, 6);
  EXPECT_EQ(p.defense_intellect, 8);  // strong
  EXPECT_EQ(p.defense_courage, 4);    // weak
  EXPECT_EQ(p.defense_confiance, 6);
  EXPECT_EQ(p.ataque_moral, 10);
  EXPECT_EQ(p.ataque_courage, 10);
  EXPECT_EQ(jeu->modeJeu, 4);
  EXPECT_EQ(jeu->messageCourant, "Demon dechu  vous agresse");
  EXPECT_EQ(jeu->flashCibleRouge, 0.5);
  ASSERT_FALSE(jeu->sonsRecents.empty());
  EXPECT_TRUE(jeu->sonsRecents[0] >= 40 && jeu->sonsRecents[0] <= 46);
  // Entering also records the room as loaded, so salleChargeeX/Y catch up with the position set by
  // Place.
  EXPECT_EQ(jeu->joueur.salleChargeeX, 2);
  EXPECT_EQ(jeu->joueur.salleChargeeY, 3);

  // Beaten, the character is gone and the player may leave.
  jeu->transition = EtatTransition{};
  // Emptied so that the count of one below covers the victory sound and not those of the attack.
  jeu->sonsRecents.clear();
  PersonnageVaincu(*jeu);
  EXPECT_EQ(Ici(*jeu).espece, -1);
  // Contents 3 would bar the passages, as the moves test shows, so clearing the species alone
  // would not let the player leave.
  EXPECT_EQ(Ici(*jeu).contenu, 0);
  EXPECT_EQ(jeu->tempsCoup, 1);
  EXPECT_TRUE(EnTransition(*jeu, 6));
  ASSERT_EQ(jeu->sonsRecents.size(), 1u);
  EXPECT_TRUE(jeu->sonsRecents[0] >= 30 && jeu->sonsRecents[0] <= 33);
}

// ---- Moves ---------------------------------------------------------------------------------

TEST(Deplacements, OnlyThroughOpenPassagesWhileExploring) {
  struct Cas {
    const char* quoi;
    void (*aller)(Jeu&);
    // y grows towards the south, so north is -1.
    int dx, dy;
    bool ouvert;
    Integer contenu = 0;
    Integer mode = 3;
    bool transitionEnCours = false;
    int zone = 5;
    // Has no default and comes last, so a row must spell out all the fields before it to set it.
    bool bouge;
  };
  const std::vector<Cas> cas = {
      {"north open", AllerNord, 0, -1, true, 0, 3, false, 5, true},
      {"east open", AllerEst, 1, 0, true, 0, 3, false, 5, true},
      {"south open", AllerSud, 0, 1, true, 0, 3, false, 5, true},
      {"west open", AllerOuest, -1, 0, true, 0, 3, false, 5, true},
      {"north closed", AllerNord, 0, -1, false, 0, 3, false, 5, false},
      {"west closed", AllerOuest, -1, 0, false, 0, 3, false, 5, false},
      {"a character bars the way", AllerEst, 1, 0, true, 3, 3, false, 5, false},
      {"an inscription does not", AllerEst, 1, 0, true, 1, 3, false, 5, true},
      {"face to face", AllerSud, 0, 1, true, 0, 4, false, 5, false},
      {"a transition is pending", AllerNord, 0, -1, true, 0, 3, true, 5, false},
      {"nowhere yet (zone 0)", AllerSud, 0, 1, true, 0, 3, false, 0, false},
  };
  for (const Cas& c : cas) {
    auto jeu = std::make_unique<Jeu>();
    Place(*jeu, c.zone, 2, 2);
    // Refers to the starting room and still does after the move.
    Salle& s = Ici(*jeu);
    s.contenu = c.contenu;
    const Integer o = Booleen(c.ouvert);
    // Only the side of the starting room is set. The facing side of the neighbour is left alone,
    // so a move is decided by the room being left.
    if (c.dx == 1) s.passageEst = o;
    if (c.dx == -1) s.passageOuest = o;
    if (c.dy == -1) s.passageNord = o;
    if (c.dy == 1) s.passageSud = o;
    jeu->modeJeu = c.mode;
    // Type 10 is put in place first so that the last check can see a refused move leaving the
    // pending transition untouched.
    if (c.transitionEnCours) LanceTransition(*jeu, 10);
    c.aller(*jeu);
    // The position changes during the call itself, before the transition has run.
    EXPECT_EQ(jeu->joueur.salleX, c.bouge ? 2 + c.dx : 2) << c.quoi;
    EXPECT_EQ(jeu->joueur.salleY, c.bouge ? 2 + c.dy : 2) << c.quoi;
    // A transition is expected after a move or when one was already pending; a refusal launches
    // none.
    const bool attendue = c.bouge || c.transitionEnCours;
    EXPECT_EQ(Vrai(jeu->transition.transitionAction), attendue) << c.quoi;
    EXPECT_EQ(jeu->transition.typeTransition, c.transitionEnCours ? 10 : 0) << c.quoi;
  }
}

// ---- Inscriptions, masks, death, zone 0 -----------------------------------------------------

TEST(Salles, ReadingMasksDeathAndZoneZero) {
  auto jeu = std::make_unique<Jeu>();
  Place(*jeu, 4, 3, 3);
  Ici(*jeu).contenu = 1;
  Ici(*jeu).inscription = "MEFIEZ VOUS DE LA DEPENDANCE";
  LireInscription(*jeu);
  EXPECT_EQ(jeu->messageCourant, "MEFIEZ VOUS DE LA DEPENDANCE");
  ASSERT_EQ(jeu->sonsRecents.size(), 1u);
  EXPECT_TRUE(jeu->sonsRecents[0] >= 70 && jeu->sonsRecents[0] <= 73);

  EtatJoueur& j = jeu->joueur;
  j.inventaire = {Objet{1, 3, VRAI}, Objet{0, 2, FAUX}, Objet{1, 7, VRAI}, Objet{1, 9, VRAI}};
  j.nbObjets = 3;  // the last entry is past the count
  // Two masks are worn within the count, 3 and 7, and the later one wins. Mask 9 is worn as well
  // but lies at index 3, beyond nbObjets.
  EXPECT_EQ(MasquePorte(*jeu), std::optional<Integer>(7));
  // Mask 9 stays marked as worn, so the empty result shows again that entries past the count are
  // ignored.
  j.inventaire[0].porte = j.inventaire[2].porte = FAUX;
  EXPECT_EQ(MasquePorte(*jeu), std::nullopt);

  Mort(*jeu);
  EXPECT_TRUE(EnTransition(*jeu, 10));
  EXPECT_EQ(jeu->flashCibleRouge, 3);
  EXPECT_EQ(jeu->sonsRecents.back(), 50);

  // Zone 0: no room is read, searched or marked.
  auto neuf = std::make_unique<Jeu>();
  // An armed trap in room (1, 1): a search that read this room would launch the death transition
  // that is checked below.
  neuf->zones[0].salle(1, 1).coffre.genre = 4;
  LireInscription(*neuf);
  FouillerCoffre(*neuf);
  EXPECT_FALSE(MarqueSalleCourante(*neuf));
  EXPECT_TRUE(neuf->messageCourant.empty());
  EXPECT_FALSE(Vrai(neuf->transition.transitionAction));
  // The cast is not checked at run time, so it relies on a default Jeu being built with the
  // recording display.
  EXPECT_TRUE(static_cast<AffichageEnregistreur&>(*neuf->affichage).appels.empty());
}

// ---- The zone map --------------------------------------------------------------------------

TEST(Carte, TilesShowWhatWasSeen) {
  auto jeu = std::make_unique<Jeu>();
  Zone& z = jeu->zones[6];
  Place(*jeu, 6, 1, 1);
  // A passage is stored in both rooms it joins, so both sides must be opened for the map to be
  // coherent.
  auto relie = [&](int x, int y, bool est) {
    if (est) {
      z.salle(x, y).passageEst = VRAI;
      z.salle(x + 1, y).passageOuest = VRAI;
    } else {
      z.salle(x, y).passageSud = VRAI;
      z.salle(x, y + 1).passageNord = VRAI;
    }
  };
  relie(1, 1, true);
  relie(1, 1, false);
  relie(2, 1, false);
  relie(3, 3, true);
  relie(4, 3, false);
  z.salle(2, 1).visitee = VRAI;
  z.salle(2, 2).ascenseur = 7;
  z.salle(4, 3).ascenseur = 9;
  z.salle(4, 3).visitee = VRAI;
  z.salle(3, 4).ascenseur = 9;
  // Must come before the tiles are read: it is this call that marks room (1, 1) as visited.
  EXPECT_TRUE(MarqueSalleCourante(*jeu));
  EXPECT_TRUE(Vrai(z.salle(1, 1).visitee));
  struct Cas {
    int x, y, tuile;
  };
  // A visited room adds 10 to its tile and the current one 20, not 30, though it is visited too. A
  // tile draws the east and south sides: room (2, 1) is also open to the west, yet shows 104 for
  // south, because the west side belongs to the tile of (1, 1).
  const std::vector<Cas> cas = {
      {1, 1, 106 + 20},  // current: east and south open
      {2, 1, 104 + 10},  // visited, south seen
      {2, 2, 100},       // its north side is drawn by the tile above; the elevator unseen
      {3, 3, 105},       // east seen from the visited neighbour
      {4, 3, 107 + 10},  // visited elevator with a south passage
      {3, 4, 100},       // elevator not visited
      {4, 4, 100},       // south of a visited room, but no passage of its own
  };
  for (const Cas& c : cas) EXPECT_EQ(NumeroTuileCarte(*jeu, c.x, c.y), c.tuile) << c.x << c.y;
  z.salle(4, 3).passageEst = VRAI;  // drawn as east once its room is visited
  EXPECT_EQ(NumeroTuileCarte(*jeu, 4, 3), 103 + 10);
  // With the elevator, east and south together gave 103; without the south passage it is 102.
  z.salle(4, 3).passageSud = FAUX;
  EXPECT_EQ(NumeroTuileCarte(*jeu, 4, 3), 102 + 10);
}

}  // namespace
}  // namespace vash
