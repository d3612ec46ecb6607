// Every text fits its place on the 1024 x 768 screen in every language, measured as the screen
// draws it: one 6-pixel cell a character, an action line of 41 cells, a message of six rows of
// 41, an attribute's name in the 10 cells before its value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/cp1252.h"
#include "commun/catalogues.h"
#include "commun/environnement.h"
#include "menus/actions.h"
#include "menus/catalogue_actions.h"
#include "world/monde_fixture.h"
#include "world/nouvelle_partie.h"
#include "world/vocabulaire.h"

namespace vash {
namespace {

constexpr size_t LIGNE = 41;        // an action line: one row of the panel
constexpr size_t MESSAGE = 6 * 41;  // the message area: six rows
constexpr size_t ATTRIBUT = 10;     // from x 896 to the value at x 960
constexpr size_t TITRE = 1024 / 6;  // the top line, across the screen

// The texts of a catalogue (po/<code>.po): every msgid, each with its translation.
std::map<std::string, std::string> LitPo(const std::string& chemin) {
  std::ifstream f(chemin);
  std::map<std::string, std::string> textes;
  std::string id, str, *courant = nullptr;
  const auto fin = [&] {
    if (!id.empty()) textes[id] = str;
    id.clear(), str.clear(), courant = nullptr;
  };
  for (std::string l; std::getline(f, l);) {
    if (l.starts_with("msgid "))
      fin(), courant = &id, l.erase(0, 6);
    else if (l.starts_with("msgstr "))
      courant = &str, l.erase(0, 7);
    else if (!l.starts_with("\""))
      continue;
    if (!courant || l.size() < 2) continue;
    for (size_t i = 1; i + 1 < l.size(); ++i) *courant += l[i] == '\\' ? l[++i] : l[i];
  }
  fin();
  return textes;
}

std::string PoAnglais() {
  return Env("VASH_PO", VASH_PO_DEFAUT) + "/en.po";
}

TEST(TextesTiennent, EveryFixedTextFitsTheMessageAreaInEveryLanguage) {
  OuvreLesCatalogues();
  const auto textes = LitPo(PoAnglais());
  ASSERT_GT(textes.size(), 80u) << PoAnglais();
  for (const auto& [francais, anglais] : textes) {
    EXPECT_FALSE(anglais.empty()) << francais;
    for (Langue l : LANGUES) {
      const std::string t = Traduit(l, francais.c_str());
      EXPECT_LE(t.size(), MESSAGE) << CodeLangue(l) << ": " << t;
    }
    EXPECT_EQ(Traduit(Langue::Anglais, francais.c_str()), Cp1252DepuisUtf8(anglais));
  }
}

TEST(TextesTiennent, ActionLinesAndAttributeNamesFitTheirPlaces) {
  OuvreLesCatalogues();
  for (Langue l : LANGUES) {
    Jeu jeu;
    jeu.langue = l;
    for (Long id = 0; id <= IdAction::Chargement1 + 3; ++id) AjouteAction(jeu, id);
    AjouteAction(jeu, Traduit(l, "SLOT ") + "4" + Traduit(l, ":: ILLISIBLE"), 0);
    AjouteAction(jeu, Traduit(l, "SLOT ") + "4" + Formate(Traduit(l, ":: ZONE %s"), {"102"}), 0);
    AjouteAction(jeu, Traduit(l, "Masque de pretre noir"), 0);
    for (const LigneAction& a : jeu.listeActions)
      EXPECT_LE(a.texte.size(), LIGNE) << CodeLangue(l) << ": " << a.texte;
    for (const char* nom : {"Moral", "Courage", "Intellect", "Confiance"})
      EXPECT_LE(Traduit(l, nom).size(), ATTRIBUT) << CodeLangue(l) << ": " << nom;
  }
}

// What a world names: the lines of the mask and drug lists, the clues, the fights' messages and
// the top line, over a few worlds. A drug line of the game's own French may already run onto a
// second row: its translation may not run further.
TEST(TextesTiennent, GeneratedNamesAndCluesFitTheirPlaces) {
  OuvreLesCatalogues();
  for (uint64_t graine = 1; graine <= 10; ++graine) {
    std::map<Langue, std::unique_ptr<Jeu>> mondes;
    for (Langue l : LANGUES) {
      mondes[l] = JeuGraine(graine);
      mondes[l]->langue = l;
      GenereMonde(*mondes[l]);
    }
    const Jeu& fr = *mondes[Langue::Francais];
    for (const auto& [l, jeu] : mondes) {
      const std::string c = CodeLangue(l);
      for (size_t d = 0; d < jeu->drogues.size(); ++d) {
        const std::string ligne = Formate(Traduit(l, "(%s) %s"), {"12", jeu->drogues[d].nom});
        const std::string ligneFr = "(12) " + fr.drogues[d].nom;
        EXPECT_LE(ligne.size(), std::max(LIGNE, ligneFr.size())) << c << ": " << ligne;
      }
      for (const Espece& e : jeu->especes) {
        EXPECT_LE(e.masque.size(), LIGNE) << c << ": " << e.masque;
        const std::string coup =
            Formate(Traduit(l, "%s  vous fait perdre %s points de Confiance"), {e.nom, "12.5"});
        EXPECT_LE(coup.size(), MESSAGE) << c << ": " << coup;
        EXPECT_LE(Formate(Traduit(l, "Vous metez sur votre visage %s"), {e.masque}).size(),
                  MESSAGE);
      }
      for (int z = 1; z <= NB_ZONES; ++z) {
        for (int x = 1; x <= 4; ++x) {
          for (int y = 1; y <= 4; ++y) {
            const Salle& s = jeu->zones[size_t(z)].salle(x, y);
            EXPECT_LE(s.inscription.size(), MESSAGE) << c << ": " << s.inscription;
            const std::string titre = Formate(
                Traduit(l, "Systeme spatio temporel::Temps 31536062109%s::Vashmire::Zone %s::%s"),
                {"99999", std::to_string(z), s.nom});
            EXPECT_LE(titre.size(), TITRE) << c << ": " << titre;
          }
        }
      }
    }
  }
}

// The longest word of a list.
template <size_t N>
std::string PlusLong(const std::array<const char*, N>& mots) {
  return *std::max_element(mots.begin(), mots.end(), [](const char* a, const char* b) {
    return std::strlen(a) < std::strlen(b);
  });
}

// A name of three words in the language's order.
std::string Nom(const std::array<std::string, 3>& mots, const Ordre3& ordre) {
  return mots[ordre[0]] + " " + mots[ordre[1]] + " " + mots[ordre[2]];
}

// Any draw, not only those of a few worlds: the longest words of each list drawn together. A
// mask's line holds on one row in every language. A translation's drug line holds on one row
// with up to nine doses (the game's own French may not; ten doses of one drug take chests in
// ten zones).
TEST(TextesTiennent, TheLongestWordsDrawnTogetherFitAListLine) {
  OuvreLesCatalogues();
  for (Langue l : LANGUES) {
    const Vocabulaire& v = VocabulaireDe(l);
    const std::string masque =
        Nom({PlusLong(v.nomsMasque), PlusLong(v.adjectifsMasque), PlusLong(v.complementsMasque)},
            v.ordreMasque);
    EXPECT_LE(masque.size(), LIGNE) << CodeLangue(l) << ": " << masque;
    if (l == Langue::Francais) continue;
    const std::string drogue =
        Nom({PlusLong(v.nomsDrogue), PlusLong(v.adjectifsDrogue), PlusLong(v.complementsDrogue)},
            v.ordreDrogue);
    const std::string ligne = Formate(Traduit(l, "(%s) %s"), {"9", drogue});
    EXPECT_LE(ligne.size(), LIGNE) << CodeLangue(l) << ": " << ligne;
  }
}

}  // namespace
}  // namespace vash
