/*
 * Turns float pictures into BMP and PNG files, and gives them wrapped sampling and cropping. Each
 * writer sends its pixels through Pixel, which applies the colour key and rounds to bytes. The
 * 8-bit writer then counts RGB565 codes, lets MedianCut group the used ones into a palette, and
 * writes one index per pixel. The 24-bit writer stores the bytes directly, while the PNG writer
 * ignores the key and keeps coverage as alpha.
 */
#include "image.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace vash::assetgen {

Couleur Hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}

Couleur Image::Echantillon(float x, float y) const {
  // The remainder keeps the sign of v, hence the second step: with n = 8, -1 gives -1, then 7.
  auto enroule = [](int v, int n) { return ((v % n) + n) % n; };
  // floor, not a plain cast, keeps tx and ty in 0..1 left of the origin: x = -0.25 gives x0 = -1
  // and tx = 0.75.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float tx = x - x0, ty = y - y0;
  auto p = [&](int dx, int dy) { return at(enroule(x0 + dx, largeur), enroule(y0 + dy, hauteur)); };
  return Melange(Melange(p(0, 0), p(1, 0), tx), Melange(p(0, 1), p(1, 1), tx), ty);
}

// Unlike Echantillon this does not wrap, so the rectangle must lie inside the picture. Coverage is
// copied too, so a keyed crop stays keyed.
Image Image::Partie(int x0, int y0, int l, int h) const {
  Image r(l, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) {
      r.at(x, y) = at(x0 + x, y0 + y);
      r.cov(x, y) = cov(x0 + x, y0 + y);
    }
  return r;
}

namespace {

struct Rgb {
  uint8_t r, g, b;
};

uint8_t Octet(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The colour written for one pixel: exact black outside a keyed subject, never a colour that
// RGB565 turns into black inside it.
Rgb Pixel(const Image& image, int i, bool cle) {
  if (cle && image.couverture[i] < 0.5f) return {0, 0, 0};
  const Couleur& c = image.pixels[i];
  Rgb p{Octet(c.r), Octet(c.g), Octet(c.b)};
  // These limits are the values whose kept bits are all zero in Vers565; 8, 8, 8 packs to 1, 2, 1
  // instead.
  if (cle && p.r < 8 && p.g < 4 && p.b < 8) p = {8, 8, 8};
  return p;
}

uint16_t Vers565(Rgb p) {
  return static_cast<uint16_t>(((p.r >> 3) << 11) | ((p.g >> 2) << 5) | (p.b >> 3));
}
// The top bits are repeated in the low ones so that the range stays full: 31 becomes 248 | 7 =
// 255, and 0 stays 0.
Rgb De565(uint16_t v) {
  int r = v >> 11, g = (v >> 5) & 63, b = v & 31;
  return {static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
          static_cast<uint8_t>((b << 3) | (b >> 2))};
}

// Low byte first, as BMP requires, whatever the byte order of the host.
void Ecrit16(std::ofstream& f, uint16_t v) {
  f.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8));
}
void Ecrit32(std::ofstream& f, uint32_t v) {
  Ecrit16(f, static_cast<uint16_t>(v & 0xFFFF));
  Ecrit16(f, static_cast<uint16_t>(v >> 16));
}

void EnTete(std::ofstream& f, const Image& im, int bits, int couleurs, uint32_t tailleLignes) {
  // Offset of the pixels: file header, info header, then four bytes per palette entry, so 54 with
  // no palette and 1078 with 256 entries.
  uint32_t debut = 14 + 40 + couleurs * 4;
  f.put('B').put('M');
  Ecrit32(f, debut + tailleLignes);
  Ecrit32(f, 0);
  Ecrit32(f, debut);
  Ecrit32(f, 40);
  Ecrit32(f, static_cast<uint32_t>(im.largeur));
  Ecrit32(f, static_cast<uint32_t>(im.hauteur));  // bottom-up rows
  Ecrit16(f, 1);
  Ecrit16(f, static_cast<uint16_t>(bits));
  Ecrit32(f, 0);
  Ecrit32(f, tailleLignes);
  Ecrit32(f, 2835);
  Ecrit32(f, 2835);
  Ecrit32(f, static_cast<uint32_t>(couleurs));
  Ecrit32(f, 0);
}

std::ofstream Ouvre(const std::string& chemin) {
  std::ofstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + chemin);
  return f;
}

// A box of the median cut: a run of the colour list, with the axis it would be cut along.
struct Boite {
  // Half-open range: fin is one past the last colour.
  int debut, fin;
  int axe = 0;
  long score = 0;
};

// Red and blue have five bits and green six; doubling the former puts all three on nearly the same
// scale, 0..62 against 0..63.
int Composante(uint16_t v, int axe) {
  return axe == 0 ? (v >> 11) * 2 : (axe == 1 ? (v >> 5) & 63 : (v & 31) * 2);
}

Boite Mesure(const std::vector<uint16_t>& liste, const std::vector<uint32_t>& compte, int debut,
             int fin) {
  Boite b{debut, fin};
  // A single colour keeps score 0, which MedianCut reads as impossible to cut.
  if (fin - debut < 2) return b;
  std::array<int, 3> mn{1000, 1000, 1000}, mx{-1, -1, -1};
  long poids = 0;
  for (int k = debut; k < fin; ++k) {
    for (int axe = 0; axe < 3; ++axe) {
      mn[axe] = std::min(mn[axe], Composante(liste[k], axe));
      mx[axe] = std::max(mx[axe], Composante(liste[k], axe));
    }
    poids += compte[liste[k]];
  }
  for (int axe = 0; axe < 3; ++axe)
    if (mx[axe] - mn[axe] > mx[b.axe] - mn[b.axe]) b.axe = axe;
  // Widest spread times a damped pixel count: a spread of 10 over 100 pixels scores 10 * 11 = 110.
  b.score = static_cast<long>(mx[b.axe] - mn[b.axe]) *
            static_cast<long>(std::sqrt(static_cast<double>(poids)) + 1);
  return b;
}

// Median cut over the distinct RGB565 colours (weighted by their counts) into at most `places`
// colours; appends them to the palette and fills `indexDe` (colour -> palette index).
void MedianCut(std::vector<uint16_t>& liste, const std::vector<uint32_t>& compte, int places,
               std::vector<uint8_t>& indexDe, std::vector<Rgb>& palette) {
  std::vector<Boite> boites{Mesure(liste, compte, 0, static_cast<int>(liste.size()))};
  while (static_cast<int>(boites.size()) < places) {
    auto it = std::max_element(boites.begin(), boites.end(),
                               [](const Boite& a, const Boite& b) { return a.score < b.score; });
    if (it->score <= 0) break;
    // A copy, since *it is overwritten below while b.fin is still needed, and push_back may then
    // invalidate the iterator.
    Boite b = *it;
    // Only this box's run is reordered, so the ranges of the other boxes still hold.
    std::sort(liste.begin() + b.debut, liste.begin() + b.fin,
              [&](uint16_t x, uint16_t y) { return Composante(x, b.axe) < Composante(y, b.axe); });
    long total = 0, cumul = 0;
    for (int k = b.debut; k < b.fin; ++k) total += compte[liste[k]];
    int coupe = b.debut + 1;
    // Cuts where half the pixels are reached: counts 5, 1, 1, 1 cut after the first colour.
    // Stopping before the last colour leaves neither side empty.
    for (int k = b.debut; k < b.fin - 1; ++k) {
      cumul += compte[liste[k]];
      coupe = k + 1;
      if (cumul * 2 >= total) break;
    }
    *it = Mesure(liste, compte, b.debut, coupe);
    boites.push_back(Mesure(liste, compte, coupe, b.fin));
  }
  for (const Boite& b : boites) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (int k = b.debut; k < b.fin; ++k) {
      Rgb c = De565(liste[k]);
      double w = compte[liste[k]];
      r += c.r * w, g += c.g * w, bl += c.b * w, n += w;
      // The index is taken before the push_back below, so it names the entry about to be added.
      // With black already at 0 and 255 places, it runs from 1 to 255 and fits a byte.
      indexDe[liste[k]] = static_cast<uint8_t>(palette.size());
    }
    palette.push_back({static_cast<uint8_t>(r / n + 0.5), static_cast<uint8_t>(g / n + 0.5),
                       static_cast<uint8_t>(bl / n + 0.5)});
  }
}

}  // namespace

void EcritBmp8(const Image& image, const std::string& chemin, bool cle) {
  const int n = image.largeur * image.hauteur;
  std::vector<uint16_t> code(n);
  std::vector<uint32_t> compte(65536, 0);
  for (int i = 0; i < n; ++i) {
    code[i] = Vers565(Pixel(image, i, cle));
    ++compte[code[i]];
  }
  // Index 0 is black and only black maps to it.
  std::vector<uint16_t> liste;
  for (int v = 1; v < 65536; ++v)
    if (compte[v]) liste.push_back(static_cast<uint16_t>(v));
  std::vector<uint8_t> indexDe(65536, 0);
  std::vector<Rgb> palette{{0, 0, 0}};
  MedianCut(liste, compte, 255, indexDe, palette);
  // The header announces 256 entries and the pixel offset counts on them, so unused ones are
  // padded.
  palette.resize(256, Rgb{0, 0, 0});

  // BMP rows are padded to a multiple of four bytes: a width of 5 takes 8.
  const uint32_t ligne = (image.largeur + 3) & ~3u;
  auto f = Ouvre(chemin);
  EnTete(f, image, 8, 256, ligne * image.hauteur);
  for (const Rgb& c : palette)
    f.put(static_cast<char>(c.b)).put(static_cast<char>(c.g)).put(static_cast<char>(c.r)).put(0);
  // Reused for each row; the loop writes only the first largeur bytes, so the padding stays zero.
  std::vector<char> octets(ligne, 0);
  for (int y = image.hauteur - 1; y >= 0; --y) {
    for (int x = 0; x < image.largeur; ++x)
      octets[x] = static_cast<char>(indexDe[code[y * image.largeur + x]]);
    f.write(octets.data(), ligne);
  }
}

void EcritBmp24(const Image& image, const std::string& chemin, bool cle) {
  // Three bytes per pixel, then the same padding: a width of 89 gives 267, rounded up to 268.
  const uint32_t ligne = (image.largeur * 3 + 3) & ~3u;
  auto f = Ouvre(chemin);
  EnTete(f, image, 24, 0, ligne * image.hauteur);
  std::vector<char> octets(ligne, 0);
  for (int y = image.hauteur - 1; y >= 0; --y) {
    for (int x = 0; x < image.largeur; ++x) {
      Rgb p = Pixel(image, y * image.largeur + x, cle);
      octets[x * 3] = static_cast<char>(p.b);
      octets[x * 3 + 1] = static_cast<char>(p.g);
      octets[x * 3 + 2] = static_cast<char>(p.r);
    }
    f.write(octets.data(), ligne);
  }
}

void EcritPng(const Image& image, const std::string& chemin) {
  std::vector<uint8_t> octets(image.largeur * image.hauteur * 4);
  for (int i = 0; i < image.largeur * image.hauteur; ++i) {
    // No key here: the colour survives under partial coverage, and alpha alone carries the
    // transparency.
    Rgb p = Pixel(image, i, false);
    octets[i * 4] = p.r, octets[i * 4 + 1] = p.g, octets[i * 4 + 2] = p.b;
    octets[i * 4 + 3] = Octet(image.couverture[i]);
  }
  if (!stbi_write_png(chemin.c_str(), image.largeur, image.hauteur, 4, octets.data(),
                      image.largeur * 4))
    throw std::runtime_error("cannot write " + chemin);
}

}  // namespace vash::assetgen
