// A seed makes the same world in every language: the same draws, the same rooms, characters,
// drugs and quest; only the words differ.
#include <gtest/gtest.h>

#include <set>

#include "base/catalogue.h"
#include "base/cp1252.h"
#include "commun/dossier_temp.h"
#include "commun/environnement.h"
#include "world/monde_fixture.h"
#include "world/nouvelle_partie.h"
#include "world/sauvegarde.h"
#include "world/sauvegarde_fichier.h"
#include "world/vocabulaire.h"

namespace vash {
namespace {

std::unique_ptr<Jeu> MondeEn(uint64_t graine, Langue l) {
  auto jeu = JeuGraine(graine);
  jeu->langue = l;
  GenereMonde(*jeu);
  return jeu;
}

// The world's texts emptied, the rest kept.
void SansTextes(Jeu& jeu) {
  for (Espece& e : jeu.especes) e.nom.clear(), e.masque.clear();
  for (Drogue& d : jeu.drogues) d.nom.clear();
  for (Zone& z : jeu.zones)
    for (auto& colonne : z.salles)
      for (Salle& s : colonne) s.nom.clear(), s.inscription.clear();
}

TEST(Langues, ASeedMakesTheSameWorldInFrenchAndEnglish) {
  for (uint64_t graine = 1; graine <= 20; ++graine) {
    auto fr = MondeEn(graine, Langue::Francais);
    auto en = MondeEn(graine, Langue::Anglais);
    EXPECT_NE(fr->especes[3].nom, en->especes[3].nom) << graine;
    EXPECT_NE(fr->drogues[5].nom, en->drogues[5].nom) << graine;
    // The generators drew as many numbers: the next one is the same.
    EXPECT_EQ(fr->r(), en->r()) << graine;
    SansTextes(*fr);
    SansTextes(*en);
    const auto octetsFr = EcritSauvegarde(*fr), octetsEn = EcritSauvegarde(*en);
    ASSERT_TRUE(octetsFr && octetsEn) << graine;
    EXPECT_TRUE(*octetsFr == *octetsEn) << "seed " << graine;
  }
}

// Names are redrawn until unique: they are unique in every language alike only if no list
// holds an entry twice.
TEST(Langues, NoWordListHoldsAnEntryTwice) {
  for (Langue l : LANGUES) {
    const Vocabulaire& v = VocabulaireDe(l);
    const auto unique = [&](const auto& liste, const char* nom) {
      const std::set<std::string> vus(liste.begin(), liste.end());
      EXPECT_EQ(vus.size(), liste.size()) << CodeLangue(l) << " " << nom;
    };
    unique(v.nomsEspece, "species nouns");
    unique(v.adjectifsEspece, "species adjectives");
    unique(v.nomsZone, "zone nouns");
    unique(v.nomsMasque, "mask nouns");
    unique(v.adjectifsMasque, "mask adjectives");
    unique(v.complementsMasque, "mask complements");
    unique(v.nomsDrogue, "drug nouns");
    unique(v.adjectifsDrogue, "drug adjectives");
    unique(v.complementsDrogue, "drug complements");
  }
}

TEST(Langues, EnglishCluesSpeakOfTheSpeciesAndDrugsOfTheWorld) {
  auto en = MondeEn(3, Langue::Anglais);
  int especes = 0, drogues = 0;
  for (int z = 2; z <= 99; ++z) {
    for (int x = 1; x <= 4; ++x) {
      for (int y = 1; y <= 4; ++y) {
        const std::string& t = en->zones[size_t(z)].salle(x, y).inscription;
        if (t.empty() || !t.starts_with("THE ")) continue;
        for (const Espece& e : en->especes)
          if (!e.nom.empty() && t.starts_with("THE " + MajusculesAscii(e.nom) + " ")) ++especes;
        for (const Drogue& d : en->drogues)
          if (!d.nom.empty() && t.starts_with("THE " + MajusculesAscii(d.nom) + " ")) ++drogues;
        EXPECT_EQ(t.find(" SONT "), std::string::npos) << t;
      }
    }
  }
  EXPECT_GT(especes, 50);
  EXPECT_GT(drogues, 50);
}

// A save keeps the words of the language it was played in; the game's own texts follow the
// language of the game that loads it.
TEST(Langues, ASaveLoadsInTheOtherLanguageWithItsOwnWords) {
  OuvreCatalogues(Env("VASH_DONNEES", ".") + "/locale");
  DossierTemp dossier;
  auto fr = MondeEn(4, Langue::Francais);
  fr->dossierSauvegarde = dossier.chemin;
  fr->joueur.zoneCourante = 7;
  ASSERT_TRUE(SauverPartie(*fr, "save1.dat"));
  auto en = MondeEn(5, Langue::Anglais);
  en->dossierSauvegarde = dossier.chemin;
  LitTitresSauvegardes(*en);
  EXPECT_EQ(en->titresSauvegardes[0], ":: ZONE 7");
  EXPECT_EQ(en->titresSauvegardes[1], ":: EMPTY");
  ASSERT_TRUE(ChargerPartie(*en, "save1.dat"));
  EXPECT_EQ(en->especes, fr->especes);
  EXPECT_EQ(en->zones[7], fr->zones[7]);
  EXPECT_EQ(en->langue, Langue::Anglais);
}

}  // namespace
}  // namespace vash
