// Every action of the lists: its id, its text and what a click on its line does. Three lines
// are built elsewhere with other texts (construit_actions.cpp): the save slots' titles, their
// "Retour", and the closing's "Quiter le jeu".
#include "menus/catalogue_actions.h"

#include <algorithm>
#include <limits>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "characters/confrontation.h"
#include "characters/dialogue.h"
#include "menus/actions.h"
#include "menus/construit_actions.h"
#include "world/evenements_salle.h"
#include "world/quete.h"
#include "world/salles.h"
#include "world/sauvegarde.h"
#include "world/transition.h"

namespace vash {

namespace {

// The sub-mode has to be set first, because ConstruitActions reads it to choose the entries. The
// rebuild empties the list and returns the scroll to the first line.
void Sousmode(Jeu& jeu, Long sousMode) {
  jeu.sousMode = sousMode;
  ConstruitActions(jeu);
}

// Slots count from 1, so slot 3 gives "save3.dat".
std::string Emplacement(Long slot) {
  return "save" + std::to_string(slot) + ".dat";
}

// The zone where the talk ended decides what follows: an elevator call, the closing mode or a
// plain return to the room. The zone's accueil flag is cleared in every case.
void TermineConversation(Jeu& jeu) {
  EtatJoueur& j = jeu.joueur;
  const int zone = j.zoneCourante;
  jeu.zones[size_t(zone)].accueil = FAUX;
  if (std::find(ZONES_GARDIENS.begin(), ZONES_GARDIENS.end(), zone) != ZONES_GARDIENS.end()) {
    j.compteurFinDialogue = Integer(j.compteurFinDialogue + 1);
    // Tested for equality, so only the step from 2 to 3 calls the elevator; later talks ended in
    // these zones go back to the room.
    if (j.compteurFinDialogue == 3) {
      // Written into the current room before the call and left there afterwards.
      SalleCourante(jeu).ascenseur = ZONE_GROUPE_CLEFS;
      AppelAscenseur(jeu);
    } else {
      LanceTransition(jeu, TypeTransition::RetourSalle);
    }
  } else if (zone == ZONE_FINALE) {
    jeu.modeJeu = Mode::Fin;
  } else if (zone == ZONE_VESTIBULE_ASTRAL || zone == ZONE_VESTIBULE_GARDIENS) {
    // Every room of a vestibule leads elsewhere: the elevator goes there at once.
    AppelAscenseur(jeu);
  } else {
    LanceTransition(jeu, TypeTransition::RetourSalle);
  }
}

// Only the message changes: the sub-mode, the list and its scroll stay as they are.
void Clefs(Jeu& jeu) {
  const int n = (Vrai(jeu.joueur.clef1) ? 1 : 0) + (Vrai(jeu.joueur.clef2) ? 1 : 0);
  jeu.messageCourant = Traduit(jeu.langue, n == 2   ? N_("Vous avez les deux clefs")
                                           : n == 1 ? N_("Vous avez une des deux clefs")
                                                    : N_("Vous n'avez aucune clef pour le moment"));
}

// The route is the id's offset from VoieOrale: 405 gives 0 and 408 gives 3. The drug is the one
// whose index ChoisitObjet stored on an earlier click, so that index is checked again here.
void PrendVoie(Jeu& jeu, Long id) {
  const int voie = int(id - IdAction::VoieOrale);
  const Long i = jeu.objetChoisi;
  if (const Objet* o = jeu.joueur.ObjetValide(i)) {
    // The drug's number is read through o before the removal; o must not be used once the
    // inventory has changed.
    PrendreDrogue(jeu, o->numero, voie);
    RetireObjet(jeu, int(i));
  }
  // Reached even when the index is no longer valid: the player goes back to the room's list with
  // nothing taken.
  Sousmode(jeu, SousMode::Salle);
  AjouteFlash(jeu, 0.2, 0.2, 0.2);
}

// Unsets porte on the whole inventory before setting it on one object, so at most one mask is
// worn. The index must be valid already; ChoisitObjet checks it.
void MetMasque(Jeu& jeu, size_t i) {
  auto& inv = jeu.joueur.inventaire;
  for (Objet& o : inv) o.porte = FAUX;
  inv[i].porte = VRAI;
  const Integer n = inv[i].numero;
  // Fidèle : "metez" is the game's own spelling, which players know.
  jeu.messageCourant =
      Formate(Traduit(jeu.langue, "Vous metez sur votre visage %s"), {MasqueDeLEspece(jeu, n)});
  AjouteFlash(jeu, 0.2, 0.2, 0.2);
  Sousmode(jeu, SousMode::Salle);
}

// Here i is an inventory index: id 30002 arrives as 2. A mask is put on at once, while a drug
// waits for its route to be clicked. An invalid index or another kind of object does nothing.
void ChoisitObjet(Jeu& jeu, Long i) {
  const Objet* o = jeu.joueur.ObjetValide(i);
  if (!o) return;
  switch (o->genre) {
    case GenreObjet::Drogue:
      // The index is kept rather than the pointer, for PrendVoie to look up on a later click.
      jeu.objetChoisi = i;
      Sousmode(jeu, SousMode::Voies);
      break;
    case GenreObjet::Masque:
      MetMasque(jeu, size_t(i));
      break;
    default:
      break;
  }
}

// An action, or a run of ids that share a handler (the slots, the inventory): `dernier` is the
// run's last id, and such lines get their text where the list is built.
struct Action {
  Long id;
  const char* texte;
  // Receives the clicked id, so that a handler shared by a run can work out its offset. As a plain
  // function pointer, it accepts only lambdas without captures.
  void (*execute)(Jeu&, Long id);
  // Left at 0 for a single action: no positive id then passes the range test in Trouve.
  Long dernier = 0;
};

// Trouve takes the first entry that matches, so the runs must not overlap. The Objet run has no
// upper end: a new action needs an id below 30000, or a place before that entry.
const Action ACTIONS[] = {
    {IdAction::TerminerConversation, N_("Terminer la conversation"),
     [](Jeu& jeu, Long) { TermineConversation(jeu); }},
    {IdAction::ParlerEncore, N_("Parle moi encore"), [](Jeu& jeu, Long) { DIAL_Interroger(jeu); }},
    {IdAction::Sauvegarder, N_("Sauvegarder la partie"),
     [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Sauvegarde); }},
    // Fidèle : "Quiter" and "ascensseur" are the game's own spellings, which players know.
    {IdAction::Quitter, N_("Quiter le jeu"),
     [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::ConfirmeQuitter); }},
    {IdAction::QuitterOui, N_("Oui"),
     [](Jeu& jeu, Long) { LanceTransition(jeu, TypeTransition::Quitter); }},
    {IdAction::Non, N_("Non"), [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Salle); }},
    {IdAction::Charger, N_("Charger une partie"),
     [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Chargement); }},
    {IdAction::Ascenseur, N_("Prendre ascensseur"), [](Jeu& jeu, Long) { AppelAscenseur(jeu); }},
    {IdAction::Lire, N_("Lire l'inscription"), [](Jeu& jeu, Long) { LireInscription(jeu); }},
    {IdAction::Fouiller, N_("Fouiller le coffre"), [](Jeu& jeu, Long) { FouillerCoffre(jeu); }},
    {IdAction::AttaqueMoral, N_("Attaquer moral"), [](Jeu& jeu, Long) { ataque_moral(jeu); }},
    {IdAction::AttaqueCourage, N_("Attaquer courage"), [](Jeu& jeu, Long) { ataque_courage(jeu); }},
    {IdAction::AttaqueIntellect, N_("Attaquer intellect"),
     [](Jeu& jeu, Long) { ataque_intellect(jeu); }},
    {IdAction::AttaqueConfiance, N_("Attaquer confiance"),
     [](Jeu& jeu, Long) { ataque_confiance(jeu); }},
    {IdAction::Retour, N_("Retour"), [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Salle); }},
    {IdAction::Masques, N_("Masques"), [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Masques); }},
    {IdAction::Drogues, N_("Drogues"), [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Drogues); }},
    {IdAction::Clefs, N_("Clefs"), [](Jeu& jeu, Long) { Clefs(jeu); }},
    {IdAction::Equipement, N_("Equipement"),
     [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Equipement); }},
    {IdAction::VoieOrale, N_("Voie orale"), PrendVoie},
    {IdAction::VoieOrale + 1, N_("Voie anale"), PrendVoie},
    {IdAction::VoieOrale + 2, N_("Voie nasale"), PrendVoie},
    {IdAction::VoieSanguine, N_("Voie sanguine"), PrendVoie},
    {IdAction::Sauvegarde1, nullptr,
     [](Jeu& jeu, Long id) {
       // The sub-mode changes before the save and the list is rebuilt after it, where Sousmode
       // would do both together. Id 1023 saves to slot 1023 - 1021 + 1 = 3.
       jeu.sousMode = SousMode::Conversation;
       SauverPartie(jeu, Emplacement(id - IdAction::Sauvegarde1 + 1));
       ConstruitActions(jeu);
     },
     IdAction::Sauvegarde1 + 3},
    {IdAction::RetourSauvegarde, N_("Retour"),
     [](Jeu& jeu, Long) { Sousmode(jeu, SousMode::Conversation); }},
    // Its transition rebuilds the list.
    {IdAction::Chargement1, nullptr,
     [](Jeu& jeu, Long id) { ChargerPartie(jeu, Emplacement(id - IdAction::Chargement1 + 1)); },
     IdAction::Chargement1 + 3},
    {IdAction::Objet, nullptr, [](Jeu& jeu, Long id) { ChoisitObjet(jeu, id - IdAction::Objet); },
     std::numeric_limits<Long>::max()},
};

// Id 1023 matches the Sauvegarde1 entry, since 1021 < 1023 <= 1024. The id 0 of a blank panel line
// matches nothing and gives nullptr.
const Action* Trouve(Long id) {
  for (const Action& a : ACTIONS)
    if (a.id == id || (a.id < id && id <= a.dernier)) return &a;
  return nullptr;
}

}  // namespace

// An unknown id, or a run without a text of its own, still adds a line, with an empty text.
Long AjouteAction(Jeu& jeu, Long id) {
  const Action* a = Trouve(id);
  return AjouteAction(jeu, a && a->texte ? Traduit(jeu.langue, a->texte) : "", id);
}

void ExecuteAction(Jeu& jeu, int ligne) {
  if (jeu.transition.luminosite < 1) return;  // no action during a screen transition
  if (ligne < 0 || ligne > 3) return;
  // Read from the four lines shown, so the click follows the scrolling. The id is copied because
  // the handler may rebuild the list.
  const Long id = jeu.lignesActions[size_t(ligne)].id;
  if (const Action* a = Trouve(id)) a->execute(jeu, id);
}

}  // namespace vash
