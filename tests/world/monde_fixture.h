// Worlds built from a given seed, for the world's tests.
#pragma once

#include <memory>

#include "base/jeu.h"
#include "world/nouvelle_partie.h"

namespace vash {

inline std::unique_ptr<Jeu> JeuGraine(uint64_t graine) {
  auto jeu = std::make_unique<Jeu>();
  jeu->aleaStd = std::make_unique<AleatoireStd>(graine);
  jeu->alea = jeu->aleaStd.get();
  return jeu;
}

// A whole new world (drugs, species, zones, quest layout), without the ride into zone 1.
inline std::unique_ptr<Jeu> MondeGraine(uint64_t graine) {
  auto jeu = JeuGraine(graine);
  GenereMonde(*jeu);
  return jeu;
}

}  // namespace vash
