// The action list offered for each mode and sub-mode.
#include <array>
#include <string>

#include "menus/actions.h"
#include "shell/jeu.h"
#include "world/univers.h"

namespace vash {

namespace {

const std::string& NomMasque(const Jeu& jeu, Integer numero) {
  static const std::string aucun;
  if (numero < 0 || size_t(numero) >= jeu.especes.size()) return aucun;
  return jeu.especes[size_t(numero)].masque;
}

size_t NbObjets(const Jeu& jeu) {
  return std::min(size_t(std::max<Integer>(jeu.joueur.nbObjets, 0)), jeu.joueur.inventaire.size());
}

void Emplacements(Jeu& jeu, Long premierId, Long idRetour) {
  LitTitresSauvegardes(jeu);
  for (int k = 0; k < 4; ++k)
    AjouteAction(jeu, "SLOT " + std::to_string(k + 1) + jeu.titresSauvegardes[size_t(k)],
                 premierId + k);
  AjouteAction(jeu, "Retour", idRetour);
}

void Face(Jeu& jeu) {
  switch (jeu.sousMode) {
    case 0:
      if (Vrai(jeu.personnageCourant.OnPeutMeParler())) AjouteAction(jeu, "Parle moi encore", 101);
      AjouteAction(jeu, "Sauvegarder la partie", 102);
      AjouteAction(jeu, "Terminer la conversation", 100);
      break;
    case 1:
      AjouteAction(jeu, "Attaquer moral", 300);
      AjouteAction(jeu, "Attaquer courage", 301);
      AjouteAction(jeu, "Attaquer intellect", 302);
      AjouteAction(jeu, "Attaquer confiance", 303);
      break;
    case 2:
      Emplacements(jeu, 1021, 1025);
      break;
    default:
      break;
  }
}

void ActionsDeLaSalle(Jeu& jeu) {
  const EtatJoueur& j = jeu.joueur;
  // The room's own entries and the elevator exist only inside a zone.
  if (j.zoneCourante > 0) {
    const Integer contenu = jeu.zones[size_t(j.zoneCourante)].salle(j.salleX, j.salleY).contenu;
    if (contenu == 1) AjouteAction(jeu, "Lire l'inscription", 205);
    if (contenu == 2) AjouteAction(jeu, "Fouiller le coffre", 206);
    if (SalleAAscenseur(jeu)) AjouteAction(jeu, "Prendre ascensseur", 204);
  }
  AjouteAction(jeu, "Equipement", 404);
  AjouteAction(jeu, "Charger une partie", 203);
  AjouteAction(jeu, "Quiter le jeu", 200);
}

void Masques(Jeu& jeu) {
  const auto& inv = jeu.joueur.inventaire;
  for (size_t i = 0; i < NbObjets(jeu); ++i)
    if (inv[i].genre == 1) AjouteAction(jeu, NomMasque(jeu, inv[i].numero), Long(30000 + i));
  AjouteAction(jeu, "Retour", 400);
  const std::optional<Integer> porte = MasquePorte(jeu);
  jeu.messageCourant =
      std::string("Choissiez un masque \xE0 metre, le masque que vous portez actuellement est: ") +
      " " + (porte ? NomMasque(jeu, *porte) : std::string());
}

// One line per kind of drug: its dose count, and the dose at the highest inventory index.
void Drogues(Jeu& jeu) {
  std::array<int, 201> nombre{};
  std::array<size_t, 201> dernier{};
  const auto& inv = jeu.joueur.inventaire;
  bool aucune = true;
  for (size_t i = 0; i < NbObjets(jeu); ++i) {
    if (inv[i].genre != 0 || inv[i].numero < 0 || inv[i].numero > 200) continue;
    ++nombre[size_t(inv[i].numero)];
    dernier[size_t(inv[i].numero)] = i;
    aucune = false;
  }
  for (size_t d = 0; d < nombre.size(); ++d) {
    if (nombre[d] == 0) continue;
    const std::string nom = d < jeu.drogues.size() ? jeu.drogues[d].nom : std::string();
    AjouteAction(jeu, "(" + std::to_string(nombre[d]) + ") " + nom, Long(30000 + dernier[d]));
  }
  AjouteAction(jeu, "Retour", 400);
  jeu.messageCourant =
      aucune ? "Vous n'avez aucune drogue pour le moment" : "Choisissez une drogue a consommer";
}

void Exploration(Jeu& jeu) {
  switch (jeu.sousMode) {
    case 0:
      ActionsDeLaSalle(jeu);
      break;
    case 1:
      AjouteAction(jeu, "Non", 202);
      AjouteAction(jeu, "Oui", 201);
      jeu.messageCourant = "Etes vous sur de vouloir quiter le jeu ?";
      break;
    case 3:
      AjouteAction(jeu, "Masques", 401);
      AjouteAction(jeu, "Drogues", 402);
      AjouteAction(jeu, "Clefs", 403);
      AjouteAction(jeu, "Retour", 400);
      jeu.messageCourant = "Choisissez type d'objet de votre inventaire";
      break;
    case 4:
      AjouteAction(jeu, "Voie orale", 405);
      AjouteAction(jeu, "Voie anale", 406);
      AjouteAction(jeu, "Voie nasale", 407);
      AjouteAction(jeu, "Voie sanguine", 408);
      AjouteAction(jeu, "Retour", 400);
      break;
    case 31:
      Masques(jeu);
      break;
    case 32:
      Drogues(jeu);
      break;
    case 203:
      Emplacements(jeu, 2031, 202);
      break;
    default:
      break;
  }
}

}  // namespace

void ConstruitActions(Jeu& jeu) {
  VideActions(jeu);
  switch (jeu.modeJeu) {
    case 5:
      AjouteAction(jeu, "Quiter le jeu", 201);
      break;
    case 4:
      Face(jeu);
      break;
    case 3:
      Exploration(jeu);
      break;
    default:
      break;
  }
}

}  // namespace vash
