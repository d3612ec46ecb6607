#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
void PrendreAscenseur(Jeu&) {}
void EntrerZone(Jeu&) {}
void EntrerSalle(Jeu&) {}
void ChargerPanorama(Jeu&, int) {}
void AllerNord(Jeu&) {}
void AllerEst(Jeu&) {}
void AllerOuest(Jeu&) {}
void AllerSud(Jeu&) {}
bool SalleAAscenseur(Jeu&) {
  return false;
}
void AppelAscenseur(Jeu&) {}
void LireInscription(Jeu&) {}
void FouillerCoffre(Jeu&) {}
void PrendreDrogue(Jeu&, int, int) {}
std::optional<Integer> MasquePorte(const Jeu&) {
  return std::nullopt;
}
void PersonnageVaincu(Jeu&) {}
void Mort(Jeu&) {}

}  // namespace vash
