// Display set-up, the texture tables and the frame cycle.
#pragma once

#include <set>
#include <string>

#include "base/affichage.h"

namespace vash {

struct Jeu;

// The platform's colour builder: components in 0..1 (clamped) to a 32-bit ARGB colour.
uint32_t CreateColorRGB(double r, double g, double b, double a = 1.0);
inline uint32_t Gris(double v) {
  return CreateColorRGB(v, v, v);
}

bool InitGraphique(Jeu& jeu);
bool CreeEcran(Jeu& jeu, int largeur, int hauteur, int profondeur, bool changeMode);
void DefProjection(Jeu& jeu, float proche, float loin, float angle);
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
bool DebutScene(Jeu& jeu);
void FinScene(Jeu& jeu);
void MontreImage(Jeu& jeu);
void RestaureSurfaces(Jeu& jeu);

// A pre-transformed quad over a rectangle of screen pixels, one colour, texture coordinates
// from (u1, v1) top-left to (u2, v2) bottom-right.
QuadTL Quad(float x1, float y1, float x2, float y2, uint32_t diffuse, uint32_t specular, float u1,
            float v1, float u2, float v2);

}  // namespace vash
