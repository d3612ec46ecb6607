// The name and clue generators: ends of the lists, halves to even, draws consumed.
#include "world/texte_jeu.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/plateforme.h"

namespace vash {
namespace {

// Just under 1, so it reaches the last entry either way an index is made: × 4 gives 3.99999996,
// which rounds to 4, while × 24 gives 23.9999998, which floors to 23.
constexpr double PRESQUE_UN = 0.99999999;

using Generateur = std::function<std::string(Aleatoire&, Langue)>;

// Fixes the attribute so that a three-argument phrase fits the Generateur signature. The capture
// is by value because the lambda outlives this call inside the table.
Generateur Force(Integer attribut) {
  return [attribut](Aleatoire& a, Langue l) { return PhraseForce(a, attribut, l); };
}
Generateur Faiblesse(Integer attribut) {
  return [attribut](Aleatoire& a, Langue l) { return PhraseFaiblesse(a, attribut, l); };
}

// One row of the table: the text expected when every draw is 0, the text expected when every draw
// is nearly 1, and how many draws one call may consume.
struct CasGenerateur {
  const char* nom;
  Generateur gen;
  size_t tirages;
  const char* premier;
  const char* dernier;
};

const std::vector<CasGenerateur>& Generateurs() {
  static const std::vector<CasGenerateur> cas = {
      {"NomEspece", NomEspece, 2, "Terreur irrascible", "Sacrificateur fanatique"},
      {"NomZone", NomZone, 2, "Hangar 00", "Manufacture 098"},
      {"NomMasque", NomMasque, 3, "Masque metallurgique de chirurgie", "Suture tribal a gaz"},
      {"NomDrogue", NomDrogue, 3, "Immensite ambree de clairvoyance",
       "Nectar vertigineux du LacherPrise"},
      // A species' strength and weakness by attribute: Moral, Intellect, Courage, Confiance.
      {"Force 0", Force(0), 1, " SONT HEUREUX", " SONT RADIEUX"},
      {"Force 1", Force(1), 1, " SONT INTELLIGENTS", " ONT UN CERTAIN GENIE"},
      {"Force 2", Force(2), 1, " SONT COURAGEUX", " SONT TEMERAIRES"},
      {"Force 3", Force(3), 1, " SONT SURS DE EUX MEMES", " SONT NARCISSIQUES"},
      {"Faiblesse 0", Faiblesse(0), 1, " SONT TRISTES", " SONT TOURMENTES"},
      {"Faiblesse 1", Faiblesse(1), 1, " SONT STUPIDES", " SONT NIAIS"},
      {"Faiblesse 2", Faiblesse(2), 1, " SONT LACHES", " SONT POLTRONS"},
      {"Faiblesse 3", Faiblesse(3), 1, " SONT FRAGILES", " MANQUENT DE PERSONALITE"},
      {"PhraseCrainte", PhraseCrainte, 1, " SONT TUES PAR ", " SONT TOURMENTES PAR "},
      {"Prophetie", Prophetie, 1, "ET NOUS ALLONS TOUS PERIR",
       "L ATROPHIE DE CE PEUPLE DOIT PRENDRE FIN"},
  };
  return cas;
}

TEST(Generateurs, EndsOfTheListsAndDrawsConsumed) {
  for (const auto& c : Generateurs()) {
    // A fresh script for each case, so nbTirages counts one call alone. It holds a single value,
    // yet some generators draw three times: the expected texts rely on that value being served
    // again.
    AleatoireScript zero({0.0});
    EXPECT_EQ(c.gen(zero, Langue::Francais), c.premier) << c.nom;
    // The count matters as much as the text: one draw more or less would shift every later result
    // taken from the same random source.
    EXPECT_EQ(zero.nbTirages, c.tirages) << c.nom;
    AleatoireScript haut({PRESQUE_UN});
    EXPECT_EQ(c.gen(haut, Langue::Francais), c.dernier) << c.nom;
  }
}

// English names put the adjective first and clues speak of "THE" species, with the same draws.
TEST(Generateurs, EnglishNamesReadAsEnglishFromTheSameDraws) {
  struct Cas {
    Generateur gen;
    std::vector<double> tirages;
    const char* attendu;
  };
  // Draws are written as k / n so that scaling by n lands on entry k. For the zone, 42.5 / 99 aims
  // at the middle of 42, where a floating-point error cannot tip the floor to a neighbour.
  const Cas cas[] = {
      {NomEspece, {3.0 / 8, 8.0 / 14}, "cursed Zombie"},
      {NomMasque, {8.0 / 9, 0.7, 1.0 / 8}, "Venetian Carnival Fetish"},
      {NomDrogue, {1.0, 0.0, 11.0 / 19}, "amber Nectar of bliss"},
      {NomZone, {7.0 / 12, 42.5 / 99}, "Crypt 042"},
      {Faiblesse(1), {0.0}, " IS STUPID"},
      {PhraseCrainte, {PRESQUE_UN}, " IS TORMENTED BY THE "},
      {Prophetie, {PRESQUE_UN}, "THE ATROPHY OF THIS PEOPLE MUST END"},
  };
  for (const Cas& c : cas) {
    // Two separate scripts with the same draws: the French call is there only to give the count
    // that the English one must match.
    AleatoireScript fr(c.tirages), en(c.tirages);
    c.gen(fr, Langue::Francais);
    EXPECT_EQ(c.gen(en, Langue::Anglais), c.attendu);
    EXPECT_EQ(en.nbTirages, fr.nbTirages) << c.attendu;
  }
  EXPECT_EQ(PhraseSansEffet(3, Langue::Anglais), " AS AN INJECTION HAS NO EFFECT AT ALL ");
}

TEST(Generateurs, ExactHalvesGoToTheEvenIndex) {
  // The scaled draws round to 0, 2, 2 and 4, hence the third entry twice; rounding halves up would
  // give 1, 2, 3, 4.
  AleatoireScript a({0.125, 0.375, 0.625, 0.875});  // ×4: 0.5, 1.5, 2.5, 3.5
  EXPECT_EQ(PhraseFaiblesse(a, 2), " SONT LACHES");
  EXPECT_EQ(PhraseFaiblesse(a, 2), " SONT PEUREUX");
  EXPECT_EQ(PhraseFaiblesse(a, 2), " SONT PEUREUX");
  EXPECT_EQ(PhraseFaiblesse(a, 2), " SONT POLTRONS");
}

TEST(Generateurs, DrawsAreMadeInOrderBeforeTheTextIsBuilt) {
  // Masks: noun u×9, adjective u×10, complement u×8.
  AleatoireScript a({8.0 / 9, 0.7, 1.0 / 8});
  // Indices 8, 7 and 1. C++ leaves the order of calls within one concatenation open, so draws made
  // there could swap and change the name.
  EXPECT_EQ(NomMasque(a), "Fetiche venitien de carnaval");
  // A zone name: noun, then the number floor(u × 99) after " 0".
  AleatoireScript b({7.0 / 12, 42.5 / 99});
  EXPECT_EQ(NomZone(b), "Crypte 042");
  AleatoireScript c({3.0 / 8, 8.0 / 14});
  EXPECT_EQ(NomEspece(c), "Zombie maudit");
}

// By route: 0 swallowed, 1 suppository, 2 sniffed, 3 injected.
TEST(Generateurs, DrugTextsAreFixedByRoute) {
  const std::map<std::string, std::string> textes = {
      {PhraseAugmente(0), " UNE FOIS AVALE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE "},
      {PhraseAugmente(1), " EN SUPPOSITOIRE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE "},
      {PhraseAugmente(2), " EN RENIFLETTE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE "},
      {PhraseAugmente(3), " EN PICURE AUGMENTE LES EFFETS DE D UNE AUTRE DROGUE "},
      {PhraseSansEffet(0), " EN VOIE ORALE NE FAIT AUCUN EFFET "},
      {PhraseSansEffet(1), " EN SUPPOSITOIRE NE FAIT AUCUN EFFET "},
      {PhraseSansEffet(2), " EN RENIFLETTE NE FAIT AUCUN EFFET "},
      {PhraseSansEffet(3), " EN PICURE NE FAIT AUCUN EFFET "},
  };
  for (const auto& [obtenu, attendu] : textes) EXPECT_EQ(obtenu, attendu);
}

TEST(Generateurs, EndsOfARoundedListComeUpHalfAsOftenProphecesEvenly) {
  AleatoireStd a(7);
  std::map<std::string, int> lache, prophetie;
  constexpr int N = 40000;
  for (int i = 0; i < N; ++i) {
    ++lache[PhraseFaiblesse(a, 2)];
    ++prophetie[Prophetie(a)];
  }
  // All five entries must have come up before the shares below mean anything.
  ASSERT_EQ(lache.size(), 5u);
  // 5 entries: the ends 1/8 each, the middle ones 1/4 each.
  EXPECT_NEAR(lache[" SONT LACHES"] / double(N), 0.125, 0.01);
  EXPECT_NEAR(lache[" SONT POLTRONS"] / double(N), 0.125, 0.01);
  EXPECT_NEAR(lache[" SONT PEUREUX"] / double(N), 0.25, 0.01);
  // Prophecies take a floor, so each has 1/24, about 0.042. Rounding over 0 to 23 would halve the
  // ends to about 0.022, well outside the 0.008 tolerance.
  ASSERT_EQ(prophetie.size(), 24u);
  for (const auto& [texte, n] : prophetie) EXPECT_NEAR(n / double(N), 1.0 / 24, 0.008) << texte;
}

TEST(Generateurs, ZoneNumberNeverReaches99) {
  AleatoireScript a({0.0, PRESQUE_UN});
  // floor(0.99999999 × 99) is 98; rounding would have given 99.
  EXPECT_EQ(NomZone(a), "Hangar 098");
}

}  // namespace
}  // namespace vash
