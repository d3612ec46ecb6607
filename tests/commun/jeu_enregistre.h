// A game whose display and audio record what they are asked, and what the tests read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/jeu.h"

namespace vash {

struct JeuEnregistre : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();

  AudioEnregistreur& Audio() { return *static_cast<AudioEnregistreur*>(jeu->audio); }
  AffichageEnregistreur& Ecran() { return *static_cast<AffichageEnregistreur*>(jeu->affichage); }
  // The numbers of the sounds played, in their order.
  std::vector<int> Sons() {
    std::vector<int> s;
    for (const auto& j : Audio().joues) s.push_back(j.numero);
    return s;
  }
  // The texts of the action list, in its order.
  std::vector<std::string> Textes() const {
    std::vector<std::string> t;
    for (Long i = 0; i < jeu->nbActions; ++i) t.push_back(jeu->listeActions[size_t(i)].texte);
    return t;
  }
};

}  // namespace vash
