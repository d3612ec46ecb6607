// The control mode run in this process, on a game whose display, sound and music record
// instead of playing: the rules are the real ones, a frame costs microseconds.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/catalogue.h"
#include "base/jeu.h"
#include "bot/connexion.h"
#include "commun/dossier_temp.h"
#include "commun/environnement.h"
#include "shell/boucle.h"
#include "shell/controle.h"

namespace vash::bot {

class ConnexionInterne : public Connexion {
 public:
  // The language is VASH_LANGUE's (fr by default); its catalogue is looked for in the data
  // folder VASH_DONNEES.
  explicit ConnexionInterne(uint64_t graine) : alea_(graine) {
    jeu_->langue = LangueDuCode(Env("VASH_LANGUE", "fr")).value_or(Langue::Francais);
    OuvreCatalogues(Env("VASH_DONNEES", ".") + "/locale");
    jeu_->dossierSauvegarde = sauvegardes_.chemin;
    jeu_->alea = &alea_;
    jeu_->fenetre = &controle_;
    DemarreJeu(*jeu_);
  }
  ~ConnexionInterne() override { TermineJeu(*jeu_); }
  nlohmann::json Commande(const std::string& ligne) override {
    return nlohmann::json::parse(controle_.Execute(ligne));
  }

 private:
  DossierTemp sauvegardes_;
  std::unique_ptr<Jeu> jeu_ = std::make_unique<Jeu>();
  AleatoireStd alea_;
  std::istringstream entree_;
  std::ostringstream sortie_;
  ModeControle controle_{*jeu_, *jeu_->horlogeManuelle, entree_, sortie_, nullptr};
};

}  // namespace vash::bot
