// A new game: the player's start, the species, the hundred generated zones and the quest
// layout, then the ride into zone 1.
#include "world/nouvelle_partie.h"

#include <array>
#include <cmath>

#include "base/arrondi.h"
#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "menus/construit_actions.h"
#include "world/generation_zone.h"
#include "world/quete.h"
#include "world/sauvegarde.h"
#include "world/sauvegarde_fichier.h"
#include "world/texte_jeu.h"
#include "world/tirages.h"
#include "world/transition.h"

namespace vash {

namespace {

// Builds a new world inside one Jeu, then sends the player into it. Drugs and species are drawn
// first, because the generated inscriptions quote their names, routes and strengths; the zones
// follow, and the quest is laid over them last. The steps share the game's random draws, so
// changing their order changes the world a seed gives.
void ReinitialiseJoueur(EtatJoueur& j) {
  j.moral = j.courage = j.intellect = j.confiance = 50;
  j.moralMax = j.courageMax = j.intellectMax = j.confianceMax = 100;
  j.etapeAstrale = 0;
  j.clef1 = j.clef2 = FAUX;
  j.pretresVaincus = 0;
  j.compteurFinDialogue = 0;
  j.zoneCourante = 0;
  j.salleX = j.salleY = 1;
  // nbObjets must agree with this single mask: FouillerCoffre writes the next find at that index.
  j.inventaire.assign(1, MASQUE_DE_DEPART);
  j.nbObjets = 1;
}

template <typename Champ>
bool DejaPris(const Jeu& jeu, int i, const std::string& texte, Champ champ) {
  // Only the entries before i count, so names left in later slots by an earlier game do not block
  // a draw.
  for (int k = 0; k < i; ++k)
    if (jeu.especes[size_t(k)].*champ == texte) return true;
  return false;
}

void GenereEspeces(Jeu& jeu) {
  constexpr std::array<double, 15> facteurs = {0.5, 0.7, 1, 1.5, 2, 2.5, 3, 3.5,
                                               4,   4.5, 5, 5.5, 6, 6.5, 15};
  for (int i = 0; i < int(NB_ESPECES); ++i) {
    Espece& e = jeu.especes[size_t(i)];
    // Computed in decimal tenths: 5 × 0.7 in binary is just under 3.5 and would round to 3.
    const Long dixiemes = Arrondi(double(jeu.niveauBase) * facteurs[size_t(i)] * 10);
    e.niveau = Integer(Arrondi(dixiemes / 10.0));
    e.faiblesse = Integer(Int(jeu.r() * 3.9999));
    // PersonnageAttaque tests the strength first, so a weakness equal to it would never lower a
    // defence.
    do {
      e.force = Integer(Int(jeu.r() * 3.9999));
    } while (e.force == e.faiblesse);
    if (i == ESPECE_ENTITE) {
      e.nom = Traduit(jeu.langue, "ENTITE SUPREME DE LA DECADENCE HUMAINE");
      e.masque = Traduit(jeu.langue, "Masque de pretre noir");
    } else if (i == ESPECE_PRETRE_NOIR) {
      e.nom = Traduit(jeu.langue, "PRETRE NOIR RENEGAT");
    } else {
      do {
        e.nom = NomEspece(*jeu.alea, jeu.langue);
      } while (DejaPris(jeu, i, e.nom, &Espece::nom));
      do {
        e.masque = NomMasque(*jeu.alea, jeu.langue);
      } while (DejaPris(jeu, i, e.masque, &Espece::masque));
    }
  }
}

}  // namespace

void GenereMonde(Jeu& jeu) {
  jeu.modeJeu = Mode::Exploration;
  jeu.sousMode = SousMode::Salle;
  GenereDrogues(jeu);
  ReinitialiseJoueur(jeu.joueur);
  jeu.niveauBase = 5.0f;
  GenereEspeces(jeu);
  for (int z = 1; z <= NB_ZONES_GENEREES; ++z) jeu.zones[size_t(z)] = Zone{};
  // The mask safes go in after the zones are cleared, which would erase them, and before
  // GenereZone, which leaves filled rooms as they are.
  PoseCoffresMasques(jeu);
  for (int z = 1; z <= NB_ZONES_GENEREES; ++z) GenereZone(jeu, z);
  ParametreZones(jeu);
  PoseAscenseurs(jeu);
  PoseIndices(jeu);
}

void NouvellePartie(Jeu& jeu) {
  GenereMonde(jeu);
  // From zone 0 PrendreAscenseur goes straight to zone 1 without reading a room.
  jeu.joueur.zoneCourante = 0;
  jeu.joueur.salleX = jeu.joueur.salleY = 1;
  ConstruitActions(jeu);
  LanceTransition(jeu, TypeTransition::Ascenseur);
  PremierDemarrage(jeu);
}

}  // namespace vash
