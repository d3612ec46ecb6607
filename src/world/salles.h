// Moving through the rooms and zones: entering a room meets what it holds.
#pragma once

namespace vash {

struct Jeu;
struct Salle;

// The room the player stands in; the caller makes sure he is in a zone (zoneCourante >= 1).
Salle& SalleCourante(Jeu& jeu);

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

}  // namespace vash
