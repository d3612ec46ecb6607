// The real game in a window of an X server of its own, its pointer moved and clicked by xdotool: a
// session recorded with --record and replayed in control mode reaches the state the session
// ended in; a window closed while the game loads ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "e2e/binaire.h"
#include "e2e/serveur_x.h"

namespace vash::e2e {
namespace {

using namespace std::chrono_literals;

std::string Commande(const std::string& ligne) {
  std::string sortie;
  if (FILE* f = popen(ligne.c_str(), "r")) {
    char tampon[256];
    while (fgets(tampon, sizeof tampon, f)) sortie += tampon;
    pclose(f);
  }
  return sortie;
}

// xdotool moves and clicks the pointer on the test's own X server.
bool Xdotool() {
  return !Commande("command -v xdotool").empty();
}

// The game, a real window on the X display; `enregistrement` names the recording, if any.
class PartieX11 {
 public:
  PartieX11(const std::string& sauvegardes, const std::string& enregistrement = {}) {
    std::vector<std::string> args = {
        CheminBinaire(), "--skip-launcher", "--windowed", "--seed",   "7",
        "--data",        DossierJeu(),      "--save-dir", sauvegardes};
    if (!enregistrement.empty()) args.insert(args.end(), {"--record", enregistrement});
    pid_ = fork();
    if (pid_ == 0) {
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~PartieX11() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The game's window, once it is up.
  std::string Fenetre() {
    for (int i = 0; i < 100; ++i) {
      std::string w = Commande("xdotool search --pid " + std::to_string(pid_) +
                               " --name '^Vashmire$' 2>/dev/null | head -n 1");
      while (!w.empty() && w.back() == '\n') w.pop_back();
      if (!w.empty()) return w;
      std::this_thread::sleep_for(100ms);
    }
    return {};
  }
  // A termination signal closes the game as its window's close button does; -1 when it has
  // not ended within half a minute.
  int Ferme() {
    kill(pid_, SIGTERM);
    int statut = 0;
    for (int i = 0; i < 300; ++i) {
      if (waitpid(pid_, &statut, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
      }
      std::this_thread::sleep_for(100ms);
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
};

TEST(Enregistrement, ARecordedSessionReplaysToTheSameState) {
  ServeurX x;
  if (!x.Pret() || !Xdotool()) GTEST_SKIP() << "needs Xvfb and xdotool";
  DossierTemp dossier;
  const std::string fichier = dossier.Fichier("session.txt");
  DossierTemp sauvegardes;
  {
    PartieX11 partie(sauvegardes.chemin, fichier);
    const std::string w = partie.Fenetre();
    ASSERT_FALSE(w.empty()) << "the game window never appeared";
    std::this_thread::sleep_for(2500ms);  // the first fade-in
    const struct {
      int x, y;
      bool clic;
    } gestes[] = {{512, 300, false}, {900, 300, false}, {300, 700, true}, {300, 720, true}};
    for (const auto& g : gestes) {
      Commande("xdotool mousemove --window " + w + " " + std::to_string(g.x) + " " +
               std::to_string(g.y));
      std::this_thread::sleep_for(400ms);
      if (g.clic) Commande("xdotool click 1");
      std::this_thread::sleep_for(600ms);
    }
    EXPECT_EQ(partie.Ferme(), 0);
  }

  std::ifstream in(fichier);
  std::vector<std::string> commandes;
  std::string attendu, ligne;
  int images = 0, souris = 0, clics = 0;
  bool graine = false;
  const std::string marque = "# expected state: ";
  while (std::getline(in, ligne)) {
    graine |= ligne == "# seed 7";
    if (ligne.rfind(marque, 0) == 0) attendu = ligne.substr(marque.size());
    if (ligne.empty() || ligne[0] == '#') continue;
    images += ligne.rfind("step 1 ", 0) == 0;
    souris += ligne.rfind("mouse ", 0) == 0;
    clics += ligne == "click";
    commandes.push_back(ligne);
  }
  EXPECT_TRUE(graine);
  EXPECT_GT(images, 10);
  EXPECT_GE(souris, 4);
  EXPECT_EQ(clics, 2);
  ASSERT_FALSE(attendu.empty());
  ASSERT_GE(commandes.size(), 2u);
  ASSERT_EQ(commandes.back(), "quit");
  commandes.pop_back();
  ASSERT_EQ(commandes.back(), "state");

  Binaire replay({"--seed", "7", "--data", DossierJeu()});
  std::string etat;
  for (const auto& c : commandes) etat = replay.CommandeBrute(c);
  EXPECT_EQ(nlohmann::json::parse(etat), nlohmann::json::parse(attendu));
  EXPECT_GT(nlohmann::json::parse(etat)["frame"].get<int>(), 10);
}

TEST(FenetreX11, AWindowClosedWhileTheGameLoadsEndsIt) {
  ServeurX x;
  if (!x.Pret() || !Xdotool()) GTEST_SKIP() << "needs Xvfb and xdotool";
  DossierTemp sauvegardes;
  PartieX11 partie(sauvegardes.chemin);
  ASSERT_FALSE(partie.Fenetre().empty());  // created hidden, before the set-up
  EXPECT_EQ(partie.Ferme(), 0);
}

}  // namespace
}  // namespace vash::e2e
