// What a click on an action line does.
#include "menus/actions.h"
#include "shell/jeu.h"
#include "shell/shell.h"
#include "world/univers.h"

namespace vash {

namespace {

// Ids from here up carry an inventory index: 30002 chooses the object at index 2.
constexpr Long ID_OBJET = 30000;

// The submode is stored before the rebuild, so that ConstruitActions runs with the new value
// already in place.
void Sousmode(Jeu& jeu, Long sousMode) {
  jeu.sousMode = sousMode;
  ConstruitActions(jeu);
}

// Ids 1021 to 1024 and 2031 to 2034 both reduce to slots 1 to 4, so saving and loading a slot name
// the same file: slot 2 is "save2.dat".
std::string Emplacement(Long slot) {
  return "save" + std::to_string(slot) + ".dat";
}

void TermineConversation(Jeu& jeu) {
  EtatJoueur& j = jeu.joueur;
  jeu.zones[size_t(j.zoneCourante)].accueil = FAUX;
  switch (j.zoneCourante) {
    case 40:
    case 49:
    case 58:
      // Zones 40, 49 and 58 share this counter, and only its third step opens the way to 59; the
      // steps before and after it take the ordinary transition.
      j.compteurFinDialogue = Integer(j.compteurFinDialogue + 1);
      if (j.compteurFinDialogue == 3) {
        // The room's elevator must be redirected before the call below, which takes no destination
        // of its own.
        jeu.zones[size_t(j.zoneCourante)].salle(j.salleX, j.salleY).ascenseur = 59;
        AppelAscenseur(jeu);
      } else {
        LanceTransition(jeu, 3);
      }
      break;
    case 100:
      jeu.modeJeu = 5;
      break;
    // Zones 101 and 102 send every room elsewhere: the elevator goes there at once.
    case 101:
    case 102:
      AppelAscenseur(jeu);
      break;
    default:
      LanceTransition(jeu, 3);
      break;
  }
}

// Only the message changes: the submode and the action list stay as they are.
void Clefs(Jeu& jeu) {
  const int n = (Vrai(jeu.joueur.clef1) ? 1 : 0) + (Vrai(jeu.joueur.clef2) ? 1 : 0);
  jeu.messageCourant = n == 2   ? "Vous avez les deux clefs"
                       : n == 1 ? "Vous avez une des deux clefs"
                                : "Vous n'avez aucune clef pour le moment";
}

// The index was stored by an earlier click, so it is checked again against both the object count
// and the array. The object's number is read before RetireObjet takes it out of the inventory. An
// index out of range uses nothing up, but the menu still closes and the flash still comes.
void PrendVoie(Jeu& jeu, int voie) {
  const Long i = jeu.objetChoisi;
  if (i >= 0 && i < jeu.joueur.nbObjets && size_t(i) < jeu.joueur.inventaire.size()) {
    PrendreDrogue(jeu, jeu.joueur.inventaire[size_t(i)].numero, voie);
    RetireObjet(jeu, int(i));
  }
  Sousmode(jeu, 0);
  AjouteFlash(jeu, 0.2, 0.2, 0.2);
}

// All masks are taken off first, so that one at most is worn. The caller has already checked the
// index. A species number outside the table gives an empty name, and the message then ends after
// "visage".
void MetMasque(Jeu& jeu, size_t i) {
  auto& inv = jeu.joueur.inventaire;
  for (Objet& o : inv) o.porte = FAUX;
  inv[i].porte = VRAI;
  const Integer n = inv[i].numero;
  const std::string masque =
      n >= 0 && size_t(n) < jeu.especes.size() ? jeu.especes[size_t(n)].masque : std::string();
  jeu.messageCourant = "Vous metez sur votre visage " + masque;
  AjouteFlash(jeu, 0.2, 0.2, 0.2);
  Sousmode(jeu, 0);
}

void ChoisitObjet(Jeu& jeu, Long i) {
  if (i < 0 || i >= jeu.joueur.nbObjets || size_t(i) >= jeu.joueur.inventaire.size()) return;
  switch (jeu.joueur.inventaire[size_t(i)].genre) {
    case 0:
      // The choice is kept for PrendVoie, which runs on a later click from the list of submode 4.
      jeu.objetChoisi = i;
      Sousmode(jeu, 4);
      break;
    case 1:
      MetMasque(jeu, size_t(i));
      break;
    default:
      break;
  }
}

}  // namespace

void ExecuteAction(Jeu& jeu, int ligne) {
  if (jeu.transition.luminosite < 1) return;  // no action during a screen transition
  if (ligne < 0 || ligne > 3) return;
  // The id is copied out first, because the handlers below may rebuild the list that the lines
  // come from.
  const Long id = jeu.lignesActions[size_t(ligne)].id;
  Personnages& p = jeu.personnageCourant;
  switch (id) {
    case 100:
      TermineConversation(jeu);
      break;
    case 101:
      p.DIAL_Interroger(jeu);
      break;
    case 102:
      Sousmode(jeu, 2);
      break;
    case 200:
      Sousmode(jeu, 1);
      break;
    case 201:
      LanceTransition(jeu, 4);
      break;
    case 202:
      Sousmode(jeu, 0);
      break;
    case 203:
      Sousmode(jeu, 203);
      break;
    case 204:
      AppelAscenseur(jeu);
      break;
    case 205:
      LireInscription(jeu);
      break;
    case 206:
      FouillerCoffre(jeu);
      break;
    case 300:
      p.ataque_moral(jeu);
      break;
    case 301:
      p.ataque_courage(jeu);
      break;
    case 302:
      p.ataque_intellect(jeu);
      break;
    case 303:
      p.ataque_confiance(jeu);
      break;
    case 400:
      Sousmode(jeu, 0);
      break;
    case 401:
      Sousmode(jeu, 31);
      break;
    case 402:
      Sousmode(jeu, 32);
      break;
    case 403:
      Clefs(jeu);
      break;
    case 404:
      Sousmode(jeu, 3);
      break;
    case 405:
    case 406:
    case 407:
    case 408:
      // Ids 405 to 408 become ways 0 to 3.
      PrendVoie(jeu, int(id - 405));
      break;
    case 1021:
    case 1022:
    case 1023:
    case 1024:
      // Sousmode is not used here, because the save comes between the two steps: the submode is
      // already 0 when it is written, and the list is rebuilt after it.
      jeu.sousMode = 0;
      SauverPartie(jeu, Emplacement(id - 1020));
      ConstruitActions(jeu);
      break;
    case 1025:
      Sousmode(jeu, 0);
      break;
    case 2031:
    case 2032:
    case 2033:
    case 2034:
      ChargerPartie(jeu, Emplacement(id - 2030));
      break;  // its transition rebuilds
    default:
      // An unknown id below 30000 does nothing.
      if (id >= ID_OBJET) ChoisitObjet(jeu, id - ID_OBJET);
      break;
  }
}

}  // namespace vash
