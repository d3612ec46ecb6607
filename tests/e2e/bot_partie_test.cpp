// The bot plays the real game: through zone 101 here, whole games in the long checks.
//
// Knobs (environment): VASH_BOT_SHORT_SEED the seed of the short form (default 4);
// VASH_BOT_SEEDS seeds to play to the end, comma-separated (skipped when it is not set);
// VASH_BOT_FRAMES the frame budget of one seed (default 400000); VASH_BOT_LOG the file that
// receives every command (default: a file in the temporary folder, named on failure).
// VASH_BOT_DATA the game's data folder (default: an empty one, the game plays without pictures);
// VASH_LANGUE the game's language (fr by default, en);
// VASH_BOT_SECONDS turns on the long run: the bot plays seed after seed for that many seconds
// of wall-clock time, and the game's memory and frame times are reported.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/catalogue.h"
#include "bot/joueur.h"
#include "commun/dossier_temp.h"
#include "commun/environnement.h"
#include "e2e/binaire.h"
#include "e2e/chemins.h"

namespace vash::bot {
namespace {

// The real game, with the generated data when VASH_BOT_DATA names its folder, else with none:
// then no voice sets the faces' draws of the random source, and a seed plays exactly as it does
// in the test program (build/tests/test_bot), which can replay it in seconds.
std::vector<std::string> Arguments(uint64_t graine, const std::string& vide) {
  return {"--seed", std::to_string(graine),  "--data", Env("VASH_BOT_DATA", vide),
          "--lang", Env("VASH_LANGUE", "fr")};
}

class ConnexionBinaire : public Connexion {
 public:
  // The bot reads the lines in the game's language: this process opens the same catalogues.
  explicit ConnexionBinaire(uint64_t graine) : jeu_(Arguments(graine, vide_.chemin)) {
    OuvreCatalogues(std::string(e2e::DossierJeu()) + "/locale");
  }
  nlohmann::json Commande(const std::string& ligne) override { return jeu_.Commande(ligne); }

 private:
  DossierTemp vide_;
  e2e::Binaire jeu_;
};

std::string Journal() {
  return Env("VASH_BOT_LOG", (std::filesystem::temp_directory_path() / "vash-bot.log").string());
}

// Each test's log starts empty: its seeds follow one another in it.
std::string JournalNeuf() {
  std::filesystem::remove(Journal());
  return Journal();
}

// The resident memory of this test's child process (the game), in kB.
long MemoireJeu() {
  DIR* d = opendir("/proc");
  long kb = -1;
  while (dirent* f = d ? readdir(d) : nullptr) {
    std::ifstream stat(std::string("/proc/") + f->d_name + "/stat");
    std::string ligne;
    if (!std::getline(stat, ligne)) continue;
    std::istringstream l(ligne.substr(ligne.rfind(')') + 2));
    char etat;
    int parent;
    l >> etat >> parent;
    if (parent != getpid()) continue;
    std::ifstream status(std::string("/proc/") + f->d_name + "/status");
    while (std::getline(status, ligne))
      if (ligne.rfind("VmRSS:", 0) == 0) kb = std::atol(ligne.c_str() + 6);
  }
  if (d) closedir(d);
  return kb;
}

double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

// The short form: one seed through the real game's control mode, from a new game to zone 6,
// where zone 101's guide sends the player once zone 5's priest has carried him off. The whole
// game through the real binary is the long checks' (VASH_BOT_SEEDS).
TEST(Bot, PlaysTheRealGameThroughZone101) {
  const uint64_t graine = std::stoull(Env("VASH_BOT_SHORT_SEED", "4"));
  Joueur bot(std::make_unique<ConnexionBinaire>(graine), graine, JournalNeuf());
  bool vu101 = false;
  const bool atteint = bot.Joue(60000, 1800, [&](const json& e) {
    const int zone = e["joueur"]["zoneCourante"];
    vu101 = vu101 || zone == 101;
    return vu101 && zone == 6;
  });
  std::printf("bot: seed %llu %s after %ld frames, %d deaths\n", (unsigned long long)graine,
              atteint ? "reached zone 6 through zone 101" : "did not reach zone 6", bot.images(),
              bot.morts());
  EXPECT_TRUE(atteint) << "replay the commands of " << Journal();
}

TEST(Bot, PlaysEachSeedToTheEnd) {
  // Opt-in: each seed takes minutes in software OpenGL.
  if (!std::getenv("VASH_BOT_SEEDS")) GTEST_SKIP() << "set VASH_BOT_SEEDS (e.g. 1,2,3) to play";
  const long budget = std::atol(Env("VASH_BOT_FRAMES", "400000").c_str());
  JournalNeuf();
  for (const uint64_t g : Graines("VASH_BOT_SEEDS", "1")) {
    Joueur bot(std::make_unique<ConnexionBinaire>(g), g, Journal());
    const bool fini = bot.Joue(budget);
    std::printf("bot: seed %llu %s after %ld frames, %d deaths, deepest zone %d\n",
                (unsigned long long)g, fini ? "finished" : "did not finish", bot.images(),
                bot.morts(), bot.zoneMax());
    EXPECT_TRUE(fini) << "seed " << g << ": replay the commands of " << Journal();
  }
}

TEST(Bot, LongRun) {
  const double secondes = std::atof(Env("VASH_BOT_SECONDS", "0").c_str());
  if (secondes <= 0) GTEST_SKIP() << "set VASH_BOT_SECONDS to run it";
  JournalNeuf();
  const auto debut = std::chrono::steady_clock::now();
  auto ecoule = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  };
  std::vector<double> temps;
  long images = 0, pireCroissance = 0, pireSecondeMoitie = 0, premierDebut = -1, premiereFin = -1;
  int parties = 0, finies = 0;
  // One game per process: its memory after the first fade, then after every minute of play.
  for (uint64_t graine = 1; ecoule() < secondes; ++graine) {
    Joueur bot(std::make_unique<ConnexionBinaire>(graine), graine, Journal());
    bot.Joue(60, 1e9);
    std::vector<long> memoire{MemoireJeu()};
    bool fini = false;
    for (long avant = -1; !fini && ecoule() < secondes && bot.images() != avant;) {
      avant = bot.images();
      fini = bot.Joue(100000000, std::min(60.0, secondes - ecoule()));
      memoire.push_back(MemoireJeu());
    }
    finies += fini ? 1 : 0;
    const long apres = memoire.back(), milieu = memoire[memoire.size() / 2];
    if (premierDebut < 0) premierDebut = memoire.front(), premiereFin = apres;
    pireCroissance = std::max(pireCroissance, apres - memoire.front());
    pireSecondeMoitie = std::max(pireSecondeMoitie, apres - milieu);
    std::string courbe;
    for (long kb : memoire) courbe += " " + std::to_string(kb);
    std::printf("long run: seed %llu %s after %ld frames, memory (kB) every minute:%s\n",
                (unsigned long long)graine, fini ? "finished" : "stopped", bot.images(),
                courbe.c_str());
    EXPECT_LT(apres, memoire.front() * 3 / 2 + 20000) << "the game's memory grows, seed " << graine;
    ++parties;
    images += bot.images();
    temps.insert(temps.end(), bot.tempsImages().begin(), bot.tempsImages().end());
  }
  std::printf(
      "long run: %.0f s, %d games (%d finished), %ld frames, first game's memory %ld kB -> %ld "
      "kB, worst growth %ld kB (%ld kB over a game's second half), frame time median %.2f ms, "
      "99th percentile %.2f ms\n",
      ecoule(), parties, finies, images, premierDebut, premiereFin, pireCroissance,
      pireSecondeMoitie, 1000 * Quantile(temps, 0.5), 1000 * Quantile(temps, 0.99));
}

}  // namespace
}  // namespace vash::bot
