// Runs the real game once, to its end, with standard input empty and standard error kept: for
// the tests of how it stops or what it says.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "commun/dossier_temp.h"
#include "e2e/chemins.h"

namespace vash::e2e {

struct Issue {
  bool termine = false;  // it exited by itself (not killed by a signal, not stuck)
  int code = -1;         // its exit status when it did
  std::string erreurs;   // what it wrote on standard error
  std::string sortie;    // and on standard output
};

struct Lancement {
  std::vector<std::string> args;
  std::vector<std::string> ajoute;  // environment settings (NAME=value)
  std::vector<std::string> retire;  // names removed from the environment
  std::string entree;               // standard input
  uid_t utilisateur = 0;            // not 0: the program runs as this user (root's tests)
  rlim_t tailleMax = 0;             // not 0: the largest file it may write, a full disk's stand-in
};

// A program still running after `limite` is killed (only it: its own pid).
inline Issue Execute(const Lancement& l, std::chrono::seconds limite = std::chrono::seconds(60)) {
  DossierTemp dossier;
  const std::string fichier = dossier.Fichier("stderr");
  dossier.Ecrit("stdin", l.entree);
  const std::string entree = dossier.Fichier("stdin");
  const std::string sortie = dossier.Fichier("stdout");
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(entree.c_str(), O_RDONLY);
    const int err = open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (l.tailleMax) {
      // Writing past the limit then fails as on a full disk, instead of ending the program.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit r{l.tailleMax, l.tailleMax};
      setrlimit(RLIMIT_FSIZE, &r);
    }
    if (l.utilisateur && (setgid(l.utilisateur) != 0 || setuid(l.utilisateur) != 0)) _exit(126);
    const auto& args = l.args;
    const auto& ajoute = l.ajoute;
    const auto& retire = l.retire;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& r : retire) unsetenv(r.c_str());
    for (const auto& e : ajoute) putenv(strdup(e.c_str()));
    std::vector<char*> argv;
    std::string binaire = CheminBinaire();
    argv.push_back(binaire.data());
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Issue issue;
  int statut = 0;
  const auto fin = std::chrono::steady_clock::now() + limite;
  while (waitpid(pid, &statut, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > fin) {
      kill(pid, SIGKILL);
      waitpid(pid, &statut, 0);
      issue.erreurs = dossier.Lit("stderr");
      issue.sortie = dossier.Lit("stdout");
      return issue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  issue.termine = WIFEXITED(statut);
  issue.code = issue.termine ? WEXITSTATUS(statut) : -1;
  issue.erreurs = dossier.Lit("stderr");
  issue.sortie = dossier.Lit("stdout");
  return issue;
}

// How many times `texte` appears in `dans`.
inline int Compte(const std::string& dans, const std::string& texte) {
  int n = 0;
  for (size_t p = dans.find(texte); p != std::string::npos; p = dans.find(texte, p + 1)) ++n;
  return n;
}

}  // namespace vash::e2e
