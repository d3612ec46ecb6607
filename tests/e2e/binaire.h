// Drives the real game binary in control mode: commands in, one JSON answer per command out.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "commun/dossier_temp.h"
#include "commun/ecran.h"
#include "e2e/chemins.h"

namespace vash::e2e {

class Binaire {
 public:
  // Starts the game in control mode with a save folder of its own (or `dossierSauvegarde`).
  // `extra` are further arguments; `env` further environment settings (NAME=value);
  // `erreurs`, when given, the file that receives its standard error.
  explicit Binaire(std::vector<std::string> extra = {}, std::vector<std::string> env = {},
                   bool fenetre = true, const std::string& dossierSauvegarde = "",
                   const std::string& erreurs = "") {
    std::vector<std::string> args = {
        CheminBinaire(),
        "--control",
        "--skip-launcher",
        "--seed",
        "1",
        "--save-dir",
        dossierSauvegarde.empty() ? sauvegardes.chemin : dossierSauvegarde};
    if (fenetre) args.push_back("--windowed");
    bool graineDonnee = false;
    for (auto& a : extra) graineDonnee |= a == "--seed";
    if (graineDonnee) args.erase(args.begin() + 3, args.begin() + 5);
    args.insert(args.end(), extra.begin(), extra.end());
    Lance(args, env, erreurs);
  }
  ~Binaire() {
    if (pid_ > 0) {
      if (entree_) fclose(entree_);
      entree_ = nullptr;
      int statut = 0;
      for (int i = 0; i < 100 && waitpid(pid_, &statut, WNOHANG) == 0; ++i) usleep(50000);
      if (waitpid(pid_, &statut, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &statut, 0);
      }
    }
    if (sortie_) fclose(sortie_);
  }
  Binaire(const Binaire&) = delete;
  Binaire& operator=(const Binaire&) = delete;

  // Sends one command and returns its answer.
  nlohmann::json Commande(const std::string& ligne) {
    return nlohmann::json::parse(CommandeBrute(ligne));
  }
  std::string CommandeBrute(const std::string& ligne) {
    fprintf(entree_, "%s\n", ligne.c_str());
    fflush(entree_);
    std::string r;
    int c;
    while ((c = fgetc(sortie_)) != EOF && c != '\n') r += char(c);
    if (c == EOF && r.empty())
      throw std::runtime_error("the game ended before answering: " + ligne);
    return r;
  }
  nlohmann::json Etat() { return Commande("state"); }
  // Sends a command without waiting for its answer.
  void Envoie(const std::string& ligne) {
    fprintf(entree_, "%s\n", ligne.c_str());
    fflush(entree_);
  }
  // Cuts the power: SIGKILL to this game, and only to it.
  void Tue() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int statut = 0;
    waitpid(pid_, &statut, 0);
    pid_ = -1;
  }
  nlohmann::json Pas(int n, double dt = 1.0 / 60.0) {
    return Commande("step " + std::to_string(n) + " " + std::to_string(dt));
  }
  void Pointe(int x, int y) { Commande("mouse " + std::to_string(x) + " " + std::to_string(y)); }
  void Clic(int x, int y) {
    Pointe(x, y);
    Pas(1);
    Commande("click");
    Pas(1);
  }
  void Clic(const ecran::Cible& c) { Clic(c.clicX, c.clicY); }
  // Waits (in game time) until the current transition is over.
  nlohmann::json AttendTransition(int maxImages = 2000) {
    for (int i = 0; i < maxImages; i += 10) {
      nlohmann::json e = Etat();
      if (e["luminosite"].get<double>() >= 1.0 && e["transitionAction"] == 0 &&
          e["transitionRetour"] == 0)
        return e;
      Pas(10, 0.05);
    }
    return Etat();
  }
  // Closes standard input and returns the exit code.
  int Fin() {
    if (entree_) fclose(entree_);
    entree_ = nullptr;
    int statut = 0;
    waitpid(pid_, &statut, 0);
    pid_ = -1;
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
  }

  DossierTemp sauvegardes;

 private:
  void Lance(const std::vector<std::string>& args, const std::vector<std::string>& env,
             const std::string& erreurs) {
    int versJeu[2], depuisJeu[2];
    if (pipe(versJeu) != 0 || pipe(depuisJeu) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(versJeu[0], 0);
      dup2(depuisJeu[1], 1);
      close(versJeu[1]);
      close(depuisJeu[0]);
      if (!erreurs.empty()) dup2(open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (const char* inerte = DlcloseInerte()) {
        // The GL driver stays loaded to the end, where LeakSanitizer can see what it holds.
        setenv("LD_PRELOAD", inerte, 1);
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string options = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
      }
      for (const auto& e : env) putenv(strdup(e.c_str()));
      std::vector<char*> argv;
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(versJeu[0]);
    close(depuisJeu[1]);
    entree_ = fdopen(versJeu[1], "w");
    sortie_ = fdopen(depuisJeu[0], "r");
  }

  pid_t pid_ = -1;
  FILE* entree_ = nullptr;
  FILE* sortie_ = nullptr;
};

}  // namespace vash::e2e
