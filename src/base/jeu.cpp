/*
 * Builds a game that can run with nothing plugged in: the constructor makes a default for each
 * seam, then aims the raw pointers at them.
 */
#include "base/jeu.h"

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"

namespace vash {

Jeu::Jeu()
    : horlogeManuelle(std::make_unique<HorlogeManuelle>()),
      aleaStd(std::make_unique<AleatoireStd>(1)),
      affichageDefaut(std::make_unique<AffichageEnregistreur>()),
      audioDefaut(std::make_unique<AudioEnregistreur>()),
      musiqueDefaut(std::make_unique<MusiqueEnregistreuse>()),
      fenetreNulle(std::make_unique<FenetreNulle>()) {
  // These pointers own nothing: a replacement must outlive its use by the game.
  horloge = horlogeManuelle.get();
  alea = aleaStd.get();
  affichage = affichageDefaut.get();
  audio = audioDefaut.get();
  musique = musiqueDefaut.get();
  fenetre = fenetreNulle.get();
}

Jeu::~Jeu() = default;

}  // namespace vash
