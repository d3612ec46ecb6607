// What the player does in a room: read, search a safe, take a drug; and the two ends of a
// fight, a character beaten or the player dead.
#include "world/evenements_salle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/arrondi.h"
#include "base/attributs.h"
#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "sound/son.h"
#include "world/quete.h"
#include "world/salles.h"
#include "world/tirages.h"
#include "world/transition.h"

namespace vash {

namespace {

// Room events change the shared Jeu in place: attributes, inventory, room contents, message and
// sound. An event that sends the player elsewhere writes the destination into the current room's
// ascenseur, then calls AppelAscenseur; a death or a won fight launches its own transition.
// SalleCourante indexes by the player's zone, so zoneCourante is tested to be at least 1 before it
// is used.
Attribut AttributDrogue(int indice) {
  return ATTRIBUT_DROGUE[size_t(indice & 3)];
}

void Plafonne(EtatJoueur& j) {
  for (Attribut a : ATTRIBUT_DROGUE) {
    Long& v = Valeur(j, a);
    // The ceiling comes before the floor of 1, so a ceiling fallen below 1 still leaves 1: from 50
    // under 100, a dose of 140 by the bad route gives 260 under -40, then -40, then 1.
    if (v > Plafond(j, a)) v = Plafond(j, a);
    if (v <= 0) v = 1;
  }
}

// An astral drug counts only in its order and by its route; anything else kills.
void PrendAstrale(Jeu& jeu, const Drogue& d, int voie) {
  EtatJoueur& j = jeu.joueur;
  // etapeAstrale counts the astral drugs taken, from 0, and must equal the drug's own rank; taking
  // the same one twice therefore kills too.
  if (voie != d.voieMax || j.etapeAstrale != d.ordreAstral) {
    Mort(jeu);
    return;
  }
  j.etapeAstrale = Integer(j.etapeAstrale + 1);
  if (j.etapeAstrale == 4) {
    // The fourth one carries the player to the second vestibule from whatever room he stands in.
    if (j.zoneCourante >= 1) SalleCourante(jeu).ascenseur = ZONE_VESTIBULE_GARDIENS;
    AppelAscenseur(jeu);
  }
}

std::string NomTrouve(Jeu& jeu, const Objet& o) {
  switch (o.genre) {
    case GenreObjet::Drogue:
      return jeu.drogues[size_t(o.numero)].nom;
    case GenreObjet::Masque:
      return MasqueDeLEspece(jeu, o.numero);
    case GenreObjet::Clef1:
      return Traduit(jeu.langue, "Clef XI823");
    case GenreObjet::Clef2:
      return Traduit(jeu.langue, "Clef TH410");
    default:
      return {};
  }
}

}  // namespace

void LireInscription(Jeu& jeu) {
  if (jeu.joueur.zoneCourante < 1) return;
  jeu.messageCourant = SalleCourante(jeu).inscription;
  JoueSon(jeu, Int(jeu.r() * 3.999) + 70, jeu.volumeInterface, false);
}

void FouillerCoffre(Jeu& jeu) {
  if (jeu.joueur.zoneCourante < 1) return;
  EtatJoueur& j = jeu.joueur;
  Salle& s = SalleCourante(jeu);
  if (s.coffre.genre <= GenreObjet::Vide) {
    JoueSon(jeu, Int(jeu.r() * 2.999) + 90, jeu.volumeInterface, false);
    jeu.messageCourant = Traduit(jeu.langue, "Le coffre est vide");
    return;
  }
  // nbObjets rises only at the end, so a trap written in this slot is not counted and the next
  // find overwrites it.
  j.inventaire.resize(size_t(j.nbObjets) + 1);
  j.inventaire[size_t(j.nbObjets)] = s.coffre;
  if (s.coffre.genre == GenreObjet::Piege) {
    Mort(jeu);  // a trap: the safe stays armed
    return;
  }
  if (s.coffre.genre == GenreObjet::Clef1) j.clef1 = VRAI;
  if (s.coffre.genre == GenreObjet::Clef2) j.clef2 = VRAI;
  // This find must itself be a key, or a drug found later with both keys in hand would call the
  // elevator again.
  const bool deuxClefs =
      (s.coffre.genre == GenreObjet::Clef1 || s.coffre.genre == GenreObjet::Clef2) &&
      Vrai(j.clef1) && Vrai(j.clef2);
  if (deuxClefs) {
    s.ascenseur = ZONE_GROUPE_PRETRES;
    AppelAscenseur(jeu);
  }
  jeu.messageCourant = Formate(Traduit(jeu.langue, "Vous trouvez :%s"), {NomTrouve(jeu, s.coffre)});
  j.nbObjets = Integer(j.nbObjets + 1);
  s.coffre.genre = GenreObjet::Vide;
  JoueSon(jeu, Int(jeu.r() * 4.999) + 80, jeu.volumeInterface, false);
}

void PrendreDrogue(Jeu& jeu, int numero, int voie) {
  if (numero < 0 || size_t(numero) >= NB_DROGUES) return;
  JoueSon(jeu, Int(jeu.r() * 3.999) + 100, jeu.volumeInterface, false);
  const Drogue& d = jeu.drogues[size_t(numero)];
  if (Vrai(d.astrale)) {
    PrendAstrale(jeu, d, voie);
    return;
  }
  EtatJoueur& j = jeu.joueur;
  Long& valeur = Valeur(j, AttributDrogue(d.attribut));
  Long& plafond = Plafond(j, AttributDrogue(d.attribut));
  // With value 50, ceiling 100 and dose 10, the good route gives 60 and 95, the bad one 65 and 90,
  // and the last one adds 10 to the ceiling of attributMax.
  if (voie == d.voieBonne) {
    valeur += d.dose;
    plafond = Arrondi(plafond - d.dose / 2.0);
  } else if (voie == d.voieMauvaise) {
    valeur = Arrondi(valeur + 1.5 * d.dose);
    plafond -= d.dose;
  } else if (voie == d.voieNeutre) {
    // taken this way it does nothing
  } else if (voie == d.voieMax) {
    Plafond(j, AttributDrogue(d.attributMax)) += d.dose;
  }
  Plafonne(j);
}

std::optional<Integer> MasquePorte(const Jeu& jeu) {
  std::optional<Integer> masque;
  const EtatJoueur& j = jeu.joueur;
  // The last worn entry wins; with none worn the result stays empty.
  for (size_t k = 0; k < j.NbObjetsValides(); ++k)
    if (Vrai(j.inventaire[k].porte)) masque = j.inventaire[k].numero;
  return masque;
}

void PersonnageVaincu(Jeu& jeu) {
  if (jeu.joueur.zoneCourante >= 1) {
    Salle& s = SalleCourante(jeu);
    s.espece = -1;
    // Aller lets nobody out of a room that holds a character, so this is what opens the way again.
    s.contenu = Contenu::Rien;
  }
  jeu.tempsCoup = 1;
  AjouteFlash(jeu, 1, 1, 1);
  LanceTransition(jeu, TypeTransition::RetourExploration);
  JoueSon(jeu, Int(jeu.r() * 3.999) + 30, jeu.volumeMonde, false);
}

// The callers above return right after this, so that they launch no other transition over the
// death.
void Mort(Jeu& jeu) {
  LanceTransition(jeu, TypeTransition::Mort);
  AjouteFlash(jeu, 3, 0, 0);
  JoueSon(jeu, 50, jeu.volumeMonde, false);
}

}  // namespace vash
