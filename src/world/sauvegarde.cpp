// The four save slots, their titles and the first-start marker.
#include "world/sauvegarde.h"

#include <filesystem>
#include <fstream>

#include "base/catalogue.h"
#include "base/codes.h"
#include "base/ecriture_sure.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "sound/son.h"
#include "world/sauvegarde_fichier.h"
#include "world/transition.h"

namespace vash {

namespace {

constexpr const char* ECHEC_LECTURE = N_("Impossible de lire cette sauvegarde");
constexpr const char* ECHEC_ECRITURE = N_("Impossible de sauvegarder la partie");

std::string Chemin(const Jeu& jeu, const std::string& nom) {
  return jeu.dossierSauvegarde + "/" + nom;
}

// The whole file, or nothing when it cannot be opened (it is never created here).
std::optional<std::string> LitFichier(const std::string& chemin) {
  std::ifstream f(vash::Chemin(chemin), std::ios::binary | std::ios::ate);
  if (!f) return std::nullopt;
  const std::streamoff taille = f.tellg();
  if (taille < 0) return std::nullopt;
  std::string octets(size_t(taille), '\0');
  f.seekg(0);
  if (!f.read(octets.data(), taille)) return std::nullopt;
  return octets;
}

// A failure leaves the old file whole. The player sees the message line; the error stream says
// once where and why (a first start in a read-only folder fails five writes for one reason).
bool EcritFichier(Jeu& jeu, const std::string& chemin, const std::string& octets) {
  std::string pourquoi;
  if (EcritFichierSur(chemin, octets, &pourquoi, jeu.pauseEcritureEssai)) return true;
  SignaleUneFois(jeu, "ecriture:" + pourquoi,
                 Formate(TraduitUtf8(jeu.langue,
                                     "impossible d'écrire les sauvegardes dans %s (%s) ; "
                                     "le jeu continue et les emplacements gardent ce "
                                     "qu'ils avaient"),
                         {jeu.dossierSauvegarde, pourquoi}));
  return false;
}

bool Existe(const std::string& chemin) {
  std::error_code ec;
  return std::filesystem::exists(vash::Chemin(chemin), ec);
}

}  // namespace

bool SauverPartie(Jeu& jeu, const std::string& nom) {
  const std::optional<std::string> octets = EcritSauvegarde(jeu);
  if (!octets || !EcritFichier(jeu, Chemin(jeu, nom), *octets)) {
    jeu.messageCourant = Traduit(jeu.langue, ECHEC_ECRITURE);
    return false;
  }
  return true;
}

bool ChargerPartie(Jeu& jeu, const std::string& nom) {
  const std::optional<std::string> octets = LitFichier(Chemin(jeu, nom));
  std::unique_ptr<Sauvegarde> s = octets ? LitSauvegarde(*octets) : nullptr;
  if (!s) {
    jeu.messageCourant = Traduit(jeu.langue, ECHEC_LECTURE);
    return false;
  }
  jeu.sousMode = SousMode::Salle;
  jeu.joueur = std::move(s->joueur);
  jeu.modeJeu = s->modeJeu;
  jeu.transition = s->transition;
  jeu.especes = std::move(s->especes);
  jeu.drogues = std::move(s->drogues);
  for (int z = 1; z <= NB_ZONES; ++z) jeu.zones[size_t(z)] = std::move(s->zones[size_t(z)]);
  jeu.transition.luminosite = 0;
  LanceTransition(jeu, TypeTransition::Chargement);
  JoueSon(jeu, 51, jeu.volumeInterface, false);
  return true;
}

void LitTitresSauvegardes(Jeu& jeu) {
  for (int k = 1; k <= 4; ++k) {
    const std::optional<std::string> octets =
        LitFichier(Chemin(jeu, "save" + std::to_string(k) + ".dat"));
    std::unique_ptr<Sauvegarde> s = octets ? LitSauvegarde(*octets) : nullptr;
    std::string& titre = jeu.titresSauvegardes[size_t(k - 1)];
    if (!octets)
      titre = Traduit(jeu.langue, ":: VIDE");
    else if (!s)
      titre = Traduit(jeu.langue, ":: ILLISIBLE");
    else
      titre = Formate(Traduit(jeu.langue, ":: ZONE %s"), {std::to_string(s->joueur.zoneCourante)});
  }
}

void PremierDemarrage(Jeu& jeu) {
  const std::string marqueur = Chemin(jeu, "FirstRun.dat");
  const std::optional<std::string> octets = LitFichier(marqueur);
  if (octets && !octets->empty() && (*octets)[0] != 0) return;
  jeu.joueur.zoneCourante = 1;
  // Only the slots that do not exist: a marker that cannot be written must not wipe the
  // player's saves at every new game. While a slot cannot be written (a full disk), the marker
  // is not written either, so that a later start fills the slots.
  bool complet = true;
  for (int k = 1; k <= 4; ++k) {
    const std::string nom = "save" + std::to_string(k) + ".dat";
    if (!Existe(Chemin(jeu, nom))) complet = SauverPartie(jeu, nom) && complet;
  }
  jeu.joueur.zoneCourante = 0;
  if (complet) EcritFichier(jeu, marqueur, std::string(1, '\1'));
}

}  // namespace vash
