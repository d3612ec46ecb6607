// The screen's own work: the effects, the flame set-up and whole frames of each mode on the
// recording display (no pixels drawn: what the game itself costs a frame).
#include <benchmark/benchmark.h>

#include <memory>

#include "base/jeu.h"
#include "base/personnages.h"
#include "characters/flamme.h"
#include "commun/dossier_temp.h"
#include "graphics/fx.h"
#include "shell/boucle.h"
#include "world/salles.h"
#include "world/transition.h"

namespace vash {
namespace {

TextureP Bruit(int cote) {
  auto t = std::make_shared<Texture>();
  t->largeur = t->hauteur = cote;
  t->pixels.resize(size_t(cote) * size_t(cote));
  uint32_t x = 12345;
  for (auto& p : t->pixels) {
    x = x * 1103515245u + 12345u;
    p = uint16_t(x >> 16);
  }
  return t;
}

// A character's picture: an opaque disc on black.
TextureP Silhouette() {
  TextureP t = Bruit(512);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x)
      if ((x - 256) * (x - 256) + (y - 300) * (y - 300) > 200 * 200) t->EcritPixel(x, y, 0);
  return t;
}

std::unique_ptr<Jeu> Partie() {
  // One save folder for all the games of the run: the first start writes its slots there once.
  static const DossierTemp sauvegardes;
  auto jeu = std::make_unique<Jeu>();
  jeu->dossierDonnees = "/nonexistent";
  jeu->dossierSauvegarde = sauvegardes.chemin;
  DemarreJeu(*jeu);
  for (int n = 0; n <= 30; ++n) jeu->textures[size_t(n)] = Bruit(256);
  jeu->textures[TEXTURE_TUNNEL] = Bruit(1024);
  jeu->textures[TEXTURE_PLASMA_1] = Bruit(512);
  jeu->textures[TEXTURE_PLASMA_2] = Bruit(512);
  jeu->textures[TEXTURE_VOILE_FRAPPE] = Bruit(512);
  for (size_t p = 0; p < 3; ++p) jeu->texturesPerso[p] = Silhouette();
  for (int i = 0; i < 200; ++i) {  // the new game's first zone fades in
    jeu->horlogeManuelle->Avance(1.0 / 60);
    UneImage(*jeu);
  }
  jeu->transition = EtatTransition{};
  jeu->transition.luminosite = 1;
  jeu->messageCourant = std::string(120, 'x');
  return jeu;
}

void Images(benchmark::State& state, Jeu& jeu) {
  for (auto _ : state) {
    jeu.horlogeManuelle->Avance(1.0 / 60);
    UneImage(jeu);
  }
}

void BM_EffetTunnel(benchmark::State& state) {
  auto jeu = Partie();
  jeu->deltaTemps = 1.0 / 60;
  for (auto _ : state) EffetTunnel(*jeu);
}
BENCHMARK(BM_EffetTunnel);

void BM_EffetPlasma(benchmark::State& state) {
  auto jeu = Partie();
  jeu->deltaTemps = 1.0 / 60;
  jeu->couchePlasma = Integer(state.range(0));
  for (auto _ : state) EffetPlasma(*jeu);
}
BENCHMARK(BM_EffetPlasma)->Arg(1)->Arg(2);

void BM_InitFlame(benchmark::State& state) {
  auto jeu = Partie();
  for (auto _ : state) InitFlame(*jeu);
}
BENCHMARK(BM_InitFlame)->Unit(benchmark::kMillisecond);

// Exploring a room: kind 1 (tunnel and inscription) or 2 (plasma and safe).
void BM_ImageExploration(benchmark::State& state) {
  auto jeu = Partie();
  Salle& s = jeu->zones[1].salles[size_t(jeu->joueur.salleX)][size_t(jeu->joueur.salleY)];
  s.contenu = Integer(state.range(0));
  jeu->modeJeu = 3;
  PrepareSalle(*jeu);
  jeu->textureSalle = Bruit(256);
  Images(state, *jeu);
}
BENCHMARK(BM_ImageExploration)->Arg(1)->Arg(2);

void BM_ImageCombat(benchmark::State& state) {
  auto jeu = Partie();
  Salle& s = jeu->zones[1].salles[size_t(jeu->joueur.salleX)][size_t(jeu->joueur.salleY)];
  s.contenu = 3;
  s.espece = 2;
  jeu->modeJeu = 3;
  PrepareSalle(*jeu);
  for (size_t p = 0; p < 3; ++p) jeu->texturesPerso[p] = Silhouette();
  InitFlame(*jeu);
  jeu->tempsCoup = 1e9;  // the hit picture stays on screen
  Images(state, *jeu);
}
BENCHMARK(BM_ImageCombat);

void BM_ImageZoneSpeciale(benchmark::State& state) {
  auto jeu = Partie();
  jeu->joueur.zoneCourante = 101;
  EntrerZone(*jeu);
  jeu->transition.luminosite = 1;
  Images(state, *jeu);
}
BENCHMARK(BM_ImageZoneSpeciale);

void BM_ImageFin(benchmark::State& state) {
  auto jeu = Partie();
  jeu->modeJeu = 5;
  Images(state, *jeu);
}
BENCHMARK(BM_ImageFin);

}  // namespace
}  // namespace vash
