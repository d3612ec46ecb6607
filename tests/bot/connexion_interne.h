// The control mode run in this process, on a game whose display, sound and music record
// instead of playing: the rules are the real ones, a frame costs microseconds.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "bot/connexion.h"
#include "shell/controle.h"
#include "shell/jeu.h"
#include "shell/shell.h"

namespace vash::bot {

class ConnexionInterne : public Connexion {
 public:
  explicit ConnexionInterne(uint64_t graine) : alea_(graine) {
    std::string modele = (std::filesystem::temp_directory_path() / "vash-bot-XXXXXX").string();
    if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    sauvegardes_ = modele;
    jeu_->dossierSauvegarde = sauvegardes_;
    jeu_->alea = &alea_;
    jeu_->fenetre = &controle_;
    DemarreJeu(*jeu_);
  }
  ~ConnexionInterne() override {
    TermineJeu(*jeu_);
    std::error_code ec;
    std::filesystem::remove_all(sauvegardes_, ec);
  }
  nlohmann::json Commande(const std::string& ligne) override {
    return nlohmann::json::parse(controle_.Execute(ligne));
  }

 private:
  std::string sauvegardes_;
  std::unique_ptr<Jeu> jeu_ = std::make_unique<Jeu>();
  AleatoireStd alea_;
  std::istringstream entree_;
  std::ostringstream sortie_;
  ModeControle controle_{*jeu_, *jeu_->horlogeManuelle, entree_, sortie_, nullptr};
};

}  // namespace vash::bot
