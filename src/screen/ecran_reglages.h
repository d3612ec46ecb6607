// The settings screen's picture and places: its controls top to bottom, where the pointer finds
// them, and the frame that shows them over the held game, in the 1024 x 768 design.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// The screen's controls, in the order they are shown and the arrows walk them.
enum class ControleReglage : uint8_t {
  VolumeInterface,
  VolumeMonde,
  VolumeVoix,
  VolumeMusique,
  PleinEcran,
  Aspect,
  Langue,
  MuetSansFocus,
  Rendu,
  Defauts,
  Retour,
};
constexpr int NB_CONTROLES_REGLAGES = int(ControleReglage::Retour) + 1;
constexpr int CRANS_VOLUME = 10;  // a volume's bar: steps of 10

bool EstVolume(ControleReglage c);
bool EstBouton(ControleReglage c);  // "Réglages par défaut" and "Retour": a line that acts

// Where on a control the pointer is: its arrow back, its arrow on, a step of a volume's bar
// (`cran` 1..10), or the rest of its line.
enum class PartieControle : uint8_t { Ligne, Moins, Plus, Cran };
struct CibleReglage {
  ControleReglage controle;
  PartieControle partie = PartieControle::Ligne;
  int cran = 0;
  bool operator==(const CibleReglage&) const = default;
};

// A box of the design's pixels, edges excluded as the widgets' hot areas are.
struct Boite {
  int x1, y1, x2, y2;
  bool Contient(double x, double y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};
Boite BoiteControle(ControleReglage c);
Boite BoitePartie(ControleReglage c, PartieControle p, int cran = 0);
// What lies under a point of the design (its pixels, not the screen's).
std::optional<CibleReglage> CibleSous(double x, double y);

// The texts the screen shows, in the game's language and Windows-1252: a control's label and
// its value as the settings now stand.
std::string LibelleReglage(const Jeu& jeu, ControleReglage c);
std::string ValeurReglage(const Jeu& jeu, ControleReglage c);
// The longest a label and a value may be, in characters, to hold in their places.
constexpr size_t COLONNES_LIBELLE = 38;
constexpr size_t COLONNES_VALEUR = 24;

// Draws the screen: the panel, the title, each control lit as much as its `eclats` entry (0..1).
void AfficheReglages(Jeu& jeu, const std::array<double, NB_CONTROLES_REGLAGES>& eclats);

}  // namespace vash
