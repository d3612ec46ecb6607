// Pictures of the generator: float colours, a coverage channel for the colour-keyed ones, and
// the writers (BMP the game reads, PNG for the desktop icons).
#pragma once

#include <string>
#include <vector>

namespace vash::assetgen {

struct Couleur {
  float r = 0, g = 0, b = 0;
};

inline Couleur operator+(Couleur a, Couleur b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Couleur operator-(Couleur a, Couleur b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b};
}
inline Couleur operator*(Couleur a, float k) {
  return {a.r * k, a.g * k, a.b * k};
}
inline Couleur operator*(Couleur a, Couleur b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Couleur Melange(Couleur a, Couleur b, float t) {
  return a + (b - a) * t;
}
inline Couleur Gris(float v) {
  return {v, v, v};
}
Couleur Hex(unsigned rgb);  // 0xRRGGBB

struct Image {
  int largeur = 0, hauteur = 0;
  std::vector<Couleur> pixels;
  // 0 where the game must see nothing (exact black once written), 1 inside the subject.
  std::vector<float> couverture;

  Image(int l, int h) : largeur(l), hauteur(h), pixels(l * h), couverture(l * h, 1.0f) {}
  // A keyed picture with no subject yet: black and transparent everywhere.
  static Image Vide(int l, int h) {
    Image im(l, h);
    im.couverture.assign(l * h, 0.0f);
    return im;
  }
  // Clears the subject from a frame of the given width round the picture, so that its border
  // is exact black.
  void BordVide(int epaisseur) {
    for (int y = 0; y < hauteur; ++y)
      for (int x = 0; x < largeur; ++x)
        if (x < epaisseur || y < epaisseur || x >= largeur - epaisseur || y >= hauteur - epaisseur)
          couverture[y * largeur + x] = 0;
  }
  Couleur& at(int x, int y) { return pixels[y * largeur + x]; }
  const Couleur& at(int x, int y) const { return pixels[y * largeur + x]; }
  float& cov(int x, int y) { return couverture[y * largeur + x]; }
  float cov(int x, int y) const { return couverture[y * largeur + x]; }
  // Bilinear read with wrapping, for resampling.
  Couleur Echantillon(float x, float y) const;
  Image Partie(int x0, int y0, int l, int h) const;
};

// Keyed pictures (cle): pixels with coverage below one half become exact black, the others are
// lifted to a dark grey at least, so that no part of the subject vanishes in 16-bit RGB565.
// 8-bit palettised (median cut on RGB565 colours): for the large pictures.
void EcritBmp8(const Image& image, const std::string& chemin, bool cle);
void EcritBmp24(const Image& image, const std::string& chemin, bool cle);
void EcritPng(const Image& image, const std::string& chemin);

}  // namespace vash::assetgen
