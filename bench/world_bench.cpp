// The world's costs: a whole new game and the random draws it is made of, and a save and a load
// of a slot.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "world/nouvelle_partie.h"
#include "world/sauvegarde.h"

namespace vash {
namespace {

// A save folder whose marker says the first start is done, so a new game writes nothing.
struct DossierBanc : DossierTemp {
  DossierBanc() { Ecrit("FirstRun.dat", "\1"); }
};

void BM_NouvellePartie(benchmark::State& state) {
  DossierBanc dossier;
  auto jeu = std::make_unique<Jeu>();
  jeu->dossierSauvegarde = dossier.chemin;
  for (auto _ : state) NouvellePartie(*jeu);
}
BENCHMARK(BM_NouvellePartie)->Unit(benchmark::kMillisecond);

// One draw of the game's random source: a new game makes over a hundred thousand of them, most
// in the mazes.
void BM_Tirage(benchmark::State& state) {
  AleatoireStd alea(1);
  for (auto _ : state) benchmark::DoNotOptimize(alea.Tirage());
}
BENCHMARK(BM_Tirage);

void BM_SauverPartie(benchmark::State& state) {
  DossierBanc dossier;
  auto jeu = std::make_unique<Jeu>();
  jeu->dossierSauvegarde = dossier.chemin;
  NouvellePartie(*jeu);
  for (auto _ : state) benchmark::DoNotOptimize(SauverPartie(*jeu, "save1.dat"));
}
BENCHMARK(BM_SauverPartie)->Unit(benchmark::kMillisecond);

void BM_ChargerPartie(benchmark::State& state) {
  DossierBanc dossier;
  auto jeu = std::make_unique<Jeu>();
  jeu->dossierSauvegarde = dossier.chemin;
  NouvellePartie(*jeu);
  SauverPartie(*jeu, "save1.dat");
  for (auto _ : state) benchmark::DoNotOptimize(ChargerPartie(*jeu, "save1.dat"));
}
BENCHMARK(BM_ChargerPartie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vash
