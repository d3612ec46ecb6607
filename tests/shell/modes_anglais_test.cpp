// What each mode shows in the English game comes from the catalogues and the English words: the
// message and every action line differ from the French game's in the same place, from the room
// to the closing sentence. A text written in French and never looked up shows the same in both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/plateforme.h"
#include "commun/catalogues.h"
#include "commun/dossier_temp.h"
#include "menus/construit_actions.h"
#include "shell/boucle.h"
#include "world/nouvelle_partie.h"

namespace vash {
namespace {

struct Situation {
  const char* nom;
  Integer mode;
  Long sousMode;
  bool drogue;  // a dose in the inventory, beside the black priest's mask
};

constexpr Situation SITUATIONS[] = {
    {"room", Mode::Exploration, SousMode::Salle, false},
    {"quit question", Mode::Exploration, SousMode::ConfirmeQuitter, false},
    {"equipment", Mode::Exploration, SousMode::Equipement, false},
    {"routes", Mode::Exploration, SousMode::Voies, true},
    {"masks", Mode::Exploration, SousMode::Masques, false},
    {"drugs", Mode::Exploration, SousMode::Drogues, true},
    {"no drugs", Mode::Exploration, SousMode::Drogues, false},
    {"load", Mode::Exploration, SousMode::Chargement, false},
    {"conversation", Mode::Face, SousMode::Conversation, false},
    {"fight", Mode::Face, SousMode::Combat, false},
    {"save", Mode::Face, SousMode::Sauvegarde, false},
    {"closing", Mode::Fin, 0, false},
};

// The message, then the action list.
std::vector<std::string> Montre(Langue l, const Situation& s, const std::string& sauvegardes) {
  auto jeu = std::make_unique<Jeu>();
  jeu->aleaStd = std::make_unique<AleatoireStd>(3);
  jeu->alea = jeu->aleaStd.get();
  jeu->langue = l;
  jeu->dossierSauvegarde = sauvegardes;
  GenereMonde(*jeu);
  jeu->joueur.zoneCourante = 7;
  if (s.drogue) {
    jeu->joueur.inventaire.push_back(Objet{GenreObjet::Drogue, 5, FAUX});
    jeu->joueur.nbObjets = 2;
  }
  jeu->modeJeu = s.mode;
  jeu->sousMode = s.sousMode;
  ConstruitActions(*jeu);
  UneImage(*jeu);
  std::vector<std::string> textes{jeu->messageCourant};
  for (Long i = 0; i < jeu->nbActions; ++i) textes.push_back(jeu->listeActions[size_t(i)].texte);
  return textes;
}

TEST(ModesAnglais, EveryTextShownDiffersFromTheFrenchGames) {
  const std::string catalogues = OuvreLesCatalogues();
  ASSERT_EQ(Traduit(Langue::Anglais, "Oui"), "Yes") << "no English catalogue in " << catalogues;
  DossierTemp sauvegardes;
  for (const Situation& s : SITUATIONS) {
    const auto fr = Montre(Langue::Francais, s, sauvegardes.chemin);
    const auto en = Montre(Langue::Anglais, s, sauvegardes.chemin);
    ASSERT_EQ(en.size(), fr.size()) << s.nom;
    EXPECT_GT(fr.size(), 1u) << s.nom << ": no action offered";
    for (size_t i = 0; i < fr.size(); ++i) {
      if (fr[i].empty()) continue;  // no message
      EXPECT_NE(en[i], fr[i]) << s.nom << (i ? ", line " + std::to_string(i) : ", message");
    }
  }
}

}  // namespace
}  // namespace vash
