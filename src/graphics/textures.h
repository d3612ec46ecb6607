// The texture tables and picture loading.
#pragma once

#include <set>
#include <string>

#include "base/affichage.h"

namespace vash {

struct Jeu;

void ChargeTextures(Jeu& jeu);
// The names of a data folder's files, read once for a series of lookups.
using NomsDossier = std::set<std::string>;
NomsDossier ListeDossier(Jeu& jeu, const std::string& dossier);
// `noms`: the folder's listing when the caller has read it already.
std::string CheminImage(Jeu& jeu, const std::string& dossier, const std::string& ext, int numero,
                        const NomsDossier* noms = nullptr);
// Decodes a picture file into a 16-bit texture, uploaded, with its CPU copy; nullptr when it
// cannot be read.
TextureP ChargeTexture(Jeu& jeu, const std::string& fichier, int mode = 0, int largeur = 0,
                       int hauteur = 0);
// How a picture is loaded: whether its black is keyed, and whether the game reads its pixels
// back (an effect's source), which keeps the CPU copy after the upload.
struct Chargement {
  bool cleNoire = false;
  bool lue = false;
};
// Loads with the key set before the one upload; a picture the game does not read back keeps
// its size but not its pixels (the device has them).
TextureP ChargeTexture(Jeu& jeu, const std::string& fichier, Chargement c);

}  // namespace vash
