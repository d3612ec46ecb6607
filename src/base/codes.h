// The codes that steer the frame: the game's modes, their sub-modes and the kinds of screen
// transition. Save files and the control mode carry these numbers: the values never change.
#pragma once

#include "base/types.h"

namespace vash {

// modeJeu
namespace Mode {
enum : Integer {
  Aucun = 0,        // before the first new game: nothing is drawn
  Exploration = 3,  // standing in a room
  Face = 4,         // face to face with a character
  Fin = 5,          // the closing sentence
};
}  // namespace Mode

// sousMode: which action list the mode offers.
namespace SousMode {
enum : Long {
  // exploring
  Salle = 0,
  ConfirmeQuitter = 1,
  Equipement = 3,
  Voies = 4,
  Masques = 31,
  Drogues = 32,
  Chargement = 203,
  // face to face
  Conversation = 0,
  Combat = 1,
  Sauvegarde = 2,
  Frappe = 666,  // an attack plays out: no action is offered
};
}  // namespace SousMode

// typeTransition: what runs when the screen is black.
namespace TypeTransition {
enum : Long {
  Salle = 0,              // a move to a neighbouring room
  Ascenseur = 1,          // an elevator, or the start of a new game
  RetourSalle = 3,        // the end of a conversation: the room is entered again
  Quitter = 4,            // the end of the run
  RetourExploration = 6,  // a creature beaten: back to exploring where it stood
  Chargement = 9,         // a loaded game enters its zone
  Mort = 10,              // a death: a new game
};
}  // namespace TypeTransition

}  // namespace vash
