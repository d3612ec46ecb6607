#include "shell/boucle.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <utility>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "base/partage.h"
#include "base/plateforme.h"
#include "graphics/direct3d.h"
#include "graphics/fx.h"
#include "graphics/textures.h"
#include "menus/actions.h"
#include "menus/construit_actions.h"
#include "menus/cree_menus.h"
#include "screen/ecran_reglages.h"
#include "screen/hud.h"
#include "screen/vue.h"
#include "shell/doigt.h"
#include "shell/evenements.h"
#include "shell/manette.h"
#include "shell/reglages_jeu.h"
#include "sound/musique.h"
#include "sound/son.h"
#include "world/nouvelle_partie.h"
#include "world/transition.h"

namespace vash {

namespace {

// Fidèle : the French game says this in the game's own English, slips and all; the English game
// says it in correct English.
constexpr const char* ERREUR_GRAPHIQUE =
    // TRANSLATORS: the game's own English, shown as it is in the French game.
    N_("Graphic card error. This game must at least 1024*768*24bits to run. Check your video card "
       "and/or close the running graphic softwares");

constexpr const char* PHRASE_FINALE =
    N_("L'ESPECE HUMAINE ETEINTE ET LE PRETRE NOIR DEVENU DIVINITE.... FIN DU JEU");

// The exploring view follows the pointer while it is inside the world band.
void Pilotage(Jeu& jeu) {
  if (jeu.sourisY > 128 && jeu.sourisY < 640) {
    jeu.anglePanorama += double(jeu.sourisX - 512) * jeu.deltaTemps;
  }
  if (jeu.anglePanorama > 512) jeu.anglePanorama = 512;
  if (jeu.anglePanorama < -512) jeu.anglePanorama = -512;
}

// A lost display silences the music until its surfaces are restored.
void RetrouveAffichage(Jeu& jeu) {
  StopMP3(*jeu.musique);
  if (RestaureSurfaces(jeu)) PlayMP3(*jeu.musique);
}

void DebuteImage(Jeu& jeu) {
  // A lost display waits here on window events, never in a busy loop.
  while (!DebutScene(jeu)) {
    RetrouveAffichage(jeu);
    if (!jeu.jeuEnCours) return;
    jeu.fenetre->AttendEvenement(jeu);
  }
}

// What a finger's tap and a controller's stick do at the start of a frame, before its click is
// taken.
void Mains(Jeu& jeu, double dt) {
  AvanceDoigt(jeu);
  PousseManette(jeu, dt);
}

// A frame of the settings screen over the held game: the music loops on, the game's clock and
// its state stand still.
void ImageReglages(Jeu& jeu) {
  BoucleMusique(*jeu.musique);
  const double maintenant = Temps(jeu);
  const double dt = std::max(0.0, maintenant - std::exchange(jeu.ecranReglages.temps, maintenant));
  Mains(jeu, dt);
  GereReglages(jeu, dt);
  DebuteImage(jeu);
  AfficheReglages(jeu, jeu.ecranReglages.eclats);
  FinScene(jeu);
  if (!MontreImage(jeu)) RetrouveAffichage(jeu);
  ++jeu.frame;
  jeu.fenetre->TraiteEvenements(jeu);
}

}  // namespace

bool DemarreJeu(Jeu& jeu) {
  // The player's settings; by default the game's own volumes (voices 100, world 100,
  // interface 90, music 70).
  jeu.volumeVoix = float(jeu.reglages.volumeVoix);
  jeu.volumeMonde = float(jeu.reglages.volumeMonde);
  jeu.volumeInterface = float(jeu.reglages.volumeInterface);
  jeu.volumeMusique = float(jeu.reglages.volumeMusique);
  jeu.fenetre->Montre(true);
  jeu.fenetre->TraiteEvenements(jeu);
  jeu.fenetreActive = true;
  const std::string piece = jeu.dossierDonnees + "/1.mp3";
  std::error_code ec;
  if (!LoadMP3(*jeu.musique, piece, jeu.volumeMusique) &&
      std::filesystem::exists(Chemin(piece), ec))
    SignaleFichier(jeu, piece, N_("la musique"));
  PlayMP3(*jeu.musique);
  VideActions(jeu);
  // The sounds are read and converted to the device's format on another core while the screen
  // is set up and the pictures load; the files that could not be used are told afterwards, in
  // the order they always were. Where no thread can be started, they load when asked for: a
  // page has no threads, and its C++ library would wait for one forever.
  auto sons =
      std::async(PAGE_WEB ? std::launch::deferred : std::launch::async | std::launch::deferred,
                 ChargeSons, jeu.dossierDonnees, std::ref(*jeu.audio));
  if (!InitGraphique(jeu)) {
    // The device's own sentence when it knows the cause (an OpenGL too old), else the game's.
    const std::string panne = jeu.affichage->Panne(jeu.langue);
    jeu.fenetre->MessageErreur(panne.empty() ? TraduitUtf8(jeu.langue, ERREUR_GRAPHIQUE) : panne);
    jeu.fenetre->Montre(false);
    return false;
  }
  ChargeTextures(jeu);
  SignaleSons(jeu, sons.get());
  InitFx(jeu);
  CreeMenus(jeu);
  jeu.jeuEnCours = true;
  jeu.tempsPrecedent = Temps(jeu);
  NouvellePartie(jeu);
  if (std::exchange(jeu.focusPerduDemarrage, false)) EvenementFocusPerdu(jeu);
  return true;
}

void UneImage(Jeu& jeu) {
  if (jeu.ecranReglages.ouvert) return ImageReglages(jeu);
  BoucleMusique(*jeu.musique);
  const double maintenant = Temps(jeu);
  jeu.deltaTemps = std::max(0.0, maintenant - jeu.tempsPrecedent);
  // Fidèle : the clock is read a second time, so the time between the two reads is lost to
  // every frame; the game's timings were tuned with it.
  jeu.tempsPrecedent = Temps(jeu);
  Mains(jeu, jeu.deltaTemps);
  if (jeu.clicRecu) {
    jeu.clicRecu = false;
    jeu.clicEnCours = true;
  }
  DebuteImage(jeu);
  GereTransition(jeu);
  switch (jeu.modeJeu) {
    case Mode::Face:
      AfficheJeu(jeu);
      AfficheEffetsFace(jeu);
      break;
    case Mode::Exploration:
      Pilotage(jeu);
      AfficheJeu(jeu);
      break;
    case Mode::Fin:
      EffetFond(jeu);
      jeu.messageCourant = Traduit(jeu.langue, PHRASE_FINALE);
      // Fidèle : the closing rebuilds its one line every frame (a scroll never moves it).
      ConstruitActions(jeu);
      break;
    default:
      break;
  }
  AfficheInterface(jeu);
  AfficheCurseur(jeu);
  AfficheFlash(jeu);
  FinScene(jeu);
  if (!MontreImage(jeu)) RetrouveAffichage(jeu);
  ++jeu.frame;
  jeu.fenetre->TraiteEvenements(jeu);
}

void TermineJeu(Jeu& jeu) {
  jeu.jeuEnCours = false;
  jeu.fenetre->TraiteEvenements(jeu);
  TerminateEngine(*jeu.musique);
  jeu.fenetre->Montre(false);
}

bool LanceJeu(Jeu& jeu, const std::function<void()>& avantImage) {
  if (!DemarreJeu(jeu)) return false;
  while (jeu.jeuEnCours) {
    if (JeuTenu(jeu)) {
      jeu.fenetre->AttendEvenement(jeu);
      continue;
    }
    if (avantImage) avantImage();
    UneImage(jeu);
  }
  TermineJeu(jeu);
  return true;
}

}  // namespace vash
