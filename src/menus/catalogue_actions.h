// Every action a line of the panel can run: its id, its text and what a click does.
#pragma once

#include "base/types.h"

namespace vash {

struct Jeu;

// The ids of the action lines. The control mode shows them: the values never change.
namespace IdAction {
enum : Long {
  TerminerConversation = 100,
  ParlerEncore = 101,
  Sauvegarder = 102,
  Quitter = 200,  // asks first
  QuitterOui = 201,
  Non = 202,
  Charger = 203,
  Ascenseur = 204,
  Lire = 205,
  Fouiller = 206,
  AttaqueMoral = 300,
  AttaqueCourage = 301,
  AttaqueIntellect = 302,
  AttaqueConfiance = 303,
  Retour = 400,
  Masques = 401,
  Drogues = 402,
  Clefs = 403,
  Equipement = 404,
  VoieOrale = 405,  // then anale, nasale, sanguine: the drugs' routes 0 to 3
  VoieSanguine = 408,
  Sauvegarde1 = 1021,  // to 1024: the four slots
  RetourSauvegarde = 1025,
  Chargement1 = 2031,  // to 2034
  Objet = 30000,       // plus the inventory index
};
}  // namespace IdAction

// Adds the action of that id with its own text.
Long AjouteAction(Jeu& jeu, Long id);
// Runs the action shown on that line of the panel (0..3).
void ExecuteAction(Jeu& jeu, int ligne);

}  // namespace vash
