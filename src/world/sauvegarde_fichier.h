// The save file's bytes: records of 32000 bytes, little-endian numbers, texts as a 16-bit
// length and their Windows-1252 bytes, no gaps between fields.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/etat.h"
#include "base/monde.h"

namespace vash {

struct Jeu;

constexpr size_t TAILLE_ENREGISTREMENT = 32000;
constexpr size_t NB_ENREGISTREMENTS = 107;
// More entries than any game can gather (every safe of the world holds fewer).
constexpr size_t MAX_OBJETS = 1000;

// Everything a slot holds, read whole before anything of the running game is replaced.
struct Sauvegarde {
  EtatJoueur joueur;
  Integer modeJeu = 0;
  EtatTransition transition;
  std::array<Espece, NB_ESPECES> especes{};
  std::array<Drogue, NB_DROGUES> drogues{};
  std::vector<Zone> zones = std::vector<Zone>(NB_ZONES + 1);  // 1..102
};

// The file's bytes; empty when a record would not fit in its 32000 bytes.
std::optional<std::string> EcritSauvegarde(const Jeu& jeu);
// The slot's content, or nothing when the bytes are not a whole, sound save.
std::unique_ptr<Sauvegarde> LitSauvegarde(const std::string& octets);

}  // namespace vash
