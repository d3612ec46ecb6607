// The action list offered for each mode and sub-mode.
#include "menus/construit_actions.h"

#include <array>
#include <initializer_list>
#include <string>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "menus/actions.h"
#include "menus/catalogue_actions.h"
#include "world/evenements_salle.h"
#include "world/salles.h"
#include "world/sauvegarde.h"

namespace vash {

namespace {

void Emplacements(Jeu& jeu, Long premierId, Long idRetour) {
  LitTitresSauvegardes(jeu);
  for (int k = 0; k < 4; ++k)
    AjouteAction(
        jeu,
        Traduit(jeu.langue, "SLOT ") + std::to_string(k + 1) + jeu.titresSauvegardes[size_t(k)],
        premierId + k);
  // The load list's way back is the quit question's "Non" under another name.
  AjouteAction(jeu, Traduit(jeu.langue, "Retour"), idRetour);
}

void Ajoute(Jeu& jeu, std::initializer_list<Long> ids) {
  for (Long id : ids) AjouteAction(jeu, id);
}

void Face(Jeu& jeu) {
  switch (jeu.sousMode) {
    case SousMode::Conversation:
      if (jeu.personnageCourant.OnPeutMeParler()) AjouteAction(jeu, IdAction::ParlerEncore);
      Ajoute(jeu, {IdAction::Sauvegarder, IdAction::TerminerConversation});
      break;
    case SousMode::Combat:
      Ajoute(jeu, {IdAction::AttaqueMoral, IdAction::AttaqueCourage, IdAction::AttaqueIntellect,
                   IdAction::AttaqueConfiance});
      break;
    case SousMode::Sauvegarde:
      Emplacements(jeu, IdAction::Sauvegarde1, IdAction::RetourSauvegarde);
      break;
    default:
      break;
  }
}

void ActionsDeLaSalle(Jeu& jeu) {
  // The room's own entries and the elevator exist only inside a zone.
  if (jeu.joueur.zoneCourante > 0) {
    const Integer contenu = SalleCourante(jeu).contenu;
    if (contenu == Contenu::Inscription) AjouteAction(jeu, IdAction::Lire);
    if (contenu == Contenu::Coffre) AjouteAction(jeu, IdAction::Fouiller);
    if (SalleAAscenseur(jeu)) AjouteAction(jeu, IdAction::Ascenseur);
  }
  Ajoute(jeu, {IdAction::Equipement, IdAction::Charger, IdAction::Quitter});
}

void Masques(Jeu& jeu) {
  const auto& inv = jeu.joueur.inventaire;
  for (size_t i = 0; i < jeu.joueur.NbObjetsValides(); ++i)
    if (inv[i].genre == GenreObjet::Masque)
      AjouteAction(jeu, MasqueDeLEspece(jeu, inv[i].numero), Long(IdAction::Objet + i));
  AjouteAction(jeu, IdAction::Retour);
  const std::optional<Integer> porte = MasquePorte(jeu);
  jeu.messageCourant = Formate(
      Traduit(jeu.langue,
              "Choissiez un masque à metre, le masque que vous portez actuellement est:  %s"),
      {porte ? MasqueDeLEspece(jeu, *porte) : std::string()});
}

// One line per kind of drug: its dose count, and the dose at the highest inventory index.
void Drogues(Jeu& jeu) {
  std::array<int, NB_DROGUES> nombre{};
  std::array<size_t, NB_DROGUES> dernier{};
  const auto& inv = jeu.joueur.inventaire;
  bool aucune = true;
  for (size_t i = 0; i < jeu.joueur.NbObjetsValides(); ++i) {
    if (inv[i].genre != GenreObjet::Drogue || inv[i].numero < 0 ||
        size_t(inv[i].numero) >= NB_DROGUES)
      continue;
    ++nombre[size_t(inv[i].numero)];
    dernier[size_t(inv[i].numero)] = i;
    aucune = false;
  }
  for (size_t d = 0; d < nombre.size(); ++d) {
    if (nombre[d] == 0) continue;
    const std::string& nom = jeu.drogues[d].nom;
    // TRANSLATORS: a line of the drug list: the number of doses, then the drug's name.
    AjouteAction(jeu, Formate(Traduit(jeu.langue, "(%s) %s"), {std::to_string(nombre[d]), nom}),
                 Long(IdAction::Objet + dernier[d]));
  }
  AjouteAction(jeu, IdAction::Retour);
  jeu.messageCourant = Traduit(jeu.langue, aucune ? N_("Vous n'avez aucune drogue pour le moment")
                                                  : N_("Choisissez une drogue a consommer"));
}

void Exploration(Jeu& jeu) {
  switch (jeu.sousMode) {
    case SousMode::Salle:
      ActionsDeLaSalle(jeu);
      break;
    case SousMode::ConfirmeQuitter:
      Ajoute(jeu, {IdAction::Non, IdAction::QuitterOui});
      // Fidèle : "quiter" is the game's own spelling, as in "Quiter le jeu".
      jeu.messageCourant = Traduit(jeu.langue, "Etes vous sur de vouloir quiter le jeu ?");
      break;
    case SousMode::Equipement:
      Ajoute(jeu, {IdAction::Masques, IdAction::Drogues, IdAction::Clefs, IdAction::Retour});
      jeu.messageCourant = Traduit(jeu.langue, "Choisissez type d'objet de votre inventaire");
      break;
    case SousMode::Voies:
      for (Long id = IdAction::VoieOrale; id <= IdAction::VoieSanguine; ++id) AjouteAction(jeu, id);
      AjouteAction(jeu, IdAction::Retour);
      break;
    case SousMode::Masques:
      Masques(jeu);
      break;
    case SousMode::Drogues:
      Drogues(jeu);
      break;
    case SousMode::Chargement:
      Emplacements(jeu, IdAction::Chargement1, IdAction::Non);
      break;
    default:
      break;
  }
}

}  // namespace

void ConstruitActions(Jeu& jeu) {
  VideActions(jeu);
  switch (jeu.modeJeu) {
    case Mode::Fin:
      // The closing quits at once, under the name of the room list's question.
      // Fidèle : "Quiter" is the game's own spelling, which players know.
      AjouteAction(jeu, Traduit(jeu.langue, "Quiter le jeu"), IdAction::QuitterOui);
      break;
    case Mode::Face:
      Face(jeu);
      break;
    case Mode::Exploration:
      Exploration(jeu);
      break;
    default:
      break;
  }
}

}  // namespace vash
