// Save slots: the bytes of the format, a game saved and loaded again, bad slots refused with
// the game kept, saves that never destroy a slot, the titles and the first start.
#include "world/sauvegarde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "commun/dossier_temp.h"
#include "world/monde_fixture.h"
#include "world/nouvelle_partie.h"
#include "world/sauvegarde_fichier.h"

namespace vash {
namespace {

// Records have a fixed length and are counted from 1, so record n starts at (n - 1) * ENR. Zone z
// is in record z + 5.
constexpr size_t ENR = TAILLE_ENREGISTREMENT;

// Keeps the low byte of each number and appends one at a time, so zero bytes go into the string
// instead of ending it.
std::string Octets(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s.push_back(char(b & 0xFF));
  return s;
}

TEST(FichierSauvegarde, BytesOfASmallHandBuiltGame) {
  auto jeu = std::make_unique<Jeu>();
  EtatJoueur& j = jeu->joueur;
  j.clef1 = VRAI;
  j.pretresVaincus = 2;
  j.etapeAstrale = 3;
  j.compteurFinDialogue = 1;
  j.salleX = j.salleChargeeX = 2;
  j.salleY = j.salleChargeeY = 3;
  j.zoneCourante = 7;
  // 300 and 70000 do not fit in one and two bytes, so they show the width and the byte order: 2C
  // 01 00 00 and 70 11 01 00.
  j.moral = 300;
  j.confiance = 1;
  j.confianceMax = 70000;
  j.inventaire = {Objet{0, 5, FAUX}, Objet{1, 14, VRAI}};
  j.nbObjets = 2;
  jeu->modeJeu = 3;
  jeu->transition = EtatTransition{1.0, FAUX, FAUX, 0.5, 9, FAUX};
  jeu->especes[0] = Espece{2, 1, 2, "Zombie maudit", ""};
  Salle& s = jeu->zones[1].salle(1, 0);
  // Cell (1, 0) is used because it shows the order of the cells: it comes right after (0, 0), so x
  // varies fastest.
  s = Salle{"Manufacture 098",
            2,
            0,
            0,
            "",
            0,
            7,
            Objet{0, 9, FAUX},
            5,
            VRAI,
            VRAI,
            FAUX,
            FAUX,
            VRAI,
            72,
            102};
  jeu->zones[102].accueil = VRAI;
  jeu->zones[102].guide = 7;

  const auto octets = EcritSauvegarde(*jeu);
  ASSERT_TRUE(octets);
  const std::string& f = *octets;

  // Eleven two-byte numbers come first, with VRAI written as FF FF, then the attributes and
  // ceilings in four bytes each. The inventory's header starts at byte 62, its entries at 72 with
  // six bytes each, and nbObjets follows the last entry.
  const std::string joueur =
      Octets({0xFF, 0xFF, 0, 0, 2, 0, 3, 0, 1, 0, 2, 0, 3, 0, 2, 0, 3, 0, 7, 0, 0, 0}) +
      Octets({0x2C, 1, 0, 0, 50, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0}) +
      Octets({100, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0, 0x70, 0x11, 1, 0}) +
      Octets({0, 0, 0, 0, 0, 0, 0, 0}) +        // two reserved Longs
      Octets({1, 0, 2, 0, 0, 0, 0, 0, 0, 0}) +  // dims, count, bound
      Octets({0, 0, 5, 0, 0, 0, 1, 0, 14, 0, 0xFF, 0xFF}) + Octets({2, 0, 0, 0});
  EXPECT_EQ(f.substr(0, joueur.size()), joueur);
  EXPECT_EQ(joueur.size(), 22u + 40 + 2 + 4 + 4 + 12 + 4);
  EXPECT_EQ(f.substr(ENR, 2), Octets({3, 0}));
  const std::string transition = Octets({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0}) +
                                 Octets({0, 0, 0, 0, 0, 0, 0xE0, 0x3F, 9, 0, 0, 0, 0, 0});
  EXPECT_EQ(f.substr(2 * ENR, transition.size()), transition);
  // Three two-byte numbers, then each text as a two-byte length and its characters: 6 + 2 + 13 + 2
  // = 23 bytes.
  EXPECT_EQ(f.substr(3 * ENR, 23),
            Octets({2, 0, 1, 0, 2, 0, 13, 0}) + "Zombie maudit" + Octets({0, 0}));

  // Zone 1: cell (0, 0) all zero (34 bytes), then cell (1, 0).
  const std::string vide(34, '\0');
  EXPECT_EQ(f.substr(5 * ENR, 34), vide);
  const std::string salle = Octets({15, 0}) + "Manufacture 098" + Octets({2, 0, 0, 0, 0}) +
                            Octets({0, 0, 0, 0, 7, 0, 0, 9, 0, 0, 0, 5, 0, 0xFF, 0xFF}) +
                            Octets({0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 72, 0, 102, 0});
  EXPECT_EQ(salle.size(), (15u + 2) + 2 + 30);  // the name, the empty inscription, 30 bytes
  EXPECT_EQ(f.substr(5 * ENR + 34, salle.size()), salle);

  // Record 107 holds zone 102, and nothing follows it.
  std::string zone102(36 * 34, '\0');
  zone102 += Octets({0xFF, 0xFF, 7, 0});
  // The last record is not padded to its full length, so the file ends with the guide of zone 102.
  EXPECT_EQ(f.size(), 106 * ENR + zone102.size());
  EXPECT_EQ(f.substr(106 * ENR), zone102);
}

TEST(FichierSauvegarde, ARecordThatWouldOverflowIsNotWritten) {
  auto jeu = std::make_unique<Jeu>();
  // Six texts of 6000 characters put 36000 bytes into the single record of zone 4. The writer then
  // gives no bytes at all, not a shortened record.
  for (int x = 0; x <= 5; ++x) jeu->zones[4].salle(x, 0).inscription = std::string(6000, 'A');
  EXPECT_FALSE(EcritSauvegarde(*jeu));
}

class Sauvegardes : public ::testing::Test {
 protected:
  void SetUp() override {
    jeu = MondeGraine(3);
    jeu->dossierSauvegarde = dossier.chemin;
  }
  // Declared before jeu, so it is destroyed after it: the folder outlives the game that points to
  // it.
  DossierTemp dossier;
  std::unique_ptr<Jeu> jeu;
};

TEST_F(Sauvegardes, AGameSavedAndLoadedIsTheSameGame) {
  Jeu& a = *jeu;
  a.joueur.zoneCourante = 12;
  a.joueur.salleX = 3;
  a.joueur.inventaire.push_back(Objet{0, 61, FAUX});
  // The whole vector is saved, not just the first nbObjets entries, so this one must come back
  // too.
  a.joueur.inventaire.push_back(Objet{4, 0, FAUX});  // a trap's extra entry beyond nbObjets
  a.joueur.nbObjets = 2;
  a.zones[12].salle(3, 1).visitee = VRAI;
  a.zones[40].accueil = FAUX;
  a.transition = EtatTransition{1.0, FAUX, FAUX, 2.0, 0, FAUX};
  ASSERT_TRUE(SauverPartie(a, "save2.dat"));

  // Another seed, so that a field the load forgot would differ from the saved game.
  auto b = MondeGraine(99);
  b->dossierSauvegarde = dossier.chemin;
  // A value with no place in the file: loading must set sousMode back to 0 itself.
  b->sousMode = 666;
  ASSERT_TRUE(ChargerPartie(*b, "save2.dat"));
  EXPECT_EQ(b->joueur, a.joueur);
  EXPECT_EQ(b->modeJeu, a.modeJeu);
  EXPECT_EQ(b->especes, a.especes);
  EXPECT_EQ(b->drogues, a.drogues);
  // Starts at 1 because zone 0 has no record.
  for (int z = 1; z <= NB_ZONES; ++z) EXPECT_EQ(b->zones[size_t(z)], a.zones[size_t(z)]) << z;
  EXPECT_EQ(b->sousMode, 0);
  EXPECT_EQ(b->transition.luminosite, 0);
  // The saved transition is not resumed. Loading starts one of type 9 from luminosity 0, and of
  // the saved values checked here the speed alone survives.
  EXPECT_EQ(b->transition.typeTransition, 9);
  EXPECT_TRUE(Vrai(b->transition.transitionAction));
  EXPECT_EQ(b->transition.vitesseTransition, 2.0);
  EXPECT_EQ(b->sonsRecents, std::vector<int>{51});
}

// Writes `valeur` (little-endian, `n` bytes) at `pos` of the bytes.
std::string Modifie(std::string o, size_t pos, uint64_t valeur, int n) {
  // Works on its own copy, so bon stays intact for the next row. The length does not change, and
  // pos + n must lie inside the bytes.
  for (int i = 0; i < n; ++i) o[pos + size_t(i)] = char((valeur >> (8 * i)) & 0xFF);
  return o;
}

TEST_F(Sauvegardes, ABadSlotIsRefusedAndTheGameGoesOn) {
  ASSERT_TRUE(SauverPartie(*jeu, "save1.dat"));
  const std::string bon = dossier.Lit("save1.dat");
  uint64_t nan = 0;
  const double n = std::numeric_limits<double>::quiet_NaN();
  // Copies the bits of the double into an integer, since Modifie writes integers; a conversion
  // would not keep the pattern.
  std::memcpy(&nan, &n, 8);
  // Offsets in record 1: the count at 64, the entries from 72, the number of the first one two
  // bytes in, and nbObjets after the last entry. With one entry it is at 72 + 6 = 78.
  const size_t compte = 64, premierNumero = 74, nbObjets = 72 + 6 * jeu->joueur.inventaire.size();
  struct Cas {
    const char* quoi;
    std::string octets;
  };
  // Most rows break one field and leave the rest valid, so a refusal points to that field. Byte 18
  // is the zone, byte 10 is salleX, byte 6 of record 4 is the length of a species' text, and byte
  // 30 of an empty cell is its elevator. The drug row first changes the object's genre to 0, so
  // that 500 is read as a drug number.
  const std::vector<Cas> cas = {
      {"empty", ""},
      {"cut inside record 1", bon.substr(0, 40)},
      {"cut before the zones", bon.substr(0, 4 * ENR + 100)},
      {"cut inside the last record", bon.substr(0, bon.size() - 10)},
      {"a text running past its record", Modifie(bon, 3 * ENR + 6, 0xFFFF, 2)},
      {"a huge inventory", Modifie(bon, compte, 100000, 4)},
      {"a negative inventory", Modifie(bon, compte, uint64_t(-1), 4)},
      {"two dimensions", Modifie(bon, 62, 2, 2)},
      {"more objects than entries", Modifie(bon, nbObjets, 5, 2)},
      {"a drug that does not exist", Modifie(Modifie(bon, 72, 0, 2), premierNumero, 500, 2)},
      {"zone out of range", Modifie(bon, 18, 200, 2)},
      {"room out of range", Modifie(bon, 10, 9, 2)},
      {"luminosity not a number", Modifie(bon, 2 * ENR, nan, 8)},
      {"a species strength out of range", Modifie(bon, 3 * ENR, 7, 2)},
      {"an elevator to no zone", Modifie(bon, 5 * ENR + 30, 500, 2)},
  };
  auto autre = MondeGraine(5);
  autre->dossierSauvegarde = dossier.chemin;
  autre->joueur.zoneCourante = 17;
  autre->messageCourant = "avant";
  // Copies, not references: they must keep the state from before the loads to reveal a game that
  // was half replaced.
  const EtatJoueur joueur = autre->joueur;
  const Zone zone7 = autre->zones[7];
  const auto especes = autre->especes;
  const EtatTransition transition = autre->transition;
  for (const Cas& c : cas) {
    dossier.Ecrit("save4.dat", c.octets);
    EXPECT_FALSE(ChargerPartie(*autre, "save4.dat")) << c.quoi;
    EXPECT_EQ(autre->messageCourant, "Impossible de lire cette sauvegarde") << c.quoi;
    EXPECT_EQ(autre->joueur, joueur) << c.quoi;
    EXPECT_EQ(autre->zones[7], zone7) << c.quoi;
    EXPECT_EQ(autre->especes, especes) << c.quoi;
    EXPECT_EQ(autre->transition, transition) << c.quoi;
    // Sound 51 belongs to a successful load, so a refusal must stay silent.
    EXPECT_TRUE(autre->sonsRecents.empty()) << c.quoi;
  }
  // A missing slot is refused too, and loading does not create it.
  EXPECT_FALSE(ChargerPartie(*autre, "save3.dat"));
  EXPECT_FALSE(dossier.Existe("save3.dat"));
  // The unmodified bytes load.
  dossier.Ecrit("save4.dat", bon);
  // The control case: the same bytes without a change are accepted, so the refusals above came
  // from the changes.
  EXPECT_TRUE(ChargerPartie(*autre, "save4.dat"));
}

// A bad speed is repaired, while a luminosity that is not a number gets the slot refused. NaN
// needs care: it compares false with everything, so a test for v <= 0 would let it through, and
// only the negation of v > 0 catches all three values.
TEST_F(Sauvegardes, ASpeedThatIsNotPositiveLoadsAsHalf) {
  for (double v : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    jeu->transition.vitesseTransition = v;
    ASSERT_TRUE(SauverPartie(*jeu, "save1.dat"));
    auto b = std::make_unique<Jeu>();
    b->dossierSauvegarde = dossier.chemin;
    ASSERT_TRUE(ChargerPartie(*b, "save1.dat")) << v;
    EXPECT_EQ(b->transition.vitesseTransition, 0.5) << v;
  }
}

TEST_F(Sauvegardes, AFailedSaveKeepsTheOldSlotWhole) {
  ASSERT_TRUE(SauverPartie(*jeu, "save1.dat"));
  const std::string avant = dossier.Lit("save1.dat");
  // The temporary file cannot be made: a folder stands in its way.
  std::filesystem::create_directory(dossier.Fichier("save1.dat.tmp"));
  // Changes the game after the good save, so a write that got through would alter the bytes
  // compared below.
  jeu->joueur.zoneCourante = 44;
  EXPECT_FALSE(SauverPartie(*jeu, "save1.dat"));
  EXPECT_EQ(jeu->messageCourant, "Impossible de sauvegarder la partie");
  EXPECT_EQ(dossier.Lit("save1.dat"), avant);
  // The failure touches neither the old slot nor the game in memory.
  EXPECT_EQ(jeu->joueur.zoneCourante, 44);

  // A second way to fail: the folder itself does not exist. The message is cleared next, so that
  // it can only come from this attempt.
  jeu->dossierSauvegarde = dossier.Fichier("absent");
  jeu->messageCourant.clear();
  EXPECT_FALSE(SauverPartie(*jeu, "save2.dat"));
  EXPECT_EQ(jeu->messageCourant, "Impossible de sauvegarder la partie");
}

TEST_F(Sauvegardes, FirstStartWritesFourSlotsAndTheMarkerThenNothing) {
  NouvellePartie(*jeu);
  for (const char* f : {"save1.dat", "save2.dat", "save3.dat", "save4.dat"})
    EXPECT_TRUE(dossier.Existe(f)) << f;
  // The marker is a single byte of value 1, not the character '1'.
  EXPECT_EQ(dossier.Lit("FirstRun.dat"), std::string(1, '\1'));
  EXPECT_EQ(jeu->joueur.zoneCourante, 0);
  EXPECT_FALSE(dossier.Existe("save1.dat.tmp"));
  LitTitresSauvegardes(*jeu);
  // The slots were written with the player still in zone 0, and the title shows that as zone 1,
  // where such a game begins.
  for (const auto& t : jeu->titresSauvegardes) EXPECT_EQ(t, ":: ZONE 1");

  // A second start writes nothing.
  std::filesystem::remove(dossier.Fichier("save2.dat"));
  // The marker now exists, so the slot removed just above is not written again.
  NouvellePartie(*jeu);
  EXPECT_FALSE(dossier.Existe("save2.dat"));
  LitTitresSauvegardes(*jeu);
  // Index 1 is save2.dat. A missing file gives VIDE, while one that exists but cannot be read
  // gives ILLISIBLE, and neither changes the titles of the other slots.
  EXPECT_EQ(jeu->titresSauvegardes[1], ":: VIDE");
  dossier.Ecrit("save3.dat", "abimee");
  LitTitresSauvegardes(*jeu);
  EXPECT_EQ(jeu->titresSauvegardes[2], ":: ILLISIBLE");
  EXPECT_EQ(jeu->titresSauvegardes[0], ":: ZONE 1");
}

TEST_F(Sauvegardes, FirstStartNeverOverwritesASlotThatExists) {
  // Not a valid save on purpose: the file's existence protects it, not its contents.
  dossier.Ecrit("save3.dat", "la partie du joueur");
  NouvellePartie(*jeu);
  EXPECT_EQ(dossier.Lit("save3.dat"), "la partie du joueur");
  EXPECT_TRUE(dossier.Existe("save4.dat"));
  // An empty marker counts as a first start; a marker holding 1 does not.
  for (const char* f : {"save1.dat", "save2.dat", "save4.dat", "FirstRun.dat"})
    std::filesystem::remove(dossier.Fichier(f));
  dossier.Ecrit("FirstRun.dat", "");
  NouvellePartie(*jeu);
  EXPECT_TRUE(dossier.Existe("save1.dat"));
  // The start just above also completed the marker, so this slot must stay missing after the next
  // one.
  std::filesystem::remove(dossier.Fichier("save1.dat"));
  NouvellePartie(*jeu);
  EXPECT_FALSE(dossier.Existe("save1.dat"));
}

}  // namespace
}  // namespace vash
