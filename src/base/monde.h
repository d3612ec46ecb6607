// The world's tables: 102 zones of 6 x 6 cells (rooms at 1..4), 15 species, 101 drugs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/etat.h"
#include "base/types.h"

namespace vash {

// What a room holds. Saved: the values never change.
namespace Contenu {
enum : Integer {
  Rien = 0,
  Inscription = 1,
  Coffre = 2,
  Personnage = 3,
};
}  // namespace Contenu

struct Salle {
  std::string nom;
  Integer contenu = Contenu::Rien;
  Integer espece = 0;
  Byte reserve = 0;
  std::string inscription;
  Integer imageInscription = 0;
  Byte panorama = 0;
  Objet coffre;
  Integer imageCoffre = 0;
  Integer visitee = FAUX;
  Integer passageEst = FAUX;
  Integer passageOuest = FAUX;
  Integer passageNord = FAUX;
  Integer passageSud = FAUX;
  Integer ascenseur = 0;
  Integer destinationForcee = 0;
  bool operator==(const Salle&) const = default;
};

struct Zone {
  std::array<std::array<Salle, 6>, 6> salles{};  // salles[x][y]
  Integer accueil = FAUX;
  Integer guide = 0;
  Salle& salle(int x, int y) { return salles[x][y]; }
  const Salle& salle(int x, int y) const { return salles[x][y]; }
  bool operator==(const Zone&) const = default;
};

struct Espece {
  Integer force = 0;
  Integer faiblesse = 0;
  Integer niveau = 0;
  std::string nom;
  std::string masque;
  bool operator==(const Espece&) const = default;
};

struct Drogue {
  std::string nom;
  Integer voieBonne = 0;
  Integer voieMauvaise = 0;
  Integer voieNeutre = 0;
  Integer voieMax = 0;
  Integer attribut = 0;
  Integer attributMax = 0;
  Integer dose = 0;
  Integer ordreAstral = 0;
  Integer astrale = FAUX;
  bool operator==(const Drogue&) const = default;
};

constexpr int NB_ZONES = 102;
// Zones 1..100 are made at each new game; 101 and 102 are two vestibules where a guide speaks.
constexpr int NB_ZONES_GENEREES = 100;
// Species 0..14 (ESPECE_PRETRE_NOIR and ESPECE_ENTITE are the quest's), drugs 0..100.
constexpr size_t NB_ESPECES = 15;
constexpr size_t NB_DROGUES = 101;

// The world tables as the game holds them. `zones` is indexed 1..102 (entry 0 is never used).
struct EtatMonde {
  std::vector<Zone> zones = std::vector<Zone>(NB_ZONES + 1);
  std::array<Espece, NB_ESPECES> especes{};
  std::array<Drogue, NB_DROGUES> drogues{};
  Single niveauBase = 5.0f;
  std::array<std::array<Integer, 7>, 7> accessible{};  // accessible[x][y]
};

}  // namespace vash
