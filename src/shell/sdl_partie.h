// The game joined to its platform, as the desktop and the page both start it: SDL's video, then
// the game object and its window, display, clock and sound.
#pragma once

#include <iosfwd>
#include <memory>

#include "base/jeu.h"
#include "graphics/gl_device.h"
#include "shell/controle.h"
#include "shell/sdl_demarrage.h"
#include "shell/sdl_fenetre.h"
#include "sound/mixer_audio.h"

namespace vash {

// Made in the order of its fields; the game object is made first and goes last.
struct Partie {
  Partie(const Depart& d, bool fenetre1024);

  std::unique_ptr<Jeu> jeu;
  uint64_t graine;
  AleatoireStd alea;
  SdlHorloge horloge;
  SdlFenetre fenetre;
  GlAffichage affichage;
  MixerAudio audio;
  MixerMusique musique;
  std::unique_ptr<ModeControle> controle;  // with --control: its commands come from `commandes`
};

// SDL's video; false, after saying in one sentence what the game needs, without a display.
bool DemarreSdl(const Depart& d);
// Without pictures the game still runs (every slot stays empty), but the player is told where
// the data was looked for, in a message box too unless `boite` is false.
void SignaleDonneesAbsentes(const Depart& d, bool boite);
// The game and its platform, ready to start, the control mode reading `commandes`; none when no
// window could be made.
std::unique_ptr<Partie> PreparePartie(const Depart& d, bool fenetre1024, std::istream& commandes);

}  // namespace vash
