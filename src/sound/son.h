// Sound effects and voice lines.
#pragma once

#include <string>
#include <vector>

#include "base/types.h"

namespace vash {

struct Jeu;
class Audio;

constexpr int NB_SONS = 201;  // slots 0..200

// An effect's or voice's volume, 0..100, in hundredths of a decibel: half a decibel a step, from
// 0 dB at 100 down to -50 dB at 0.
long CentibelsSon(double volume);
// The number of seconds a voice file's header announces (0 when it cannot be read).
double DureeVoix(const std::string& fichier);
// Whether a voice file holds all its header announces: a page may start the game while a line
// is still a bare header. A file that cannot be read, or is no RIFF file, counts as arrived, so
// that playing it fails as it always did.
bool VoixArrivee(const std::string& fichier);

void InitSon(Jeu& jeu);
// InitSon in two steps, so that the sounds can load on another thread while the screen is set
// up: ChargeSons touches nothing but the audio device and returns the files it could not use,
// in slot order; SignaleSons tells the player about them.
std::vector<std::string> ChargeSons(const std::string& dossierDonnees, Audio& audio);
void SignaleSons(Jeu& jeu, const std::vector<std::string>& inutilisables);
void ChargeSon(Jeu& jeu, const std::string& fichier, int numero);
void JoueSon(Jeu& jeu, int numero, double volume, bool boucle);
double ChargeVoix(Jeu& jeu, const std::string& fichier);

}  // namespace vash
