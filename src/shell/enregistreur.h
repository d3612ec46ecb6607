// The recorder of a played session: what the player does, written as control-mode commands,
// so that `vashmire --control --seed N < FILE` plays the same session again. A bug report
// carries the file; a maintainer replays it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "base/plateforme.h"
#include "shell/touches.h"

namespace vash {

struct Jeu;

// What the head of a recording tells: enough to replay it on the same game and data.
struct EnteteEnregistrement {
  std::string version;
  uint64_t graine = 0;
  std::string dossierDonnees;
  std::string identiteDonnees;  // which data the session was played with
  bool fenetre = false;         // the session ran in a 1024 x 768 window
  std::string langue = "fr";    // the texts' and voices' language
};

class Enregistreur {
 public:
  // `source` is the real clock; the game reads `Horloge()` instead while recording.
  Enregistreur(std::ostream& sortie, Horloge& source);

  void Entete(const EnteteEnregistrement& e);
  // The game's clock while recording: it moves only when a frame begins, so that every reading
  // the frame makes is the one a replay's `step` gives.
  Horloge& HorlogeJeu() { return horloge_; }
  // A frame begins: the clock moves to now and the frame is written with its duration.
  void Image();

  void Souris(double x, double y);
  void Clic();
  void Focus(bool gagne);
  void Appuie(Touche t);
  // A controller's button or stick, a finger, by SDL's names ("a", "leftx"; "down", "move").
  void Bouton(const char* nom);
  void Axe(const char* nom, double valeur);
  void Doigt(const char* quoi, double x, double y);
  void DoigtLeve();
  // The player closes the window: the state reached is written, then the end.
  void Ferme(Jeu& jeu);

 private:
  class HorlogeFigee : public Horloge {
   public:
    uint64_t Millisecondes() override { return ms; }
    uint64_t ms = 0;
  };

  void Ligne(const std::string& texte);

  std::ostream& sortie_;
  Horloge& source_;
  uint64_t depart_;
  HorlogeFigee horloge_;
};

}  // namespace vash
