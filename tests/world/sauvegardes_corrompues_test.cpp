// Save files that lie: a corpus of bad slots built from a sound one, each refused with the game
// going on unchanged; and saves that cannot be written (read-only folder, full disk) that leave
// every slot as it was.
#include <gtest/gtest.h>
#ifdef __linux__
#include <sys/mount.h>
#endif

#include <cmath>
#include <cstring>
#include <limits>

#include "commun/dossier_temp.h"
#include "world/monde_fixture.h"
#include "world/sauvegarde.h"
#include "world/sauvegarde_fichier.h"

namespace vash {
namespace {

constexpr size_t ENR = TAILLE_ENREGISTREMENT;

// Where the fields sit in the player's record.
constexpr size_t ZONE_COURANTE = 18, DIMENSIONS = 62, NOMBRE = 64, BORNE = 68, PREMIER_OBJET = 72;

std::string Pose(std::string o, size_t pos, uint64_t valeur, int n) {
  for (int i = 0; i < n; ++i) o[pos + size_t(i)] = char((valeur >> (8 * i)) & 0xFF);
  return o;
}

uint64_t BitsDe(double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, 8);
  return b;
}

struct Cas {
  std::string quoi;
  std::string octets;
};

// A sound game whose first cells have texts of known length, so the corpus knows its offsets.
class SauvegardesCorrompues : public ::testing::Test {
 protected:
  void SetUp() override {
    jeu = MondeGraine(11);
    jeu->dossierSauvegarde = dossier.chemin;
    jeu->joueur.zoneCourante = 3;
    jeu->joueur.inventaire = {Objet{1, 14, VRAI}, Objet{0, 7, FAUX}};
    jeu->joueur.nbObjets = 2;
    Salle& bord = jeu->zones[1].salle(0, 0);
    bord.nom = "Bord";
    bord.inscription = "Rien";
    jeu->especes[0].nom = "Goule";
    jeu->drogues[0].nom = "Sel";
    jeu->transition.luminosite = 1;
    jeu->transition.vitesseTransition = 0.5;
    bon = *EcritSauvegarde(*jeu);
    ASSERT_TRUE(LitSauvegarde(bon));
  }

  // The game that a bad slot must leave untouched.
  void VerifieRefuse(const std::vector<Cas>& cas) {
    auto autre = MondeGraine(5);
    autre->dossierSauvegarde = dossier.chemin;
    autre->joueur.zoneCourante = 17;
    autre->modeJeu = 2;
    autre->sousMode = 3;
    autre->messageCourant = "avant";
    const EtatJoueur joueur = autre->joueur;
    const std::vector<Zone> zones = autre->zones;
    const auto especes = autre->especes;
    const auto drogues = autre->drogues;
    const EtatTransition transition = autre->transition;
    for (const Cas& c : cas) {
      EXPECT_EQ(LitSauvegarde(c.octets), nullptr) << c.quoi;
      dossier.Ecrit("save2.dat", c.octets);
      EXPECT_FALSE(ChargerPartie(*autre, "save2.dat")) << c.quoi;
      EXPECT_EQ(autre->messageCourant, "Impossible de lire cette sauvegarde") << c.quoi;
      EXPECT_TRUE(autre->joueur == joueur) << c.quoi;
      EXPECT_TRUE(autre->zones == zones) << c.quoi;
      EXPECT_TRUE(autre->especes == especes) << c.quoi;
      EXPECT_TRUE(autre->drogues == drogues) << c.quoi;
      EXPECT_TRUE(autre->transition == transition) << c.quoi;
      EXPECT_EQ(autre->modeJeu, 2) << c.quoi;
      EXPECT_EQ(autre->sousMode, 3) << c.quoi;
      EXPECT_TRUE(autre->sonsRecents.empty()) << c.quoi;
      autre->messageCourant = "avant";
    }
    // Bad slots are shown as unreadable, never as a zone.
    LitTitresSauvegardes(*autre);
    EXPECT_EQ(autre->titresSauvegardes[1], ":: ILLISIBLE");
  }

  // After failed saves: slot 1 still holds `avant`, what was saved there first, and loads.
  void VerifieSlot1(const std::string& avant) {
    EXPECT_EQ(dossier.Lit("save1.dat"), avant);
    auto autre = JeuGraine(2);
    autre->dossierSauvegarde = dossier.chemin;
    ASSERT_TRUE(ChargerPartie(*autre, "save1.dat"));
    EXPECT_EQ(autre->joueur.zoneCourante, 3);
  }

  DossierTemp dossier;
  std::unique_ptr<Jeu> jeu;
  std::string bon;
};

TEST_F(SauvegardesCorrompues, EmptyOrCutAnywhereIsRefused) {
  std::vector<Cas> cas = {{"empty", ""}, {"one byte", "\x01"}};
  // Cut at the start, just after the start and in the middle of each of the 107 records.
  for (size_t k = 1; k <= NB_ENREGISTREMENTS; ++k) {
    const size_t debut = (k - 1) * ENR;
    for (size_t dans : {size_t(0), size_t(1), ENR / 2})
      if (debut + dans < bon.size())
        cas.push_back({"record " + std::to_string(k) + " cut at +" + std::to_string(dans),
                       bon.substr(0, debut + dans)});
  }
  VerifieRefuse(cas);
  // Inside the last record, every cut short of its end is refused.
  for (size_t n = 106 * ENR; n < bon.size(); ++n)
    EXPECT_EQ(LitSauvegarde(bon.substr(0, n)), nullptr) << n;
}

TEST_F(SauvegardesCorrompues, TextsRunningPastTheirRecordAreRefused) {
  // The first text of records 4, 5 and of a zone's first cell (its name, then its inscription).
  const size_t nomEspece = 3 * ENR + 6, nomDrogue = 4 * ENR, nomSalle = 5 * ENR,
               inscription = nomSalle + 2 + 4 + 2 + 2 + 1;
  std::vector<Cas> cas;
  for (size_t pos : {nomEspece, nomDrogue, nomSalle, inscription}) {
    for (uint64_t longueur : {uint64_t(ENR), uint64_t(0xFFFF)})
      cas.push_back({"text at " + std::to_string(pos) + " of length " + std::to_string(longueur),
                     Pose(bon, pos, longueur, 2)});
  }
  // The last record's first text, running past the end of the file.
  cas.push_back({"last record's text past the file", Pose(bon, 106 * ENR, 0xFFFF, 2)});
  VerifieRefuse(cas);
}

TEST_F(SauvegardesCorrompues, CountsIndicesAndDimensionsOutOfRangeAreRefused) {
  const size_t nbObjets = PREMIER_OBJET + 6 * 2, zone1 = 5 * ENR + 2 + 4;  // cell (0, 0) of zone 1
  const size_t contenu = zone1, espece = zone1 + 2, coffre = zone1 + 2 + 2 + 1 + 2 + 4 + 2 + 1;
  const size_t ascenseur = coffre + 6 + 2 + 2 + 8;
  std::vector<Cas> cas = {
      {"a huge inventory", Pose(bon, NOMBRE, 0x7FFFFFFF, 4)},
      {"an inventory of 1001", Pose(bon, NOMBRE, MAX_OBJETS + 1, 4)},
      {"a negative inventory", Pose(bon, NOMBRE, 0xFFFFFFFF, 4)},
      {"no dimension", Pose(bon, DIMENSIONS, 0, 2)},
      {"two dimensions", Pose(bon, DIMENSIONS, 2, 2)},
      {"a lower bound of 1", Pose(bon, BORNE, 1, 4)},
      {"more objects than entries", Pose(bon, nbObjets, 3, 2)},
      {"negative object count", Pose(bon, nbObjets, 0xFFFF, 2)},
      {"an object of genre 9", Pose(bon, PREMIER_OBJET, 9, 2)},
      {"a mask of species 15", Pose(bon, PREMIER_OBJET + 2, 15, 2)},
      {"a drug 101", Pose(bon, PREMIER_OBJET + 8, 101, 2)},
      {"a drug -1", Pose(bon, PREMIER_OBJET + 8, 0xFFFF, 2)},
      {"zone 103", Pose(bon, ZONE_COURANTE, 103, 2)},
      {"zone -1", Pose(bon, ZONE_COURANTE, 0xFFFF, 2)},
      {"room x 0", Pose(bon, 10, 0, 2)},
      {"room y 5", Pose(bon, 12, 5, 2)},
      {"loaded room x 5", Pose(bon, 14, 5, 2)},
      {"loaded room y -1", Pose(bon, 16, 0xFFFF, 2)},
      {"game mode 6", Pose(bon, ENR, 6, 2)},
      {"game mode -1", Pose(bon, ENR, 0xFFFF, 2)},
      {"species strength 4", Pose(bon, 3 * ENR, 4, 2)},
      {"species weakness -1", Pose(bon, 3 * ENR + 2, 0xFFFF, 2)},
      {"drug route 4", Pose(bon, 4 * ENR + 2 + 3, 4, 2)},
      {"drug attribute -1", Pose(bon, 4 * ENR + 2 + 3 + 8, 0xFFFF, 2)},
      {"room content 4", Pose(bon, contenu, 4, 2)},
      {"room species 15", Pose(bon, espece, 15, 2)},
      {"room species -2", Pose(bon, espece, 0xFFFE, 2)},
      {"safe with drug 300", Pose(Pose(bon, coffre, 0, 2), coffre + 2, 300, 2)},
      {"elevator to zone 103", Pose(bon, ascenseur, 103, 2)},
      {"forced way to zone -1", Pose(bon, ascenseur + 2, 0xFFFF, 2)},
  };
  VerifieRefuse(cas);
}

TEST_F(SauvegardesCorrompues, DoublesThatAreNotNumbersAreRefusedOrMended) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const size_t luminosite = 2 * ENR, vitesse = 2 * ENR + 12;
  std::vector<Cas> cas;
  for (double v : {nan, inf, -inf, -nan})
    cas.push_back({"luminosity " + std::to_string(v), Pose(bon, luminosite, BitsDe(v), 8)});
  VerifieRefuse(cas);
  // A speed the game never writes would freeze the fade: it loads as half a second's fade.
  for (double v : {nan, inf, -inf, 0.0, -3.0}) {
    auto s = LitSauvegarde(Pose(bon, vitesse, BitsDe(v), 8));
    ASSERT_NE(s, nullptr) << v;
    EXPECT_EQ(s->transition.vitesseTransition, 0.5) << v;
  }
}

#ifdef __linux__  // full and read-only disks are made of tmpfs mounts
// Mounts a small memory file system on a test folder; skipped where mounting is not allowed.
class Montage {
 public:
  Montage(const std::string& chemin, const std::string& options) : chemin_(chemin) {
    monte_ = mount("tmpfs", chemin.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~Montage() {
    if (monte_) umount(chemin_.c_str());
  }
  bool LectureSeule() {
    return mount(nullptr, chemin_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  bool monte_ = false;

 private:
  std::string chemin_;
};

TEST_F(SauvegardesCorrompues, SavingToAReadOnlyFolderFailsAndKeepsTheSlots) {
  Montage m(dossier.chemin, "size=16m");
  if (!m.monte_) GTEST_SKIP() << "mounting is not allowed here";
  ASSERT_TRUE(SauverPartie(*jeu, "save1.dat"));
  const std::string avant = dossier.Lit("save1.dat");
  ASSERT_TRUE(m.LectureSeule());
  jeu->joueur.zoneCourante = 40;
  for (const char* slot : {"save1.dat", "save3.dat"}) {
    jeu->messageCourant.clear();
    EXPECT_FALSE(SauverPartie(*jeu, slot)) << slot;
    EXPECT_EQ(jeu->messageCourant, "Impossible de sauvegarder la partie") << slot;
  }
  EXPECT_FALSE(dossier.Existe("save3.dat"));
  VerifieSlot1(avant);
}

TEST_F(SauvegardesCorrompues, SavingToAFullDiskFailsAndKeepsTheSlots) {
  // Room for one save and a half: the second save runs out of space half-way.
  Montage m(dossier.chemin, "size=" + std::to_string(bon.size() * 3 / 2));
  if (!m.monte_) GTEST_SKIP() << "mounting is not allowed here";
  ASSERT_TRUE(SauverPartie(*jeu, "save1.dat"));
  const std::string avant = dossier.Lit("save1.dat");
  jeu->joueur.zoneCourante = 41;
  for (const char* slot : {"save1.dat", "save2.dat"}) {
    jeu->messageCourant.clear();
    EXPECT_FALSE(SauverPartie(*jeu, slot)) << slot;
    EXPECT_EQ(jeu->messageCourant, "Impossible de sauvegarder la partie") << slot;
    EXPECT_FALSE(dossier.Existe(std::string(slot) + ".tmp")) << slot;
  }
  EXPECT_FALSE(dossier.Existe("save2.dat"));
  VerifieSlot1(avant);
}

#endif

}  // namespace
}  // namespace vash
