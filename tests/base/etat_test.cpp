// The shared operations of the game state: inventory, flash, texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "base/cp1252.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "commun/dossier_temp.h"

namespace vash {
namespace {

namespace fs = std::filesystem;

TEST(Etat, ANewJeuHoldsTheWornMaskAndTheStartingAttributes) {
  auto jeu = std::make_unique<Jeu>();
  ASSERT_EQ(jeu->joueur.nbObjets, 1);
  EXPECT_EQ(jeu->joueur.inventaire[0], (Objet{1, 14, VRAI}));
  EXPECT_EQ(jeu->joueur.moral, 50);
  EXPECT_EQ(jeu->joueur.confianceMax, 100);
  EXPECT_EQ(jeu->transition.luminosite, 0);
}

TEST(Etat, RetireObjetShiftsTheFollowingEntries) {
  auto jeu = std::make_unique<Jeu>();
  auto& j = jeu->joueur;
  j.inventaire = {{0, 5, FAUX}, {1, 3, VRAI}, {0, 7, FAUX}};
  j.nbObjets = 3;
  RetireObjet(*jeu, 2);
  ASSERT_EQ(j.nbObjets, 2);
  EXPECT_EQ(j.inventaire, (std::vector<Objet>{{0, 5, FAUX}, {1, 3, VRAI}}));
  RetireObjet(*jeu, 0);
  ASSERT_EQ(j.nbObjets, 1);
  EXPECT_EQ(j.inventaire[0], (Objet{1, 3, VRAI}));  // the worn mask keeps its flag
  RetireObjet(*jeu, 5);                             // out of range: nothing
  EXPECT_EQ(j.nbObjets, 1);
}

TEST(Etat, FlashTargetsAddUp) {
  auto jeu = std::make_unique<Jeu>();
  AjouteFlash(*jeu, 0.5, 0, 0.1);
  AjouteFlash(*jeu, 0.5, 0.2, 0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleRouge, 1.0);
  EXPECT_DOUBLE_EQ(jeu->flashCibleVert, 0.2);
  EXPECT_DOUBLE_EQ(jeu->flashCibleBleu, 0.1);
}

TEST(Textes, Cp1252RoundTripsThroughUtf8) {
  const std::string cp = "Choissiez un masque \xE0 metre \x80 \x9C";
  const std::string utf8 = Utf8DepuisCp1252(cp);
  EXPECT_EQ(utf8, "Choissiez un masque \xC3\xA0 metre \xE2\x82\xAC \xC5\x93");
  EXPECT_EQ(Cp1252DepuisUtf8(utf8), cp);
  EXPECT_EQ(Cp1252DepuisUtf8("\xE2\x86\x92"), "?");  // no code in the code page
  EXPECT_EQ(MajusculesAscii("Zombie maudit \xE9"), "ZOMBIE MAUDIT \xE9");
}

// Every code the page uses comes back whole through UTF-8; the data generator's voice lines take
// the exact conversion, which refuses what the page cannot hold instead of writing '?'.
TEST(Textes, EveryCp1252CodeComesBackExactly) {
  for (int c = 0; c < 256; ++c) {
    const std::string octet(1, char(c));
    const bool inutilise = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    EXPECT_EQ(PointDeCodeCp1252(uint8_t(c)) == 0xFFFD, inutilise) << c;
    const std::optional<std::string> retour = Cp1252ExactDepuisUtf8(Utf8DepuisCp1252(octet));
    EXPECT_EQ(retour, inutilise ? std::nullopt : std::optional(octet)) << c;
  }
  for (auto [octet, point] : {std::pair{0x80, 0x20AC},
                              {0x8C, 0x152},
                              {0x92, 0x2019},
                              {0x9C, 0x153},
                              {0x9F, 0x178},
                              {0xE9, 0xE9}})
    EXPECT_EQ(PointDeCodeCp1252(uint8_t(octet)), uint32_t(point)) << octet;
  const struct {
    const char* utf8;
    std::optional<std::string> cp1252;
  } cas[] = {
      {"C\xC5\x93ur \xE2\x80\x94 \xE2\x80\x98o\xE2\x80\x99", "C\x9Cur \x97 \x91o\x92"},
      {"\xE2\x86\x92", std::nullopt},  // no code in the page
      {"o\xC3", std::nullopt},         // cut short
      {"\xC3o", std::nullopt},         // no continuation byte
      {"\xA9", std::nullopt},          // starts no character
  };
  for (const auto& c : cas) EXPECT_EQ(Cp1252ExactDepuisUtf8(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
}  // namespace vash
