// The fight with words: the player's four attacks and the creature's strike cycle.
#include "characters/confrontation.h"

#include <cmath>
#include <cstdio>

#include "base/arrondi.h"
#include "base/attributs.h"
#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "base/personnages.h"
#include "menus/construit_actions.h"
#include "sound/son.h"
#include "world/evenements_salle.h"
#include "world/quete.h"
#include "world/salles.h"

namespace vash {

namespace {

void Son(Jeu& jeu, int numero) {
  JoueSon(jeu, numero, jeu.volumeMonde, false);
}

// Whole values are written without decimals; the rare fraction keeps its digits.
std::string EcritValeur(double v) {
  char tampon[32];
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(tampon, sizeof tampon, "%.0f", v);
  else
    std::snprintf(tampon, sizeof tampon, "%g", v);
  return tampon;
}

// The creature gets ready to answer two seconds after the player's attack.
void PrepareRiposte(Jeu& jeu, Personnages& p) {
  AjouteFlash(jeu, 0.7, 0.7, 0.7);
  p.minuterie = 2.0;
  p.etat = Cycle::Attente;
  jeu.sousMode = SousMode::Frappe;
  ConstruitActions(jeu);
}

// A black priest falls only to Courage, then Confiance, then Moral, with nothing in between.
void RegleDuPretre(Jeu& jeu, Personnages& p, Attribut a) {
  switch (a) {
    case Attribut::Courage:
      p.etapePretre = p.etapePretre == 0 ? 1 : 0;
      break;
    case Attribut::Confiance:
      p.etapePretre = p.etapePretre == 1 ? 2 : 0;
      break;
    case Attribut::Intellect:
      p.etapePretre = 0;
      break;
    case Attribut::Moral:
      p.etapePretre = p.etapePretre == 2 ? 3 : 0;
      break;
  }
  if (p.etapePretre != 3) {
    PrepareRiposte(jeu, p);
    return;
  }
  PersonnageVaincu(jeu);
  jeu.joueur.pretresVaincus = Integer(jeu.joueur.pretresVaincus + 1);
  if (jeu.joueur.pretresVaincus == 3) {
    SalleCourante(jeu).ascenseur = ZONE_FINALE;
    AppelAscenseur(jeu);
  }
}

double& Defense(Personnages& p, Attribut a) {
  switch (a) {
    case Attribut::Moral:
      return p.defense_moral;
    case Attribut::Intellect:
      return p.defense_intellect;
    case Attribut::Courage:
      return p.defense_courage;
    default:
      return p.defense_confiance;
  }
}

void Attaque(Jeu& jeu, Personnages& p, Attribut a) {
  p.numeroImage = 2;
  p.tempsImage = 10.0;
  Son(jeu, 60 + int(std::floor(jeu.r() * 4.9999)));
  const Integer espece = SalleCourante(jeu).espece;
  if (espece == ESPECE_PRETRE_NOIR) {
    RegleDuPretre(jeu, p, a);
    return;
  }
  // No worn mask counts as mask 0.
  const double degats = MasquePorte(jeu).value_or(0) == espece ? 2 : 1;
  double& defense = Defense(p, a);
  defense -= degats;
  if (defense <= 0) {
    PersonnageVaincu(jeu);
    return;
  }
  PrepareRiposte(jeu, p);
}

struct Cible {
  double Personnages::*force;
  Attribut attribut;
  const char* modele;  // the species, then the points lost
  int son;
};

// Indexed by typeAttaque, in the species' order of the attributes.
// Fidèle : the two blanks after the species and "dIntellect" are the game's own writing.
constexpr Cible CIBLES[4] = {
    // TRANSLATORS: the creature's species, then the points its blow takes (these four).
    {&Personnages::ataque_moral, ATTRIBUT_ESPECE[0], N_("%s  vous fait perdre %s points de Moral"),
     21},
    {&Personnages::ataque_intellect, ATTRIBUT_ESPECE[1],
     N_("%s  vous fait perdre %s points dIntellect"), 20},
    {&Personnages::ataque_courage, ATTRIBUT_ESPECE[2],
     N_("%s  vous fait perdre %s points de Courage"), 22},
    {&Personnages::ataque_confiance, ATTRIBUT_ESPECE[3],
     N_("%s  vous fait perdre %s points de Confiance"), 23},
};

const Cible& CibleDe(const Personnages& p) {
  return CIBLES[size_t(p.typeAttaque) & 3];
}

void PrisDElan(Jeu& jeu, Personnages& p) {
  // Fidèle : `* 3.999` (and `* 3.9999` elsewhere) draws 0..3 with the last a hair less likely;
  // a seed replays the same game only with these exact draws.
  p.typeAttaque = Integer(std::floor(jeu.r() * 3.999));
  p.tempsImage = 1.5;
  p.numeroImage = 1;
  Son(jeu, CibleDe(p).son);
  p.minuterie = 1.0;
  p.etat = Cycle::Elan;
}

bool JoueurAbattu(const EtatJoueur& j) {
  return j.moral <= 0 || j.intellect <= 0 || j.courage <= 0 || j.confiance <= 0;
}

void Coup(Jeu& jeu, Personnages& p) {
  p.zoom = 0;
  const Integer espece = SalleCourante(jeu).espece;
  if (jeu.joueur.zoneCourante == ZONE_ENLEVEMENT && espece == ESPECE_PRETRE_NOIR) {
    // This priest carries the player away instead of hurting.
    AjouteFlash(jeu, 1, 0, 0);
    Son(jeu, 11);
    p.minuterie = 10.0;
    p.etat = Cycle::Apres;
    AppelAscenseur(jeu);
    return;
  }
  const Cible& c = CibleDe(p);
  const double v = p.*c.force;
  jeu.messageCourant =
      Formate(Traduit(jeu.langue, c.modele), {NomDeLEspece(jeu, espece), EcritValeur(v)});
  Long& attribut = Valeur(jeu.joueur, c.attribut);
  attribut = Arrondi(double(attribut) - v);
  if (JoueurAbattu(jeu.joueur)) {
    p.minuterie = 100.0;
    p.etat = Cycle::Apres;
    Mort(jeu);
    Son(jeu, 11);
    return;
  }
  AjouteFlash(jeu, 0.7, 0, 0);
  p.minuterie = 1.0;
  p.etat = Cycle::Apres;
  Son(jeu, 11);
}

}  // namespace

void ataque_intellect(Jeu& jeu) {
  Attaque(jeu, jeu.personnageCourant, Attribut::Intellect);
}
void ataque_moral(Jeu& jeu) {
  Attaque(jeu, jeu.personnageCourant, Attribut::Moral);
}
void ataque_confiance(Jeu& jeu) {
  Attaque(jeu, jeu.personnageCourant, Attribut::Confiance);
}
void ataque_courage(Jeu& jeu) {
  Attaque(jeu, jeu.personnageCourant, Attribut::Courage);
}

void PrepareAtaque(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  p.minuterie = 1.0;
  p.agressif = true;
  p.numeroImage = 0;
  p.etat = Cycle::Attente;
  jeu.sousMode = SousMode::Frappe;
  ConstruitActions(jeu);
}

void PasCycleAttaque(Jeu& jeu) {
  Personnages& p = jeu.personnageCourant;
  if (!(p.minuterie > 0)) return;
  p.minuterie -= jeu.deltaTemps;
  // A countdown that lands exactly on 0 has run out too, or the fight would stall.
  if (p.minuterie > 0) return;
  switch (p.etat) {
    case Cycle::Attente:
      PrisDElan(jeu, p);
      break;
    case Cycle::Elan:
      Coup(jeu, p);
      break;
    case Cycle::Apres:
      jeu.sousMode = SousMode::Combat;
      ConstruitActions(jeu);
      break;
    default:
      break;
  }
}

}  // namespace vash
