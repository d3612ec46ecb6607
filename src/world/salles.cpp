// Arriving in a zone, entering a room, walking between rooms and the elevator.
#include "world/salles.h"

#include <string>

#include "base/attributs.h"
#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "base/personnages.h"
#include "characters/confrontation.h"
#include "characters/dialogue.h"
#include "characters/flamme.h"
#include "characters/personnages.h"
#include "graphics/textures.h"
#include "graphics/trouve_image.h"
#include "sound/son.h"
#include "world/tirages.h"
#include "world/transition.h"

namespace vash {

namespace {

// A picture of the data folder given without extension; nullptr when it is missing. The rooms'
// pictures are only drawn: the device's copy is enough.
TextureP ChargeImage(Jeu& jeu, const std::string& base, Chargement c = {}) {
  const std::string chemin = TrouveImage(jeu, jeu.dossierDonnees + "/" + base);
  if (chemin.empty()) return nullptr;
  return ChargeTexture(jeu, chemin, c);
}

TextureP ChargeImageCleNoire(Jeu& jeu, const std::string& base) {
  return ChargeImage(jeu, base, {.cleNoire = true});
}

// The zone's guide greets the player instead of showing a room.
void AccueilGuide(Jeu& jeu) {
  const Zone& zone = jeu.zones[size_t(jeu.joueur.zoneCourante)];
  jeu.personnageCourant.cree({.repertoire = "m" + std::to_string(zone.guide),
                              .repertoireVOIX = "L" + std::to_string(jeu.joueur.zoneCourante),
                              .nom = "peu importe"});
  Charger(jeu);
  DIAL_Interroger(jeu);
  jeu.modeJeu = Mode::Face;
  jeu.sousMode = SousMode::Conversation;
  ChargerPanorama(jeu, zone.guide == 7 ? 30 : 2);
}

void ArriveeCommune(Jeu& jeu) {
  if (!Vrai(jeu.zones[size_t(jeu.joueur.zoneCourante)].accueil)) {
    jeu.modeJeu = Mode::Exploration;
    EntrerSalle(jeu);
  } else {
    AccueilGuide(jeu);
  }
}

// The creature of the room attacks as soon as the player comes in.
void PersonnageAttaque(Jeu& jeu, int s) {
  JoueSon(jeu, Int(jeu.r() * 6.999) + 40, jeu.volumeMonde, false);
  const Espece& e = jeu.especes[size_t(s)];
  // 6 in each defence, 4 where the species is weak, 8 where strong.
  const auto defense = [&](Attribut a) {
    return a == ATTRIBUT_ESPECE[size_t(e.force & 3)]       ? 8.0
           : a == ATTRIBUT_ESPECE[size_t(e.faiblesse & 3)] ? 4.0
                                                           : 6.0;
  };
  const double n = e.niveau;
  jeu.personnageCourant.cree({.repertoire = "e" + std::to_string(s),
                              .repertoireVOIX = "M" + std::to_string(s + 1),
                              .nom = "peu importe",
                              .defense_moral = defense(Attribut::Moral),
                              .defense_intellect = defense(Attribut::Intellect),
                              .defense_confiance = defense(Attribut::Confiance),
                              .defense_courage = defense(Attribut::Courage),
                              .ataque_moral = n,
                              .ataque_intellect = n,
                              .ataque_confiance = n,
                              .ataque_courage = n});
  Charger(jeu);
  InitFlame(jeu);
  PrepareAtaque(jeu);
  jeu.modeJeu = Mode::Face;
  AjouteFlash(jeu, 0.5, 0.05, 0.05);
  // Fidèle : the two blanks after the species' name are the game's own.
  // TRANSLATORS: the species' name (its names read "the enraged Zombie": no article).
  jeu.messageCourant = Formate(Traduit(jeu.langue, "%s  vous agresse"), {e.nom});
}

// One step in a direction, when the room lets the player out that way.
void Aller(Jeu& jeu, Integer Salle::*passage, int dx, int dy) {
  // A pending transition (a death, an elevator, a load) must not be replaced by a walk.
  if (Vrai(jeu.transition.transitionAction)) return;
  if (jeu.modeJeu != Mode::Exploration || jeu.joueur.zoneCourante < 1) return;
  const Salle& s = SalleCourante(jeu);
  if (s.contenu == Contenu::Personnage) return;  // an unbeaten character bars the way
  if (!Vrai(s.*passage)) return;
  jeu.joueur.salleX = Integer(jeu.joueur.salleX + dx);
  jeu.joueur.salleY = Integer(jeu.joueur.salleY + dy);
  LanceTransition(jeu, TypeTransition::Salle);
}

}  // namespace

Salle& SalleCourante(Jeu& jeu) {
  return jeu.zones[size_t(jeu.joueur.zoneCourante)].salle(jeu.joueur.salleX, jeu.joueur.salleY);
}

void PrendreAscenseur(Jeu& jeu) {
  EtatJoueur& j = jeu.joueur;
  if (j.zoneCourante < 1) {
    j.zoneCourante = 1;
  } else {
    Salle& s = SalleCourante(jeu);
    if (s.destinationForcee > 0) s.ascenseur = s.destinationForcee;
    // With no destination at all the player stays in the zone.
    if (s.ascenseur >= 1 && s.ascenseur <= NB_ZONES) j.zoneCourante = s.ascenseur;
  }
  ArriveeCommune(jeu);
}

void EntrerZone(Jeu& jeu) {
  if (jeu.joueur.zoneCourante == 0) jeu.joueur.zoneCourante = 1;
  ArriveeCommune(jeu);
}

void ChargerPanorama(Jeu& jeu, int n) {
  std::string chiffres = std::to_string(n);
  if (chiffres.size() < 2) chiffres = "0" + chiffres;
  jeu.textures[TEXTURE_PANORAMA_GAUCHE] = nullptr;
  jeu.textures[TEXTURE_PANORAMA_GAUCHE] = ChargeImage(jeu, "room2/apano" + chiffres);
  jeu.textures[TEXTURE_PANORAMA_DROIT] = nullptr;
  jeu.textures[TEXTURE_PANORAMA_DROIT] = ChargeImage(jeu, "room2/bpano" + chiffres);
}

void EntrerSalle(Jeu& jeu) {
  if (jeu.joueur.zoneCourante < 1) return;
  jeu.joueur.salleChargeeX = jeu.joueur.salleX;
  jeu.joueur.salleChargeeY = jeu.joueur.salleY;
  const Salle& s = SalleCourante(jeu);
  ChargerPanorama(jeu, s.panorama);
  if (s.contenu == Contenu::Inscription) {
    jeu.textureSalle = ChargeImageCleNoire(jeu, "affi/cav" + std::to_string(s.imageInscription));
  } else if (s.contenu == Contenu::Coffre) {
    jeu.textureSalle = ChargeImageCleNoire(jeu, "coffres/coffre" + std::to_string(s.imageCoffre));
  } else if (s.contenu == Contenu::Personnage && s.espece >= 0 && size_t(s.espece) < NB_ESPECES) {
    PersonnageAttaque(jeu, s.espece);
  }
}

void AllerNord(Jeu& jeu) {
  Aller(jeu, &Salle::passageNord, 0, -1);
}
void AllerEst(Jeu& jeu) {
  Aller(jeu, &Salle::passageEst, 1, 0);
}
void AllerOuest(Jeu& jeu) {
  Aller(jeu, &Salle::passageOuest, -1, 0);
}
void AllerSud(Jeu& jeu) {
  Aller(jeu, &Salle::passageSud, 0, 1);
}

bool SalleAAscenseur(Jeu& jeu) {
  if (jeu.joueur.zoneCourante < 1) return false;
  return SalleCourante(jeu).ascenseur > 0;
}

void AppelAscenseur(Jeu& jeu) {
  LanceTransition(jeu, TypeTransition::Ascenseur);
  JoueSon(jeu, 51, jeu.volumeInterface, false);
}

}  // namespace vash
