// lanceur/: the backgrounds of the two launcher windows (800 x 400, the right half left dark and
// calm for the labels), their "Jouer" buttons (89 x 33) and the program's icon (256 x 256), with
// PNG icons at 48, 128 and 256 pixels under icons/ for the desktop. en/lanceur/ has the same
// buttons saying "Play"; the backgrounds only say VASHMIRE and serve every language.
#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bruit.h"
#include "dessin.h"
#include "generateurs.h"

namespace vash::assetgen {

namespace {

// Writes `texte` with its top-left corner at (x, y), `hauteur` pixels high.
void Texte(Image& im, const std::string& ttfChemin, const std::string& texte, float x, float y,
           float hauteur, Couleur c) {
  std::ifstream f(ttfChemin, std::ios::binary);
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(f)),
                                 std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), 0))
    throw std::runtime_error("cannot read " + ttfChemin);
  const float s = stbtt_ScaleForPixelHeight(&info, hauteur);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float cx = x;
  for (char ch : texte) {
    int avance, lsb, l, h, ox, oy;
    stbtt_GetCodepointHMetrics(&info, ch, &avance, &lsb);
    unsigned char* bm = stbtt_GetCodepointBitmap(&info, s, s, ch, &l, &h, &ox, &oy);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < l; ++i) {
        int px = static_cast<int>(cx) + ox + i, py = static_cast<int>(y + ascent * s) + oy + j;
        if (px < 0 || py < 0 || px >= im.largeur || py >= im.hauteur) continue;
        im.at(px, py) = Melange(im.at(px, py), c, bm[j * l + i] / 255.0f);
      }
    stbtt_FreeBitmap(bm, nullptr);
    cx += avance * s;
  }
}

std::string Titre(const Contexte& c) {
  fs::path serif = fs::path(c.police).parent_path() / "DejaVuSerif-Bold.ttf";
  return fs::exists(serif) ? serif.string() : c.police;
}

void Fond(const Contexte& c, int n) {
  Image im(800, 400);
  const float cx = n == 1 ? 205 : 200, cy = 215;
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 800; ++x) {
      float dx = x - cx, dy = y - cy, r = Longueur(dx, dy), a = std::atan2(dy, dx);
      float calme = Lisse(430, 360, x);  // the labels' side stays dark
      Couleur col;
      if (n == 1) {  // a shaft going down, ringed, a light at its bottom
        float z = 3000 / (r + 20);
        float anneaux = std::pow(0.5f + 0.5f * std::sin(z * 0.9f), 4.0f);
        float pierre = 0.5f + Fbm(a * 4 + 20, z * 0.3f, 9001, 4);
        col = Hex(0x1a2426) * (pierre * Lisse(400, 40, r)) +
              Hex(0x3a7060) * (anneaux * 0.5f * Lisse(300, 60, r)) +
              Hex(0xffd890) * std::exp(-r * r / 600);
      } else {  // the apparition's ring in the dark
        float anneau =
            std::exp(-std::pow((r - 120) / 18, 2.0f)) * (0.5f + 0.5f * std::sin(a * 5 + r * 0.05f));
        float voile = Fbm(x / 70.0f, y / 70.0f, 9002, 5);
        col = Melange(Hex(0x06040c), Hex(0x2a1040), voile * voile * 1.5f) + Hex(0x7080ff) * anneau +
              Hex(0xc0b0ff) * std::exp(-r * r / 2500) * 0.5f;
      }
      float sombre = 0.03f + 0.03f * Fbm(x / 50.0f, y / 50.0f, 9003 + n, 3);
      im.at(x, y) = Melange(Gris(sombre) * Hex(0x8090a0), col, calme);
    }
  Texte(im, Titre(c), "VASHMIRE", 28, 18, 58, Hex(0xc8b890));
  Texte(im, Titre(c), "VASHMIRE", 26, 16, 58, Hex(0x6a4a30));
  EcritBmp24(im, (c.jeu / "lanceur" / ("fond" + std::to_string(n) + ".bmp")).string(), false);
}

// A button's word, the folder it goes to, and the word's left edge ("Play" sits centred).
struct Libelle {
  const char* dossier;
  const char* texte;
  float x;
};
const Libelle LIBELLES[] = {{"lanceur", "Jouer", 18}, {"en/lanceur", "Play", 20}};

void Bouton(const Contexte& c, const Libelle& libelle, int n) {
  Image im(89, 33);
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 89; ++x) {
      float bord = std::min({x, 88 - x, y, 32 - y}) < 2 ? 1.0f : 0.0f;
      Couleur fond = (n == 1 ? Hex(0x1e2a2a) : Hex(0x241a30)) * (0.7f + 0.6f * (1 - y / 33.0f));
      im.at(x, y) = Melange(fond, Hex(0x8a7a50), bord);
    }
  Texte(im, Titre(c), libelle.texte, libelle.x, 4, 24, Hex(0xe8d8b0));
  const fs::path dossier = c.jeu / libelle.dossier;
  fs::create_directories(dossier);
  EcritBmp24(im, (dossier / ("jouer" + std::to_string(n) + ".bmp")).string(), false);
}

// The eye of Vashmire: an amber iris with a slit in a dark ring.
Image Icone() {
  Image im = Image::Vide(256, 256);
  Peint(
      im, 0, 0, 255, 255, [](float x, float y) { return DCercle(x, y, 128, 128, 124); },
      [](float x, float y) {
        float r = Longueur(x - 128, y - 128);
        return Hex(0x16161c) * (1 + 0.5f * Fbm(x / 20, y / 20, 9100, 3)) +
               Hex(0x5a8070) * (std::fabs(r - 116) < 4 ? 0.8f : 0.0f);
      },
      true);
  Peint(
      im, 0, 0, 255, 255,
      [](float x, float y) {
        return std::max(DCercle(x, y, 128, 60, 110), DCercle(x, y, 128, 196, 110));
      },
      Hex(0xd8ccb0), true);
  Peint(
      im, 0, 0, 255, 255, [](float x, float y) { return DCercle(x, y, 128, 128, 44); },
      [](float x, float y) {
        float r = Longueur(x - 128, y - 128) / 44;
        return Melange(Hex(0xffd040), Hex(0x8a2a08), r) *
               (0.9f + 0.3f * std::sin(std::atan2(y - 128, x - 128) * 24));
      },
      true);
  Peint(
      im, 0, 0, 255, 255, [](float x, float y) { return DEllipse(x, y, 128, 128, 9, 38); },
      Hex(0x0a0606), true);
  return im;
}

Image Reduit(const Image& im, int taille) {
  Image r(taille, taille);
  const float k = static_cast<float>(im.largeur) / taille;
  for (int y = 0; y < taille; ++y)
    for (int x = 0; x < taille; ++x) {
      Couleur s;
      float cov = 0, n = 0;
      for (int j = int(y * k); j < int((y + 1) * k); ++j)
        for (int i = int(x * k); i < int((x + 1) * k); ++i)
          s = s + im.at(i, j) * im.cov(i, j), cov += im.cov(i, j), n += 1;
      r.at(x, y) = cov > 0 ? s * (1 / cov) : Couleur{};
      r.cov(x, y) = cov / n;
    }
  return r;
}

void Icones(const Contexte& c) {
  Image im = Icone();
  EcritBmp24(im, (c.jeu / "lanceur" / "icone.bmp").string(), true);
  for (int t : {48, 128, 256})
    EcritPng(t == 256 ? im : Reduit(im, t),
             (c.jeu / "icons" / ("vashmire-" + std::to_string(t) + ".png")).string());
}

}  // namespace

void AjouteLanceur(Taches& t, const Contexte& c) {
  t.Ajoute([&c] {
    Fond(c, 1);
    Fond(c, 2);
    for (const Libelle& l : LIBELLES) {
      Bouton(c, l, 1);
      Bouton(c, l, 2);
    }
    Icones(c);
  });
}

}  // namespace vash::assetgen
