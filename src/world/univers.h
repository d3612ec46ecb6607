// The world: new game, zone generation, the quest layout, rooms and events, save files.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// New game and zone generation.
void NouvellePartie(Jeu& jeu);
// Everything of a new game but the ride into zone 1 and the first-start saves.
void GenereMonde(Jeu& jeu);
void GenereZone(Jeu& jeu, int zone);

// Fixed layout and quest placement.
void GenereDrogues(Jeu& jeu);
void PoseCoffre(Jeu& jeu, int zone, Integer genre, Integer numero);
void PoseCoffresMasques(Jeu& jeu);
void ParametreZones(Jeu& jeu);
void RelieZones(Jeu& jeu, int a, int b);
void PoseAscenseurs(Jeu& jeu);
void PoseIndices(Jeu& jeu);

// Rooms and events.
void PrendreAscenseur(Jeu& jeu);
void EntrerZone(Jeu& jeu);
void EntrerSalle(Jeu& jeu);
void ChargerPanorama(Jeu& jeu, int n);
void AllerNord(Jeu& jeu);
void AllerEst(Jeu& jeu);
void AllerOuest(Jeu& jeu);
void AllerSud(Jeu& jeu);
bool SalleAAscenseur(Jeu& jeu);
void AppelAscenseur(Jeu& jeu);
void LireInscription(Jeu& jeu);
void FouillerCoffre(Jeu& jeu);
void PrendreDrogue(Jeu& jeu, int numero, int voie);
std::optional<Integer> MasquePorte(const Jeu& jeu);
void PersonnageVaincu(Jeu& jeu);
void Mort(Jeu& jeu);
void AfficheCarte(Jeu& jeu);
// The texture number of room (x, y)'s tile on the map of the current zone.
int NumeroTuileCarte(const Jeu& jeu, int x, int y);

// Save files: `nom` is the slot's file name ("save1.dat" .. "save4.dat").
bool SauverPartie(Jeu& jeu, const std::string& nom);
bool ChargerPartie(Jeu& jeu, const std::string& nom);
void LitTitresSauvegardes(Jeu& jeu);

}  // namespace vash
