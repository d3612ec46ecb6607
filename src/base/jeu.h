// The whole state of a game, in one object. The subsystems' state is gathered from their own
// records so that every field keeps its game name: jeu.joueur, jeu.zones, jeu.textures, ...
#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/affichage.h"
#include "base/audio.h"
#include "base/etat.h"
#include "base/etat_actions.h"
#include "base/etat_graphique.h"
#include "base/journal.h"
#include "base/langue.h"
#include "base/monde.h"
#include "base/personnages.h"
#include "base/plateforme.h"
#include "base/reglages.h"
#include "base/types.h"

namespace vash {

// A tap's steps: the pointer shown hovering for a frame, then the click, then parked.
enum class EtapeDoigt : uint8_t { Rien, Survol, Clic, Gare };

// The game shell's variables (the player, the mode, the transition, the frame's clock, the
// pointer, the flash and the message line).
struct EtatPartie {
  EtatJoueur joueur;
  Integer modeJeu = 0;
  Long sousMode = 0;
  EtatTransition transition;

  bool jeuEnCours = false;
  bool fenetreActive = false;
  double tempsPrecedent = 0;
  double deltaTemps = 0;
  double tempsAffiche = 0;
  Long sourisX = 0, sourisY = 0;
  bool clicRecu = false, clicEnCours = false;
  double anglePanorama = 0;
  double tempsCoup = 0;
  double tempsPulsation = 0;
  double flashRouge = 0, flashVert = 0, flashBleu = 0;
  double flashCibleRouge = 0, flashCibleVert = 0, flashCibleBleu = 0;
  std::string messageCourant;
  // The language of the texts; the world a seed makes never depends on it.
  Langue langue = Langue::Francais;
  Personnages personnageCourant;
  std::array<std::string, 4> titresSauvegardes{};
  Long frame = 0;                    // frames run since the start (control mode)
  bool focusPerduDemarrage = false;  // lost while setting up: the game starts held
  bool musiqueTenue = false;         // the music was stopped while the game is held
  // The settings screen: while it is open the game is held and the screen alone runs.
  struct EtatEcranReglages {
    bool ouvert = false;
    int choisi = 0;    // the control the keyboard and the light are on
    int survole = -1;  // the control under the pointer; -1: none
    std::array<double, 11> eclats{};
    double temps = 0;  // the clock at the screen's last frame
  } ecranReglages;
  // A controller's left stick (-1..1) and the pointer it moves, between the screen's pixels.
  struct {
    double axeX = 0, axeY = 0;
    double x = 0, y = 0;
  } manette;
  // A finger on the screen: where it went down, whether it has dragged, and a tap's step.
  struct {
    bool pose = false, glisse = false;
    double x = 0, y = 0;
    EtapeDoigt etape = EtapeDoigt::Rien;
  } doigt;
};

// Where the game reads its data and writes its saves, and the player's settings.
struct Chemins {
  std::string dossierDonnees = ".";     // data2/, room2/, snd/, ... and 1.mp3
  std::string dossierSauvegarde = ".";  // save slots, FirstRun.dat, TempFile.Bmp
  std::string dossierCaptures = "screenshots";
  std::string fichierReglages;  // empty: the settings are never written
  Reglages reglages;
  Langue langueSysteme = Langue::Francais;  // the language the setting "auto" stands for
  // Microseconds of pause in every 64 KiB of a save being written: only the tests that cut the
  // power in the middle of a save set it (VASH_ESSAI_ECRITURE_LENTE, read in control mode).
  int pauseEcritureEssai = 0;
  Journal journal;
};

struct Jeu : EtatPartie, EtatMonde, EtatActions, EtatGraphique, EtatSon, Chemins {
  // With no argument a game gets do-nothing seams: a manual clock, a seeded random source, a
  // recording display and silent audio. The real program replaces them.
  Jeu();
  ~Jeu();
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  double r() { return alea->Tirage(); }

  Horloge* horloge;
  Aleatoire* alea;
  Affichage* affichage;
  Audio* audio;
  Musique* musique;
  Fenetre* fenetre;

  // The seams built by the constructor; replacing a pointer above leaves these unused.
  std::unique_ptr<HorlogeManuelle> horlogeManuelle;
  std::unique_ptr<AleatoireStd> aleaStd;
  std::unique_ptr<Affichage> affichageDefaut;
  std::unique_ptr<Audio> audioDefaut;
  std::unique_ptr<Musique> musiqueDefaut;
  std::unique_ptr<FenetreNulle> fenetreNulle;
};

}  // namespace vash
