// The power cut while saving: the real game killed with SIGKILL at random moments of its saves,
// its writes slowed by the test hook so that the kills land all along them. After every kill
// each slot must hold its old game or its new one, whole; FirstRun.dat must be intact; and the
// game must start again and list its slots. VASH_COUPURES sets the number of kills of the
// second test (default 200).
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// Microseconds of pause in every 64 KiB written: a save of 3.4 MB takes some 100 ms.
const std::string LENTE = "VASH_ESSAI_ECRITURE_LENTE=2000";

std::string Slot(int k) {
  return "save" + std::to_string(k) + ".dat";
}

bool Existe(const std::string& chemin) {
  struct stat s {};
  return ::stat(chemin.c_str(), &s) == 0;
}

// The first start of seed 1 in an empty folder, unhurried: the files every slot starts with.
std::string SlotNeuf() {
  Binaire jeu;
  jeu.Pas(1);
  EXPECT_EQ(jeu.Commande("quit")["ok"], true);
  jeu.Fin();
  return jeu.sauvegardes.Lit(Slot(1));
}

// The game up to the save menu of the greeting in zone 1.
void VersMenuSauvegarde(Binaire& jeu) {
  ASSERT_EQ(jeu.AttendTransition()["modeJeu"], 4);
  ASSERT_TRUE(ClicLigne(jeu, "Sauvegarder la partie"));
  jeu.Pas(1);  // the lines shown are those of the list as the last frame began
}

// Where the kill fell, seen from the files: before the temporary file, during the write, or
// once the new slot was in place.
struct Bilan {
  int avant = 0, pendant = 0, apres = 0;
};

TEST(Coupure, AFirstStartKilledAnywhereLeavesWholeSlotsAndFinishesLater) {
  const std::string neuf = SlotNeuf();
  ASSERT_EQ(neuf.size(), 3393228u);
  std::mt19937 alea(17);
  Bilan bilan;
  for (int essai = 0; essai < 40; ++essai) {
    DossierTemp dossier;
    {
      Binaire jeu({"--data", dossier.chemin}, {LENTE}, true, dossier.chemin);
      // Four slots of 3.4 MB and the marker: about half a second of writing, after the start.
      std::this_thread::sleep_for(std::chrono::microseconds(alea() % 900000));
      jeu.Tue();
    }
    int entiers = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!dossier.Existe(Slot(k))) continue;
      EXPECT_EQ(dossier.Lit(Slot(k)), neuf) << "slot " << k << ", kill " << essai;
      ++entiers;
    }
    const bool marque = dossier.Existe("FirstRun.dat");
    if (marque) {
      EXPECT_EQ(dossier.Lit("FirstRun.dat"), "\1") << "kill " << essai;
    }
    (marque ? bilan.apres : entiers > 0 ? bilan.pendant : bilan.avant)++;
    // The next start completes what was cut: four slots and the marker.
    Binaire jeu({"--data", dossier.chemin}, {}, true, dossier.chemin);
    jeu.Pas(1);
    jeu.Commande("quit");
    EXPECT_EQ(jeu.Fin(), 0);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(dossier.Lit(Slot(k)), neuf) << "slot " << k;
    EXPECT_EQ(dossier.Lit("FirstRun.dat"), "\1");
    if (HasFailure()) return;
  }
  std::printf("first start killed: %d before any slot, %d between, %d after the marker\n",
              bilan.avant, bilan.pendant, bilan.apres);
}

TEST(Coupure, ASaveKilledAnywhereLeavesEachSlotOldOrNewAndWhole) {
  const char* n = std::getenv("VASH_COUPURES");
  const int coupures = n && *n ? std::atoi(n) : 200;
  DossierTemp donnees, dossier;

  // The first start fills the four slots; then one save into slot 1, unhurried, gives the
  // bytes every later save of this same sequence writes, and how long its frame takes.
  std::string neuf, nouveau;
  Horloge::duration duree{};
  {
    Binaire jeu({"--data", donnees.chemin}, {LENTE}, true, dossier.chemin);
    VersMenuSauvegarde(jeu);
    neuf = dossier.Lit(Slot(1));
    ASSERT_EQ(jeu.Etat()["lignes"][0], "SLOT 1:: ZONE 1");
    jeu.Pointe(ecran::Ligne(0).clicX, ecran::Ligne(0).clicY);
    jeu.Pas(1);
    jeu.Commande("click");
    const auto debut = Horloge::now();
    jeu.Pas(1);
    duree = Horloge::now() - debut;
    nouveau = dossier.Lit(Slot(1));
    ASSERT_EQ(nouveau.size(), neuf.size());
    ASSERT_NE(nouveau, neuf);
  }

  std::mt19937 alea(17);
  Bilan bilan;
  const auto fenetre = std::chrono::duration_cast<std::chrono::microseconds>(duree * 5 / 4);
  std::vector<std::string> slots(5);
  for (int j = 1; j <= 4; ++j) slots[size_t(j)] = dossier.Lit(Slot(j));
  for (int essai = 0; essai < coupures; ++essai) {
    // The slot about to be saved holds the first start's game, so the old file and the new one
    // always differ.
    const int k = 1 + int(alea() % 4);
    dossier.Ecrit(Slot(k), neuf);
    slots[size_t(k)] = neuf;
    const std::string temporaire = dossier.Fichier(Slot(k) + ".tmp");
    {
      Binaire jeu({"--data", donnees.chemin}, {LENTE}, true, dossier.chemin);
      VersMenuSauvegarde(jeu);
      // The game lists its four slots, none unreadable after the previous kill.
      const nlohmann::json lignes = jeu.Etat()["lignes"];
      for (int j = 0; j < 4; ++j)
        ASSERT_EQ(lignes[size_t(j)], "SLOT " + std::to_string(j + 1) + ":: ZONE 1") << essai;
      jeu.Pointe(ecran::Ligne(k - 1).clicX, ecran::Ligne(k - 1).clicY);
      jeu.Pas(1);
      jeu.Commande("click");
      jeu.Envoie("step 1");  // the frame that saves
      // Half the kills fall anywhere in the frame, half somewhere in the write itself.
      const auto delai = std::chrono::microseconds(alea() % uint32_t(fenetre.count() + 1));
      if (essai % 2) {
        const auto limite = Horloge::now() + fenetre;
        while (!Existe(temporaire) && Horloge::now() < limite)
          std::this_thread::sleep_for(std::chrono::microseconds(50));
      }
      std::this_thread::sleep_for(delai);
      const bool ecriture = Existe(temporaire);
      jeu.Tue();
      const bool remplace = dossier.Lit(Slot(k)) == nouveau;
      (remplace ? bilan.apres : ecriture ? bilan.pendant : bilan.avant)++;
      if (remplace) slots[size_t(k)] = nouveau;
    }
    for (int j = 1; j <= 4; ++j)
      EXPECT_TRUE(dossier.Lit(Slot(j)) == slots[size_t(j)])
          << "slot " << j << " after kill " << essai << ": " << dossier.Lit(Slot(j)).size()
          << " bytes";
    EXPECT_EQ(dossier.Lit("FirstRun.dat"), "\1") << "after kill " << essai;
    if (HasFailure()) return;
  }
  // After the last kill too, the game starts and lists its slots.
  Binaire jeu({"--data", donnees.chemin}, {}, true, dossier.chemin);
  VersMenuSauvegarde(jeu);
  EXPECT_EQ(jeu.Etat()["lignes"][3], "SLOT 4:: ZONE 1");
  std::printf("%d kills: %d before the write, %d during it, %d once the new slot was in place\n",
              coupures, bilan.avant, bilan.pendant, bilan.apres);
  // The kills covered the write: some cut it, some came once the new slot was whole.
  EXPECT_GT(bilan.pendant, 0);
  EXPECT_GT(bilan.apres, 0);
}

}  // namespace
}  // namespace vash::e2e
