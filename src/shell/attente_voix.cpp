#include "shell/attente_voix.h"

#include "base/codes.h"
#include "base/jeu.h"
#include "shell/evenements.h"
#include "sound/son.h"

namespace vash {

SortVoix DecideVoixAttendue(const Jeu& jeu, const std::string& fichier, bool arrivee) {
  // A line is of the last category the character spoke; a new character starts with none.
  const std::string& categorie = jeu.personnageCourant.derniereVoix;
  const bool parle = jeu.modeJeu == Mode::Face && !categorie.empty() &&
                     fichier.compare(0, categorie.size(), categorie) == 0;
  if (!parle) return SortVoix::Oublie;
  if (JeuTenu(jeu) || jeu.ecranReglages.ouvert) return SortVoix::Attend;
  return arrivee ? SortVoix::Joue : SortVoix::Attend;
}

void SuitVoixAttendue(const Jeu& jeu, VoixAttendues& voix) {
  const std::string fichier = voix.VoixEnAttente();
  if (fichier.empty()) return;
  switch (DecideVoixAttendue(jeu, fichier, VoixArrivee(fichier))) {
    case SortVoix::Attend:
      break;
    case SortVoix::Joue:
      voix.JoueVoixEnAttente(CentibelsSon(jeu.volumeVoix));  // the volume of now, not of then
      break;
    case SortVoix::Oublie:
      voix.OublieVoixEnAttente();
      break;
  }
}

}  // namespace vash
