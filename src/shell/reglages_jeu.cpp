/*
 * Runs the settings screen over the game and carries each change to the sound, the language or the
 * display. Pointer clicks and keys become a control and a direction that pass through Agit to
 * ChangeReglage, except a click on a step of a volume bar, which RegleCran handles. Change updates
 * jeu.reglages and calls the matching Applique function, and the settings are written afterwards,
 * so a display change that was rolled back is saved with its former value. Closing the screen
 * resets the game's frame time and drops any waiting click.
 */
#include "shell/reglages_jeu.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/langue.h"
#include "base/partage.h"
#include "base/reglages.h"
#include "graphics/direct3d.h"
#include "menus/construit_actions.h"
#include "menus/cree_menus.h"
#include "sound/musique.h"
#include "sound/son.h"

namespace vash {

namespace {

constexpr int SON_SURVOL = 8, SON_CLIC = 10;  // the widgets' own
constexpr int SON_MONDE = 30;                 // a creature beaten: the world's loudest moment

// The screen set up again at its new size or shape; the widgets follow the new scale.
bool RefaitEcran(Jeu& jeu) {
  // On failure the widgets are left alone, and the caller returns to its former setting.
  if (!InitGraphique(jeu)) return false;
  CreeMenus(jeu);
  return true;
}

// Returns a reference into `r`, so callers change the setting in place. Any control other than the
// first three volumes leads to the music's, so check EstVolume before calling with an arbitrary
// control.
int& VolumeDe(Reglages& r, ControleReglage c) {
  switch (c) {
    case ControleReglage::VolumeInterface:
      return r.volumeInterface;
    case ControleReglage::VolumeMonde:
      return r.volumeMonde;
    case ControleReglage::VolumeVoix:
      return r.volumeVoix;
    default:
      return r.volumeMusique;
  }
}

// The voices' sample: the first line of the first guide, in the game's language.
void JoueVoixEchantillon(Jeu& jeu) {
  namespace fs = std::filesystem;
  const fs::path dossier =
      Chemin(jeu.dossierDonnees + "/" + DossierDeLangue(jeu.langue) + "voice/L1");
  std::error_code ec;
  fs::path premiere;
  // Folders are listed in no guaranteed order, so the smallest path is searched for. Errors go to
  // `ec` instead of being thrown: a missing folder simply means no sample is played.
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    if (it->path().extension() == ".wav" && (premiere.empty() || it->path() < premiere))
      premiere = it->path();
  if (!premiere.empty()) ChargeVoix(jeu, Utf8(premiere));
}

// Each volume heard at once with a sound of its kind.
void AppliqueVolumes(Jeu& jeu, ControleReglage entendu) {
  const Reglages& r = jeu.reglages;
  jeu.volumeInterface = float(r.volumeInterface);
  jeu.volumeMonde = float(r.volumeMonde);
  jeu.volumeVoix = float(r.volumeVoix);
  // Sounds receive their volume when they are started, but the music is a running player that has
  // to be told, and only when its level really changes.
  if (jeu.volumeMusique != float(r.volumeMusique)) {
    jeu.volumeMusique = float(r.volumeMusique);
    SetPlayBackVolume(*jeu.musique, Long(r.volumeMusique));
  }
  switch (entendu) {
    case ControleReglage::VolumeInterface:
      JoueSon(jeu, SON_CLIC, jeu.volumeInterface, false);
      break;
    case ControleReglage::VolumeMonde:
      JoueSon(jeu, SON_MONDE, jeu.volumeMonde, false);
      break;
    case ControleReglage::VolumeVoix:
      JoueVoixEchantillon(jeu);
      break;
    // Music needs no sample, and Defauts comes here too so that a reset plays none.
    default:
      break;
  }
}

template <class T, size_t N>
T Suivant(const T (&valeurs)[N], T v, int sens) {
  const auto i = size_t(std::find(valeurs, valeurs + N, v) - valeurs);
  // Going back adds N - 1 instead of subtracting 1, which keeps the unsigned index from wrapping
  // below zero. With three values, back from index 0 gives (0 + 3 + 2) % 3 = 2.
  return valeurs[(i + N + size_t(sens < 0 ? N - 1 : 1)) % N];
}

// "The system's" first, then every language of the game.
std::optional<Langue> LangueSuivante(std::optional<Langue> l, int sens) {
  std::vector<std::optional<Langue>> choix{std::nullopt};
  for (const Langue x : LANGUES) choix.emplace_back(x);
  const auto i = size_t(std::find(choix.begin(), choix.end(), l) - choix.begin());
  const size_t n = choix.size();
  return choix[(i + n + (sens < 0 ? n - 1 : 1)) % n];
}

void AppliqueLangue(Jeu& jeu) {
  const Langue l = jeu.reglages.langue.value_or(jeu.langueSysteme);
  // Moving between "the system's" and that same language by name changes the setting but no text,
  // so the actions are not rebuilt.
  if (l == jeu.langue) return;
  jeu.langue = l;
  // The fixed texts follow at once; what a world keeps of its names stays as it was made.
  ConstruitActions(jeu);
}

void AppliquePleinEcran(Jeu& jeu, bool plein) {
  if (jeu.affichage->PleinEcran() != plein) BasculePleinEcran(jeu);
  // Read back from the display, so the setting records the mode really in force even if the switch
  // did not take.
  jeu.reglages.pleinEcran = jeu.affichage->PleinEcran();
}

void AppliqueAspect(Jeu& jeu, Aspect a) {
  // The former value is kept because the screen may fail to set up in the new shape. In that case
  // both the setting and the display go back to it before the screen is set up again.
  const Aspect avant = std::exchange(jeu.reglages.aspect, a);
  jeu.affichage->Ajuste(a == Aspect::Ajuste);
  if (RefaitEcran(jeu)) return;
  jeu.reglages.aspect = avant;
  jeu.affichage->Ajuste(avant == Aspect::Ajuste);
  RefaitEcran(jeu);
}

// Follows the same steps as AppliqueAspect: change, set up, and on failure restore both the
// setting and the display.
void AppliqueRendu(Jeu& jeu, Rendu r) {
  const Rendu avant = std::exchange(jeu.reglages.rendu, r);
  jeu.affichage->ChoisitRendu(r);
  if (RefaitEcran(jeu)) return;
  jeu.reglages.rendu = avant;
  jeu.affichage->ChoisitRendu(avant);
  RefaitEcran(jeu);
}

// Volumes, mute and language are assigned directly. Aspect and rendering are left to their own
// functions, which need the former value still in place to roll back to. Both set the screen up
// again, so they run only when the value differs.
void Defauts(Jeu& jeu) {
  const Reglages defaut;
  Reglages& r = jeu.reglages;
  r.volumeInterface = defaut.volumeInterface;
  r.volumeMonde = defaut.volumeMonde;
  r.volumeVoix = defaut.volumeVoix;
  r.volumeMusique = defaut.volumeMusique;
  r.muetSansFocus = defaut.muetSansFocus;
  r.langue = defaut.langue;
  AppliqueVolumes(jeu, ControleReglage::Defauts);
  AppliqueLangue(jeu);
  if (r.aspect != defaut.aspect) AppliqueAspect(jeu, defaut.aspect);
  if (r.rendu != defaut.rendu) AppliqueRendu(jeu, defaut.rendu);
  AppliquePleinEcran(jeu, defaut.pleinEcran);
}

void Change(Jeu& jeu, ControleReglage c, int sens) {
  Reglages& r = jeu.reglages;
  const int pas = sens == 0 ? 1 : sens;  // a value's line clicked moves it on
  if (EstVolume(c)) {
    int& v = VolumeDe(r, c);
    // The division drops any odd units first: 55 moved on gives 60, moved back gives 40. The ends
    // do not wrap, so 100 moved on stays at 100.
    v = std::clamp((v / 10 + pas) * 10, 0, 100);
    return AppliqueVolumes(jeu, c);
  }
  switch (c) {
    case ControleReglage::PleinEcran:
      return AppliquePleinEcran(jeu, !jeu.affichage->PleinEcran());
    case ControleReglage::Aspect:
      // With two values, either direction leads to the other one, so `sens` is not used.
      return AppliqueAspect(jeu, r.aspect == Aspect::Ajuste ? Aspect::Etire : Aspect::Ajuste);
    case ControleReglage::Langue:
      r.langue = LangueSuivante(r.langue, pas);
      return AppliqueLangue(jeu);
    case ControleReglage::MuetSansFocus:
      r.muetSansFocus = !r.muetSansFocus;
      return;
    case ControleReglage::Rendu: {
      constexpr Rendu RENDUS[] = {Rendu::Auto, Rendu::Natif, Rendu::Dessin};
      return AppliqueRendu(jeu, Suivant(RENDUS, r.rendu, pas));
    }
    default:  // the volumes, above
      break;
    case ControleReglage::Defauts:
      return Defauts(jeu);
    case ControleReglage::Retour:
      return FermeReglages(jeu);
  }
}

// The widgets' click, unless the control's own sample says it (the interface's volume).
void Agit(Jeu& jeu, ControleReglage c, int sens) {
  if (c != ControleReglage::VolumeInterface) JoueSon(jeu, SON_CLIC, jeu.volumeInterface, false);
  ChangeReglage(jeu, c, sens);
}

// A step of a volume's bar sets it; the lowest step clicked again gives silence.
void RegleCran(Jeu& jeu, ControleReglage c, int cran) {
  int& v = VolumeDe(jeu.reglages, c);
  // Step 7 sets 70. Step 1 sets 10, then 0 if clicked again, then 10 once more.
  v = v == 10 && cran == 1 ? 0 : cran * 10;
  if (c != ControleReglage::VolumeInterface) JoueSon(jeu, SON_CLIC, jeu.volumeInterface, false);
  AppliqueVolumes(jeu, c);
  // This path does not go through ChangeReglage, so it has to write the settings itself.
  EnregistreReglages(jeu);
}

void Clique(Jeu& jeu, const CibleReglage& cible) {
  switch (cible.partie) {
    case PartieControle::Moins:
      return Agit(jeu, cible.controle, -1);
    case PartieControle::Plus:
      return Agit(jeu, cible.controle, 1);
    case PartieControle::Cran:
      return RegleCran(jeu, cible.controle, cible.cran);
    case PartieControle::Ligne:
      return Agit(jeu, cible.controle, 0);
  }
}

}  // namespace

void EnregistreReglages(Jeu& jeu) {
  // An empty path means there is no file to keep, and the settings last only for this run.
  if (!jeu.fichierReglages.empty() && !EcritReglages(jeu.fichierReglages, jeu.reglages))
    std::cerr << "vashmire: the settings could not be written to " << jeu.fichierReglages << '\n';
}

void BasculeReglages(Jeu& jeu) {
  auto& e = jeu.ecranReglages;
  if (e.ouvert) return FermeReglages(jeu);
  e.ouvert = true;
  e.choisi = 0;
  // With nothing hovered yet, a control already under the pointer counts as newly entered on the
  // first frame and takes the selection.
  e.survole = -1;
  e.eclats.fill(0);
  e.temps = Temps(jeu);
}

void FermeReglages(Jeu& jeu) {
  // Without this test, a call while the screen is closed would reset tempsPrecedent and lose a
  // click meant for the game.
  if (!jeu.ecranReglages.ouvert) return;
  jeu.ecranReglages.ouvert = false;
  // The time the screen was open is no game time: the game's next frame takes up where it was.
  jeu.tempsPrecedent = Temps(jeu);
  // A click still waiting was made on the settings screen and must not reach the game beneath it.
  jeu.clicRecu = false;
}

void ChangeReglage(Jeu& jeu, ControleReglage c, int sens) {
  Change(jeu, c, sens);
  // Retour changes no value, so there is nothing to write.
  if (c != ControleReglage::Retour) EnregistreReglages(jeu);
}

void GereReglages(Jeu& jeu, double dt) {
  auto& e = jeu.ecranReglages;
  // The controls are laid out in design pixels, so the pointer is divided by the scale that
  // PlacesCliquables multiplies by.
  const std::optional<CibleReglage> cible =
      CibleSous(double(jeu.sourisX) / jeu.echelleX, double(jeu.sourisY) / jeu.echelleY);
  const int survole = cible ? int(cible->controle) : -1;
  // Only entering a control moves the selection. A pointer at rest therefore leaves alone what the
  // arrow keys have chosen since.
  if (survole != e.survole && survole >= 0) {
    JoueSon(jeu, SON_SURVOL, jeu.volumeInterface, false);
    e.choisi = survole;
  }
  e.survole = survole;
  // The click is used up even when it falls outside the controls, so it cannot act on a later
  // frame.
  if (std::exchange(jeu.clicRecu, false) && cible) Clique(jeu, *cible);
  // The click may just have closed the screen, which leaves no lights to move.
  if (!e.ouvert) return;
  // Lit in a quarter of a second, dimmed in half a second.
  for (size_t i = 0; i < e.eclats.size(); ++i) {
    double& eclat = e.eclats[i];
    eclat = int(i) == e.choisi ? std::min(1.0, eclat + 4 * dt) : std::max(0.0, eclat - 2 * dt);
  }
}

void ToucheReglages(Jeu& jeu, Touche touche) {
  auto& e = jeu.ecranReglages;
  const auto c = ControleReglage(e.choisi);
  switch (touche) {
    case Touche::Haut:
    case Touche::Bas:
      // Adding the count less one steps back without going negative, so up from the first control
      // reaches the last.
      e.choisi = (e.choisi + (touche == Touche::Bas ? 1 : NB_CONTROLES_REGLAGES - 1)) %
                 NB_CONTROLES_REGLAGES;
      JoueSon(jeu, SON_SURVOL, jeu.volumeInterface, false);
      break;
    case Touche::Gauche:
    case Touche::Droite:
      // Left and right do nothing on a button, so an arrow key cannot set one off. Enter runs it.
      if (!EstBouton(c)) Agit(jeu, c, touche == Touche::Droite ? 1 : -1);
      break;
    case Touche::Entree:
      // On a control with a value, 0 counts as one step on.
      Agit(jeu, c, 0);
      break;
    default:
      break;
  }
}

}  // namespace vash
