// The per-frame costs of the action panel, the widgets and the character screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/jeu.h"
#include "characters/confrontation.h"
#include "characters/dialogue.h"
#include "menus/construit_actions.h"
#include "menus/cree_menus.h"
#include "screen/panneau.h"

namespace vash {
namespace {

// One HUD frame's share: the four action lines and the sixteen widgets, one of them hovered.
void BM_LignesEtWidgets(benchmark::State& state) {
  auto jeu = std::make_unique<Jeu>();
  jeu->modeJeu = 3;
  CreeMenus(*jeu);
  ConstruitActions(*jeu);
  jeu->sourisX = 100;
  jeu->sourisY = 672;
  jeu->deltaTemps = 1.0 / 60;
  for (auto _ : state) {
    jeu->affichage->BeginScene();
    AfficheActions(*jeu);
    GereMenus(*jeu);
  }
}
BENCHMARK(BM_LignesEtWidgets)->Unit(benchmark::kMicrosecond);

// The drug list rebuilt from a full inventory (a rebuild follows every change of situation).
void BM_ListeDesDrogues(benchmark::State& state) {
  auto jeu = std::make_unique<Jeu>();
  jeu->modeJeu = 3;
  jeu->sousMode = 32;
  jeu->joueur.inventaire.clear();
  for (int i = 0; i < state.range(0); ++i)
    jeu->joueur.inventaire.push_back({0, Integer(i % 101), FAUX});
  jeu->joueur.nbObjets = Integer(jeu->joueur.inventaire.size());
  for (auto _ : state) ConstruitActions(*jeu);
}
BENCHMARK(BM_ListeDesDrogues)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame of a fight's character screen: strike cycle, animation and drawing.
void BM_EcranDuCombat(benchmark::State& state) {
  auto jeu = std::make_unique<Jeu>();
  jeu->modeJeu = 4;
  jeu->joueur.zoneCourante = 3;
  Personnages& p = jeu->personnageCourant;
  p.cree({.repertoire = "e4",
          .repertoireVOIX = "M5",
          .defense_moral = 5,
          .defense_intellect = 5,
          .defense_confiance = 5,
          .defense_courage = 5});
  PrepareAtaque(*jeu);
  jeu->deltaTemps = 1.0 / 60;
  for (auto _ : state) {
    jeu->affichage->BeginScene();
    if (jeu->sousMode == 1) PrepareAtaque(*jeu);
    AfficherDIAL(*jeu);
  }
}
BENCHMARK(BM_EcranDuCombat)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vash
