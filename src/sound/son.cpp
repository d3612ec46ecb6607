#include "sound/son.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/arrondi.h"
#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"

namespace vash {

namespace {

uint32_t Lit32(const unsigned char* o) {
  return uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
}

// The control mode reads and empties the list; without it only the latest sounds are kept.
void Retient(Jeu& jeu, int numero) {
  constexpr size_t MAX_RECENTS = 1024;
  if (jeu.sonsRecents.size() >= MAX_RECENTS)
    jeu.sonsRecents.erase(jeu.sonsRecents.begin(),
                          jeu.sonsRecents.begin() + std::ptrdiff_t(MAX_RECENTS / 2));
  jeu.sonsRecents.push_back(numero);
}

}  // namespace

long CentibelsSon(double volume) {
  return Arrondi(volume * 50 - 5000);
}

double DureeVoix(const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  unsigned char entete[36] = {};
  if (!f.read(reinterpret_cast<char*>(entete), sizeof entete)) return 0;
  const uint32_t taille = Lit32(entete + 4);
  const uint32_t frequence = Lit32(entete + 24);
  if (frequence == 0) return 0;  // a damaged header must not stop the dialogue
  // The RIFF size counts the header too; for 16-bit mono that is close to the playing time.
  return double(taille) / (double(frequence) * 2.0);
}

bool VoixArrivee(const std::string& fichier) {
  std::ifstream f(Chemin(fichier), std::ios::binary);
  unsigned char entete[8] = {};
  if (!f.read(reinterpret_cast<char*>(entete), sizeof entete)) return true;
  if (std::memcmp(entete, "RIFF", 4) != 0) return true;
  std::error_code ec;
  const std::uintmax_t taille = std::filesystem::file_size(Chemin(fichier), ec);
  if (ec) return true;
  return taille >= std::uintmax_t(Lit32(entete + 4)) + 8;  // the RIFF size leaves out 8 bytes
}

std::vector<std::string> ChargeSons(const std::string& dossierDonnees, Audio& audio) {
  std::vector<std::string> inutilisables;
  std::error_code ec;
  for (int n = 0; n < NB_SONS; ++n) {
    char nom[16];
    std::snprintf(nom, sizeof nom, "/snd/s%03d.wav", n);
    const std::string chemin = dossierDonnees + nom;
    if (!std::filesystem::exists(Chemin(chemin), ec)) continue;
    if (!std::filesystem::is_regular_file(Chemin(chemin), ec) || !audio.ChargeSon(n, chemin))
      inutilisables.push_back(chemin);
  }
  return inutilisables;
}

void SignaleSons(Jeu& jeu, const std::vector<std::string>& inutilisables) {
  for (const std::string& f : inutilisables) SignaleFichier(jeu, f, N_("le son"));
}

void InitSon(Jeu& jeu) {
  SignaleSons(jeu, ChargeSons(jeu.dossierDonnees, *jeu.audio));
}

void ChargeSon(Jeu& jeu, const std::string& fichier, int numero) {
  if (numero < 0 || numero >= NB_SONS) return;
  jeu.audio->ChargeSon(numero, fichier);
}

void JoueSon(Jeu& jeu, int numero, double volume, bool boucle) {
  if (numero < 0 || numero >= NB_SONS) return;
  for (int canal = 0; canal < NB_CANAUX; ++canal) {
    if (jeu.audio->CanalOccupe(canal)) continue;
    jeu.audio->JoueSurCanal(canal, numero, CentibelsSon(volume), boucle);
    Retient(jeu, numero);
    return;
  }
  // All 21 voices busy: the sound is dropped.
}

double ChargeVoix(Jeu& jeu, const std::string& fichier) {
  if (!jeu.audio->JoueVoix(fichier, CentibelsSon(jeu.volumeVoix))) {
    SignaleFichier(jeu, fichier, N_("la réplique"));
    return 0;  // nothing plays: the face does not speak
  }
  return DureeVoix(fichier);
}

}  // namespace vash
