// Folders named outside ASCII, as those under a user name with an accent: saves, settings and
// the checks on folders work there as anywhere (on Windows a path taken in the ANSI code page
// would lose them).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/fichiers.h"
#include "base/reglages.h"
#include "commun/dossier_temp.h"
#include "shell/chemins.h"
#include "world/monde_fixture.h"
#include "world/sauvegarde.h"

namespace vash {
namespace {

TEST(DossiersAccentues, PathsKeepTheirCharactersBothWays) {
  EXPECT_EQ(Chemin("Zoé/Ærø 日本").u16string(), u"Zoé/Ærø 日本");
  EXPECT_EQ(Utf8(Chemin("Zoé/Ærø 日本")), "Zoé/Ærø 日本");
}

TEST(DossiersAccentues, SavesSettingsAndFolderChecksWorkThere) {
  DossierTemp temp;
  const std::string dossier = temp.chemin + "/Zoé Ærø";
  ASSERT_TRUE(std::filesystem::create_directories(Chemin(dossier) / "data2"));
  EXPECT_TRUE(ContientDonnees(dossier));
  EXPECT_TRUE(Inscriptible(dossier));

  Reglages r;
  r.volumeMusique = 37;
  ASSERT_TRUE(EcritReglages(dossier + "/vashmire.ini", r));
  std::ostringstream erreurs;
  EXPECT_EQ(LitReglages(dossier + "/vashmire.ini", erreurs).volumeMusique, 37);

  auto jeu = MondeGraine(3);
  jeu->dossierSauvegarde = dossier;
  jeu->joueur.zoneCourante = 12;
  ASSERT_TRUE(SauverPartie(*jeu, "save2.dat"));
  ASSERT_TRUE(SauverPartie(*jeu, "save2.dat")) << "over the slot that exists";
  auto autre = MondeGraine(4);
  autre->dossierSauvegarde = dossier;
  ASSERT_TRUE(ChargerPartie(*autre, "save2.dat"));
  EXPECT_EQ(autre->joueur.zoneCourante, 12);
}

}  // namespace
}  // namespace vash
