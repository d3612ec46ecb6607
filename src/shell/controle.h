// The control mode: the game driven line by line from standard input, each command answered
// by one line of JSON. Time advances only when told.
#pragma once

#include <iosfwd>
#include <string>

#include "base/plateforme.h"

namespace vash {

struct Jeu;

// Takes the place of the game window: its events are the commands read from `entree`.
class ModeControle : public Fenetre {
 public:
  ModeControle(Jeu& jeu, HorlogeManuelle& horloge, std::istream& entree, std::ostream& sortie,
               Fenetre* reelle);
  // Reads and runs commands until the end of input, `quit` or the end of the game.
  void Boucle();
  // Runs one command and returns its answer (one line of JSON, without the newline); a line
  // that starts with # is a comment, left unanswered.
  std::string Execute(const std::string& ligne);

  void TraiteEvenements(Jeu& jeu) override;
  void AttendEvenement(Jeu& jeu) override;
  void MessageErreur(const std::string& texte) override;
  void Montre(bool visible) override;

  bool Termine() const { return termine_; }

 private:
  // The commands, one table (controle.cpp).
  struct Commande;
  static const Commande COMMANDES[];

  bool LitEtExecute();
  std::string Pas(long n, double dt);

  Jeu& jeu_;
  HorlogeManuelle& horloge_;
  std::istream& entree_;
  std::ostream& sortie_;
  Fenetre* reelle_;
  bool termine_ = false;
  bool dansImage_ = false;  // commands read while a frame runs cannot run frames
};

}  // namespace vash
