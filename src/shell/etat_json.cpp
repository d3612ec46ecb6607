/*
 * Builds a JSON snapshot of the running game, used for the answer to the "state" command and for
 * the expected state at the end of a recording. EtatJson gathers the lists first, then the current
 * zone and room when the player's position is valid, and puts them in one object with the parts
 * made by the helpers. Both uses share this code, so a recording and its replay can be compared
 * key by key. Taking a snapshot changes the game in one respect: the list of recent sounds is
 * emptied.
 */
#include "shell/etat_json.h"

#include "base/cp1252.h"
#include "base/jeu.h"

namespace vash {

using nlohmann::json;

namespace {

// The game's texts are held in code page 1252 while JSON strings are UTF-8, so a text with accents
// has to pass through here before it enters the snapshot.
std::string U(const std::string& s) {
  return Utf8DepuisCp1252(s);
}

// Serves both the inventory entries and the content of a room's safe, so the two have the same
// keys.
json ObjetJson(const Objet& o) {
  return {{"genre", o.genre}, {"numero", o.numero}, {"porte", o.porte}};
}

json JoueurJson(const EtatJoueur& j) {
  // Made an array explicitly: a default json value is null, and an empty inventory would be
  // written as null instead of [].
  json inv = json::array();
  // Every allocated entry is written, so the list can be longer than nbObjets; a reader needs both
  // to know which entries count.
  for (const Objet& o : j.inventaire) inv.push_back(ObjetJson(o));
  return {{"clef1", j.clef1},
          {"clef2", j.clef2},
          {"pretresVaincus", j.pretresVaincus},
          {"etapeAstrale", j.etapeAstrale},
          {"compteurFinDialogue", j.compteurFinDialogue},
          {"salleX", j.salleX},
          {"salleY", j.salleY},
          {"salleChargeeX", j.salleChargeeX},
          {"salleChargeeY", j.salleChargeeY},
          {"zoneCourante", j.zoneCourante},
          {"personnageChoisi", j.personnageChoisi},
          {"moral", j.moral},
          {"courage", j.courage},
          {"intellect", j.intellect},
          {"confiance", j.confiance},
          {"moralMax", j.moralMax},
          {"courageMax", j.courageMax},
          {"intellectMax", j.intellectMax},
          {"confianceMax", j.confianceMax},
          {"inventaire", inv},
          {"nbObjets", j.nbObjets}};
}

json SalleJson(const Salle& s) {
  return {{"nom", U(s.nom)},
          {"contenu", s.contenu},
          {"espece", s.espece},
          {"inscription", U(s.inscription)},
          {"imageInscription", s.imageInscription},
          {"panorama", s.panorama},
          {"coffre", ObjetJson(s.coffre)},
          {"imageCoffre", s.imageCoffre},
          {"visitee", s.visitee},
          {"passageEst", s.passageEst},
          {"passageOuest", s.passageOuest},
          {"passageNord", s.passageNord},
          {"passageSud", s.passageSud},
          {"ascenseur", s.ascenseur},
          {"destinationForcee", s.destinationForcee}};
}

// Unlike the zone and the room, the current character is written whatever the player's position.
json PersonnageJson(const Personnages& p) {
  return {{"repertoire", U(p.repertoire)},
          {"repertoireVOIX", U(p.repertoireVOIX)},
          {"nom", U(p.nom)},
          {"etapePretre", p.etapePretre},
          {"peutParler", Booleen(p.peutParler)},
          {"anime", Booleen(p.anime)},
          {"agressif", Booleen(p.agressif)},
          {"vassal", Booleen(p.vassal)},
          {"minuterie", p.minuterie},
          {"etat", p.etat},
          {"typeAttaque", p.typeAttaque},
          {"zoom", p.zoom},
          {"numeroImage", p.numeroImage},
          {"expression", p.expression},
          {"numeroReplique", p.numeroReplique},
          {"derniereVoix", U(p.derniereVoix)},
          {"dureeVoix", p.dureeVoix},
          {"defense_moral", p.defense_moral},
          {"defense_intellect", p.defense_intellect},
          {"defense_confiance", p.defense_confiance},
          {"defense_courage", p.defense_courage},
          {"ataque_moral", p.ataque_moral},
          {"ataque_intellect", p.ataque_intellect},
          {"ataque_confiance", p.ataque_confiance},
          {"ataque_courage", p.ataque_courage}};
}

// Two keys tell the present situation and not a setting: "ouvert" says whether the settings screen
// is open, and "rendu" how the display draws now, which is asked of the display itself and is
// separate from the "render" setting. The volumes here are the settings; those the game holds
// outside them stand under "volumes" in the main object.
json ReglagesJson(const Jeu& jeu) {
  const Reglages& r = jeu.reglages;
  return {{"ouvert", jeu.ecranReglages.ouvert},
          {"fullscreen", r.pleinEcran},
          {"aspect", CodeAspect(r.aspect)},
          {"volume_interface", r.volumeInterface},
          {"volume_world", r.volumeMonde},
          {"volume_voices", r.volumeVoix},
          {"volume_music", r.volumeMusique},
          {"mute_when_unfocused", r.muetSansFocus},
          {"language", CodeLangueReglee(r.langue)},
          {"render", CodeRendu(r.rendu)},
          {"rendu", jeu.affichage->RenduDessin() ? "design" : "native"}};
}

// Guards the indexing in EtatJson: zones count from 1 and both room coordinates run from 0 to 5. A
// new EtatJoueur has zoneCourante at 0, so it fails this test until a zone is set.
bool SalleValide(const Jeu& jeu) {
  const EtatJoueur& j = jeu.joueur;
  return j.zoneCourante >= 1 && j.zoneCourante <= NB_ZONES && j.salleX >= 0 && j.salleX <= 5 &&
         j.salleY >= 0 && j.salleY <= 5;
}

}  // namespace

// The display must exist before this is called, since its size offsets and drawing mode are read
// without a test.
json EtatJson(Jeu& jeu) {
  json actions = json::array();
  // Both limits hold: with nbActions at 5 and three entries in the list, three are written; at 0
  // the array stays empty.
  for (Long i = 0; i < jeu.nbActions && size_t(i) < jeu.listeActions.size(); ++i)
    actions.push_back(
        {{"texte", U(jeu.listeActions[size_t(i)].texte)}, {"id", jeu.listeActions[size_t(i)].id}});
  json lignes = json::array();
  // The four lines are written by position, so entry k of the array is line k of the screen's
  // list.
  for (int k = 0; k < 4; ++k) lignes.push_back(U(jeu.lignesActions[size_t(k)].texte));
  json especes = json::array();
  for (const Espece& e : jeu.especes)
    especes.push_back({{"force", e.force},
                       {"faiblesse", e.faiblesse},
                       {"niveau", e.niveau},
                       {"nom", U(e.nom)},
                       {"masque", U(e.masque)}});
  // Both keys stay in the snapshot as null when the player is in no valid room, so its shape does
  // not change.
  json zone = nullptr, salle = nullptr;
  if (SalleValide(jeu)) {
    // The zone number is the index as it stands, without taking 1 away: zone 1 is zones[1].
    const Zone& z = jeu.zones[size_t(jeu.joueur.zoneCourante)];
    zone = {{"accueil", z.accueil}, {"guide", z.guide}};
    salle = SalleJson(z.salle(jeu.joueur.salleX, jeu.joueur.salleY));
  }
  json r = {{"frame", jeu.frame},
            {"jeuEnCours", Booleen(jeu.jeuEnCours)},
            {"modeJeu", jeu.modeJeu},
            {"sousMode", jeu.sousMode},
            {"luminosite", jeu.transition.luminosite},
            {"typeTransition", jeu.transition.typeTransition},
            {"transitionAction", jeu.transition.transitionAction},
            {"transitionRetour", jeu.transition.transitionRetour},
            {"messageCourant", U(jeu.messageCourant)},
            {"langue", CodeLangue(jeu.langue)},
            {"anglePanorama", jeu.anglePanorama},
            {"sourisX", jeu.sourisX},
            {"sourisY", jeu.sourisY},
            {"fenetreActive", Booleen(jeu.fenetreActive)},
            {"actions", actions},
            {"premiereAction", jeu.premiereAction},
            {"lignes", lignes},
            {"joueur", JoueurJson(jeu.joueur)},
            {"zone", zone},
            {"salle", salle},
            {"personnage", PersonnageJson(jeu.personnageCourant)},
            {"especes", especes},
            {"volumes",
             {{"interface", jeu.volumeInterface},
              {"monde", jeu.volumeMonde},
              {"voix", jeu.volumeVoix},
              {"musique", jeu.volumeMusique}}},
            {"ecran",
             {{"largeur", jeu.largeurEcran},
              {"hauteur", jeu.hauteurEcran},
              {"pleinEcran", jeu.affichage->PleinEcran()},
              {"decalageX", jeu.affichage->DecalageX()},
              {"decalageY", jeu.affichage->DecalageY()}}},
            {"reglages", ReglagesJson(jeu)},
            {"sons", jeu.sonsRecents}};
  // Cleared only after r holds its copy, so a sound is reported by one snapshot: of two "state"
  // commands in a row, with no sound added between them, the second gives an empty list.
  jeu.sonsRecents.clear();
  return r;
}

}  // namespace vash
