// The language a run speaks: what the system asks for, the settings, and the catalogues' texts.
#include "base/langue.h"

#include <gtest/gtest.h>

#include <map>

#include "base/catalogue.h"
#include "commun/environnement.h"

namespace vash {
namespace {

TEST(Langue, TheSystemsVariablesChooseAsGettextDoes) {
  using Variables = std::map<std::string, std::string>;
  struct Cas {
    Variables variables;
    Langue attendue;
  };
  const Cas cas[] = {
      {{}, Langue::Francais},
      {{{"LANG", "C"}}, Langue::Francais},
      {{{"LANG", "POSIX"}, {"LANGUAGE", "en"}}, Langue::Francais},  // C ignores LANGUAGE
      {{{"LANG", "C.UTF-8"}}, Langue::Francais},
      {{{"LANG", "fr_FR.UTF-8"}}, Langue::Francais},
      {{{"LANG", "fr_CA.UTF-8"}}, Langue::Francais},
      {{{"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
      {{{"LANG", "de_DE.UTF-8"}}, Langue::Anglais},  // a language the game lacks
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Langue::Anglais},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "fr_BE.UTF-8"}}, Langue::Francais},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr"}}, Langue::Francais},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:fr:en"}}, Langue::Francais},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:it"}}, Langue::Francais},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ":en_GB:"}}, Langue::Anglais},
      {{{"LANG", "french"}}, Langue::Anglais},  // not a code the game knows
  };
  for (const Cas& c : cas) {
    const auto variable = [&](const char* nom) -> const char* {
      const auto it = c.variables.find(nom);
      return it == c.variables.end() ? nullptr : it->second.c_str();
    };
    std::string dit;
    for (const auto& [k, v] : c.variables) dit += k + "=" + v + " ";
    EXPECT_EQ(LangueDesVariables(variable), c.attendue) << dit;
  }
  EXPECT_EQ(LangueDesPreferences({}), Langue::Francais);
  EXPECT_EQ(LangueDesPreferences({"de_DE", "fr_FR"}), Langue::Francais);
  EXPECT_EQ(LangueDesPreferences({"en_US", "fr_FR"}), Langue::Anglais);
  EXPECT_EQ(LangueDesPreferences({"ja"}), Langue::Anglais);
}

TEST(Langue, FormatPutsEachValueInItsPlaceOnce) {
  EXPECT_EQ(Formate("%s  vous agresse", {"Zombie maudit"}), "Zombie maudit  vous agresse");
  EXPECT_EQ(Formate("(%s) %s", {"3", "a %s b"}), "(3) a %s b");  // values are not read again
  EXPECT_EQ(Formate("%s and %s", {"one"}), "one and %s");
  EXPECT_EQ(Formate("100%", {"x"}), "100%");
}

// The French text is the key: French shows it as it is (in the screen's code page), another
// language its translation, and a text without one stays French. The language may change in
// the middle of a run.
TEST(Langue, TheCataloguesGiveEachLanguageItsText) {
  OuvreCatalogues(Env("VASH_DONNEES", ".") + "/locale");
  for (int tour = 0; tour < 2; ++tour) {
    EXPECT_EQ(Traduit(Langue::Francais, "Retour"), "Retour");
    EXPECT_EQ(Traduit(Langue::Anglais, "Retour"), "Back");
    EXPECT_EQ(Traduit(Langue::Francais, "Quiter le jeu"), "Quiter le jeu");
    EXPECT_EQ(Traduit(Langue::Anglais, "Quiter le jeu"), "Quit the game");
  }
  EXPECT_EQ(Traduit(Langue::Anglais, "pas dans le catalogue"), "pas dans le catalogue");
  const std::string masque =
      Traduit(Langue::Francais,
              "Choissiez un masque à metre, le masque que vous portez actuellement est:  %s");
  EXPECT_EQ(masque.substr(0, 21), "Choissiez un masque \xE0");
  EXPECT_EQ(TraduitUtf8(Langue::Francais, "l'image"), "l'image");
  EXPECT_EQ(TraduitUtf8(Langue::Anglais, "l'image"), "picture");
}

}  // namespace
}  // namespace vash
