// The catalogues' reader: gettext's .mo files as msgfmt writes them, and every way one can be
// cut or damaged.
#include "base/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "commun/dossier_temp.h"

namespace vash {
namespace {

// A .mo file of `entrees` (French, translation), its words in `inverse` byte order, texts laid
// after the two tables.
std::string Mo(const std::vector<std::pair<std::string, std::string>>& entrees,
               bool inverse = false, uint32_t revision = 0) {
  std::string octets;
  const auto mot = [&octets, inverse](uint32_t v) {
    for (int i = 0; i < 4; ++i) octets += char(v >> (inverse ? 24 - 8 * i : 8 * i));
  };
  const uint32_t n = uint32_t(entrees.size());
  const uint32_t originaux = 28, traductions = originaux + 8 * n;
  uint32_t texte = traductions + 8 * n;
  for (uint32_t v : {0x950412deu, revision, n, originaux, traductions, 0u, texte}) mot(v);
  std::string textes;
  for (bool traduit : {false, true}) {
    for (const auto& [francais, anglais] : entrees) {
      const std::string& t = traduit ? anglais : francais;
      mot(uint32_t(t.size()));
      mot(texte);
      textes += t + '\0';
      texte += uint32_t(t.size() + 1);
    }
  }
  return octets + textes;
}

TEST(Catalogue, ReadsEitherByteOrderAndLeavesOutWhatTranslatesNothing) {
  const std::vector<std::pair<std::string, std::string>> entrees = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"},  // the header
      {"Retour", "Back"},
      {"à metre",
       "to w\xC3\xA9"
       "ar"},
      {"pas traduit", ""},
      {std::string("un masque\0des masques", 21), std::string("a mask\0masks", 12)},
  };
  for (bool inverse : {false, true}) {
    const auto c = LitCatalogue(Mo(entrees, inverse));
    ASSERT_TRUE(c) << inverse;
    EXPECT_EQ(*c, (Catalogue{{"Retour", "Back"},
                             {"à metre",
                              "to w\xC3\xA9"
                              "ar"},
                             {"un masque", "a mask"}}));
  }
  EXPECT_TRUE(LitCatalogue(Mo(entrees, false, 1)));  // revision 1 only adds tables not read
  EXPECT_EQ(LitCatalogue(Mo({}))->size(), 0u);
}

TEST(Catalogue, ADamagedFileIsNoCatalogue) {
  const std::string bon = Mo({{"Retour", "Back"}, {"Oui", "Yes"}});
  const auto change = [&bon](size_t o, uint32_t v) {
    std::string s = bon;
    for (int i = 0; i < 4; ++i) s[o + i] = char(v >> 8 * i);
    return s;
  };
  const struct {
    const char* quoi;
    std::string octets;
  } cas[] = {
      {"empty", ""},
      {"three bytes", bon.substr(0, 3)},
      {"a magic number alone", bon.substr(0, 4)},
      {"cut in its head", bon.substr(0, 20)},
      {"cut in its texts", bon.substr(0, bon.size() - 3)},
      {"another magic number", change(0, 0x12345678)},
      {"a revision to come", change(4, 2u << 16)},
      {"more entries than bytes", change(8, 0xFFFFFFFF)},
      {"a table outside the file", change(12, 0xFFFFFFF0)},
      {"a text's length past the end", change(28, 0x7FFFFFFF)},
      {"a text's offset past the end", change(32, uint32_t(bon.size()) + 1)},
  };
  for (const auto& c : cas) EXPECT_FALSE(LitCatalogue(c.octets)) << c.quoi;
}

// The run's catalogues come from a folder: a missing one leaves its language French, a damaged
// one is named for the player, and a folder read again replaces the texts of the one before.
TEST(Catalogue, AFolderGivesEachLanguageItsTextsAndNamesTheDamagedOnes) {
  DossierTemp d;
  std::filesystem::create_directories(d.Fichier("en/LC_MESSAGES"));
  d.Ecrit("en/LC_MESSAGES/vashmire.mo", Mo({{"Retour", "Go back"}}));
  EXPECT_TRUE(OuvreCatalogues(d.chemin).empty());
  EXPECT_EQ(Traduit(Langue::Anglais, "Retour"), "Go back");
  EXPECT_EQ(Traduit(Langue::Francais, "Retour"), "Retour");

  d.Ecrit("en/LC_MESSAGES/vashmire.mo", "not a catalogue");
  EXPECT_EQ(OuvreCatalogues(d.chemin),
            std::vector<std::string>{d.chemin + "/en/LC_MESSAGES/vashmire.mo"});
  EXPECT_EQ(Traduit(Langue::Anglais, "Retour"), "Retour");

  std::filesystem::remove_all(d.Fichier("en"));
  EXPECT_TRUE(OuvreCatalogues(d.chemin).empty());
  EXPECT_EQ(Traduit(Langue::Anglais, "Retour"), "Retour");
}

}  // namespace
}  // namespace vash
