// Each family of data files adds its jobs; main runs them all. `AjouteX` is in `x.cpp`.
#pragma once

#include <string>

#include "taches.h"

namespace vash::assetgen {

struct Contexte {
  fs::path jeu;        // the data folder, beside the game's executable
  fs::path travail;    // scratch files of the external programs
  std::string police;  // DejaVu Sans Mono, for the font picture
};

void AjouteInterface(Taches& t, const Contexte& c);  // data2: panels, arrows, map tiles, hit
void AjouteEffets(Taches& t, const Contexte& c);     // data2: effect sources, masks, blanks
void AjoutePolice(Taches& t, const Contexte& c);     // data2/s010
void AjoutePanoramas(Taches& t, const Contexte& c);  // room2
void AjouteObjets(Taches& t, const Contexte& c);     // affi, coffres
void AjouteCreatures(Taches& t, const Contexte& c);  // mutant/e0..e14
void AjouteGuides(Taches& t, const Contexte& c);     // mutant/m1..m7
void AjouteLanceur(Taches& t, const Contexte& c);    // lanceur, icons
void AjouteSons(Taches& t, const Contexte& c);       // snd
void AjouteVoix(Taches& t, const Contexte& c);       // voice
void AjouteMusique(Taches& t, const Contexte& c);    // 1.mp3

}  // namespace vash::assetgen
