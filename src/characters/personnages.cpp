#include "characters/personnages.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void Personnages::cree(const std::string&, const std::string&, const std::string&, double, double,
                       double, double, double, double, double, double, Integer, Integer, Integer) {}
void Personnages::Charger(Jeu&) {}

}  // namespace vash
