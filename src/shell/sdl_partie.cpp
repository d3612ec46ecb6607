#include "shell/sdl_partie.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "base/catalogue.h"

namespace vash {

namespace {

constexpr const char* SANS_ECRAN =
    N_("Ce jeu a besoin d'un bureau graphique (X11 ou Wayland), et aucun écran n'a pu être "
       "ouvert");

// With no display at all SDL falls back on a window nobody sees: the game would run there
// unseen and never end. Only a driver the user asked for by name (the control mode's tests ask
// for "offscreen") is taken as meant.
bool SansEcran() {
  const char* demande = std::getenv("SDL_VIDEODRIVER");
  if (demande && *demande) return false;
  const char* pilote = SDL_GetCurrentVideoDriver();
  const std::string p = pilote ? pilote : "";
  return p == "offscreen" || p == "dummy";
}

uint64_t GraineHorloge() {
  return uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

std::unique_ptr<Jeu> NouveauJeu(const Depart& d) {
  auto jeu = std::make_unique<Jeu>();
  jeu->dossierDonnees = d.chemins.donnees;
  jeu->dossierSauvegarde = d.chemins.sauvegardes;
  jeu->dossierCaptures = d.chemins.captures;
  jeu->fichierReglages = d.chemins.reglages;
  jeu->reglages = d.reglages;
  jeu->langue = d.langue;
  return jeu;
}

}  // namespace

Partie::Partie(const Depart& d, bool fenetre1024)
    : jeu(NouveauJeu(d)),
      graine(d.graine ? *d.graine : GraineHorloge()),
      alea(graine),
      fenetre(fenetre1024, d.chemins.donnees),
      affichage(fenetre.Fenetre(), fenetre1024) {}

bool DemarreSdl(const Depart& d) {
  const std::string sansEcran = TraduitUtf8(d.langue, SANS_ECRAN);
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::cerr << "vashmire: " << sansEcran << " (" << SDL_GetError() << ").\n";
    return false;
  }
  if (!d.controle && SansEcran()) {
    std::cerr << "vashmire: " << sansEcran << ".\n";
    SDL_Quit();
    return false;
  }
  return true;
}

void SignaleDonneesAbsentes(const Depart& d, bool boite) {
  std::string texte = TraduitUtf8(
      d.langue, "Les données du jeu (images, sons, musique) sont introuvables. Cherchées dans :");
  for (const auto& dossier : d.chemins.donneesEssayees) texte += "\n  " + dossier;
  std::cerr << "vashmire: " << texte << '\n';
  if (boite) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Vashmire", texte.c_str(), nullptr);
}

std::unique_ptr<Partie> PreparePartie(const Depart& d, bool fenetre1024, std::istream& commandes) {
  auto p = std::make_unique<Partie>(d, fenetre1024);
  if (!p->fenetre.Valide()) return nullptr;
  Jeu& j = *p->jeu;
  p->affichage.Ajuste(j.reglages.aspect == Aspect::Ajuste);
  p->affichage.ChoisitRendu(j.reglages.rendu);
  j.alea = &p->alea;
  j.affichage = &p->affichage;
  j.audio = &p->audio;
  j.musique = &p->musique;
  if (!d.controle) {
    j.horloge = &p->horloge;
    j.fenetre = &p->fenetre;
    return p;
  }
  p->affichage.SansCadence();  // time is driven by the commands
  // A test hook, read only in control mode: the power-cut test slows every save down so that
  // its kills land all along the write.
  if (const char* lente = std::getenv("VASH_ESSAI_ECRITURE_LENTE"))
    j.pauseEcritureEssai = std::max(0, std::atoi(lente));
  p->controle =
      std::make_unique<ModeControle>(j, *j.horlogeManuelle, commandes, std::cout, &p->fenetre);
  j.fenetre = p->controle.get();
  return p;
}

}  // namespace vash
