// A monkey at the mouse: random moves and clicks, mostly on the widgets, for a long stretch of
// game time. After every step the game must still answer with a sound state; a quit (the monkey
// may click "Oui") must end the program cleanly, and a new game starts.
//
// Knobs (environment): VASH_MONKEY_SECONDS game time to play (default 120), VASH_MONKEY_SEED
// (default 1). Run it in a build with AddressSanitizer: a sanitizer report ends the program
// with an error, which fails the test. The commands go to VASH_MONKEY_LOG when set, so a
// failure can be replayed.
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <set>

#include "commun/ecran.h"
#include "e2e/binaire.h"
#include "gtest/gtest.h"

namespace vash::e2e {
namespace {

double Reglage(const char* nom, double defaut) {
  const char* v = std::getenv(nom);
  return v && *v ? std::atof(v) : defaut;
}

// The mode and sub-mode pairs the game may be in.
bool PaireConnue(int mode, int sous) {
  static const std::set<std::pair<int, int>> paires = {{0, 0}, {3, 0},  {3, 1},  {3, 3},
                                                       {3, 4}, {3, 31}, {3, 32}, {3, 203},
                                                       {4, 0}, {4, 1},  {4, 2},  {4, 666}};
  return mode == 5 || paires.count({mode, sous}) > 0;
}

// Everything a step must leave sound; returns what is wrong, or nothing.
std::string Defaut(const nlohmann::json& e) {
  const int mode = e["modeJeu"], sous = e["sousMode"];
  if (!PaireConnue(mode, sous))
    return "mode " + std::to_string(mode) + " / " + std::to_string(sous);
  const double l = e["luminosite"];
  if (!(l >= 0.0 && l <= 1.0)) return "luminosity " + std::to_string(l);
  const auto& j = e["joueur"];
  const int zone = j["zoneCourante"];
  // Zone 0 only before the first arrival (and inside a new game's first fade).
  if (zone < 0 || zone > 102 || (zone == 0 && mode != 3 && mode != 0))
    return "zone " + std::to_string(zone);
  for (const char* c : {"salleX", "salleY"})
    if (j[c] < 1 || j[c] > 4) return std::string(c) + " " + j[c].dump();
  const auto& inv = j["inventaire"];
  const int n = j["nbObjets"];
  if (n < 0 || size_t(n) > inv.size()) return "nbObjets " + std::to_string(n);
  for (int k = 0; k < n; ++k) {
    const int genre = inv[size_t(k)]["genre"], numero = inv[size_t(k)]["numero"];
    if (genre < -1 || genre > 4 || (genre == 0 && (numero < 0 || numero > 100)) ||
        (genre == 1 && (numero < 0 || numero > 14)))
      return "object " + inv[size_t(k)].dump();
  }
  for (const char* a : {"moral", "courage", "intellect", "confiance"}) {
    const long v = j[a], max = j[std::string(a) + "Max"];
    if (max < 0 || v > max + 1000000) return std::string(a) + " " + std::to_string(v);
  }
  for (const char* c : {"clef1", "clef2"})
    if (j[c] != 0 && j[c] != -1) return std::string(c) + " " + j[c].dump();
  if (e["actions"].size() > 200) return "actions " + std::to_string(e["actions"].size());
  return {};
}

class Singe {
 public:
  explicit Singe(uint64_t graine) : alea_(graine) {
    if (const char* f = std::getenv("VASH_MONKEY_LOG")) log_.open(f);
  }

  // Sends a command, keeping the last ones for the report.
  nlohmann::json Envoie(Binaire& jeu, const std::string& c) {
    derniers_.push_back(c);
    if (derniers_.size() > 40) derniers_.pop_front();
    if (log_) log_ << c << '\n';
    return jeu.Commande(c);
  }

  // One gesture: mostly a click on a widget, sometimes anywhere, sometimes only a move.
  void Geste(Binaire& jeu, double& tempsJeu, long& images) {
    const int quoi = Tire(100);
    int x, y;
    if (quoi < 55) {  // an action line, else a scroll row: a column of the panel, then a row
      x = ecran::DEFILE_HAUT.x + Tire(ecran::DEFILE_HAUT.largeur);
      ecran::Cible rangee = ecran::DEFILE_BAS;
      if (quoi < 45)
        rangee = ecran::Ligne(Tire(4));
      else if (Tire(2))
        rangee = ecran::DEFILE_HAUT;
      y = rangee.y + Tire(rangee.hauteur);
    } else if (quoi < 75) {  // an arrow
      const ecran::Cible& f = ecran::FLECHES[Tire(4)].cible;
      x = f.x + Tire(f.largeur);
      y = f.y + Tire(f.hauteur);
    } else {  // anywhere, edges included
      x = Tire(1024);
      y = Tire(768);
    }
    Envoie(jeu, "mouse " + std::to_string(x) + " " + std::to_string(y));
    if (quoi < 95) {
      Envoie(jeu, "step 1");
      Envoie(jeu, "click");
    } else if (quoi < 97) {
      Envoie(jeu, "focus 0");
      Envoie(jeu, "step 3");
      Envoie(jeu, "focus 1");
    }
    // Short steps around clicks, long ones to let fades and fights play out.
    const int n = 1 + Tire(Tire(4) == 0 ? 40 : 6);
    const double dt = Tire(3) == 0 ? 1.0 / 60 : 0.1;
    Envoie(jeu, "step " + std::to_string(n) + " " + std::to_string(dt));
    tempsJeu += n * dt + 1.0 / 60;
    images += n + 1;
  }

  std::string Derniers() const {
    std::string s;
    for (const auto& c : derniers_) s += "  " + c + "\n";
    return s;
  }

 private:
  int Tire(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(alea_)); }
  std::mt19937_64 alea_;
  std::deque<std::string> derniers_;
  std::ofstream log_;
};

TEST(Singe, RandomClicksNeverBreakTheGame) {
  signal(SIGPIPE, SIG_IGN);  // a quit closes the pipe under the monkey's feet
  const double duree = Reglage("VASH_MONKEY_SECONDS", 120);
  const uint64_t graine = uint64_t(Reglage("VASH_MONKEY_SEED", 1));
  Singe singe(graine);
  double tempsJeu = 0;
  long images = 0;
  int parties = 0, quitte = 0;
  while (tempsJeu < duree) {
    auto jeu = std::make_unique<Binaire>(
        std::vector<std::string>{"--seed", std::to_string(graine + uint64_t(parties))});
    ++parties;
    bool enCours = true;
    while (enCours && tempsJeu < duree) {
      try {
        singe.Geste(*jeu, tempsJeu, images);
        const nlohmann::json e = singe.Envoie(*jeu, "state");
        const std::string defaut = Defaut(e);
        ASSERT_TRUE(defaut.empty()) << defaut << " after\n" << singe.Derniers();
      } catch (const std::runtime_error&) {
        // The program ended: only a clean quit is allowed.
        ASSERT_EQ(jeu->Fin(), 0) << "the game died after\n" << singe.Derniers();
        ++quitte;
        enCours = false;
      }
    }
    if (enCours) {
      singe.Envoie(*jeu, "quit");
      ASSERT_EQ(jeu->Fin(), 0) << "the game ended badly after\n" << singe.Derniers();
    }
  }
  std::printf("monkey: seed %llu, %.0f s of game time, %ld frames, %d games, %d quits\n",
              (unsigned long long)graine, tempsJeu, images, parties, quitte);
}

}  // namespace
}  // namespace vash::e2e
