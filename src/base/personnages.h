// The one character the player faces: a hostile creature or a speaking guide.
#pragma once

#include <string>

#include "base/types.h"

namespace vash {

struct Jeu;

// Personnages::etat, the strike cycle of a hostile creature.
namespace Cycle {
enum : Integer {
  Repos = 0,
  Attente = 1,  // it waits before its wind-up
  Elan = 2,     // the wind-up: the blow comes when the timer runs out
  Apres = 3,    // the blow has landed; the attacks come back when the timer runs out
};
}  // namespace Cycle

// Who a new character is: its pictures' and voice's folders, its defences and its strikes.
struct Profil {
  std::string repertoire;
  std::string repertoireVOIX;
  std::string nom = "peu importe";
  double defense_moral = 0, defense_intellect = 0, defense_confiance = 0, defense_courage = 0;
  double ataque_moral = 0, ataque_intellect = 0, ataque_confiance = 0, ataque_courage = 0;
  Integer raisonDetreConvaincu = 0, argumentDetreConvaincu = 0, argument2DetreConvaincu = 0;
};

class Personnages {
 public:
  // Starts a new character; loads nothing.
  void cree(const Profil& profil);
  void Charger(Jeu& jeu);

  // The player's four attacks.
  void ataque_intellect(Jeu& jeu);
  void ataque_moral(Jeu& jeu);
  void ataque_confiance(Jeu& jeu);
  void ataque_courage(Jeu& jeu);
  void PrepareAtaque(Jeu& jeu);

  // One frame of the character screen: strike cycle, animation, drawing.
  void AfficherDIAL(Jeu& jeu);
  // The first step of AfficherDIAL: the strike cycle.
  void PasCycleAttaque(Jeu& jeu);
  // The animation step of AfficherDIAL (pictures, expressions).
  void AnimeImage(Jeu& jeu);

  const std::string& GetNom() const { return nom; }
  bool IsVasal() const { return vassal; }
  void DIAL_Parler(Jeu& jeu);
  void DIAL_Interroger(Jeu& jeu);
  void DIAL_Bonjour(Jeu& jeu);
  void DIAL_Solliciter(Jeu& jeu);
  bool OnPeutMeParler() const { return peutParler; }
  void ILATAQUE() {}

  void AfficheMasque(Jeu& jeu);
  void InitFlame(Jeu& jeu);
  bool EffetFlame(Jeu& jeu);

  Integer etapePretre = 0;
  bool peutParler = false;
  Single phaseFlamme = 0;
  bool anime = false;
  double minuterie = 0;
  Integer etat = 0;
  Integer typeAttaque = 0;
  Single zoom = 0;
  std::string derniereVoix;
  Long numeroReplique = 0;
  Integer numeroImage = 0;
  Integer expression = 0;
  double tempsImage = 0;
  double dureeVoix = 0;
  double tempsClignement = 0;
  std::string repertoire;
  std::string repertoireVOIX;
  Long raisonDetreConvaincu = 0;
  Long argumentDetreConvaincu = 0;
  Long argument2DetreConvaincu = 0;
  std::string nom;
  double defense_moral = 0, defense_intellect = 0, defense_confiance = 0, defense_courage = 0;
  // The strike values; the trailing _ keeps them apart from the attack methods of the same name.
  double ataque_moral_ = 0, ataque_intellect_ = 0, ataque_confiance_ = 0, ataque_courage_ = 0;
  bool vassal = false;
  bool agressif = false;
  // Frames of an animated character drawn as trails, and their blend (set by the animation).
  Integer p1 = 0, p2 = 0;
  double f = 0;

 private:
  void DIAL_Dire(Jeu& jeu, const std::string& prefixe);
};

}  // namespace vash
