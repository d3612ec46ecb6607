#include "graphics/textures.h"

#include <stb_image.h>

#include <filesystem>

#include "base/catalogue.h"
#include "base/fichiers.h"
#include "base/jeu.h"
#include "base/journal.h"
#include "graphics/image.h"
#include "graphics/trouve_image.h"

namespace vash {

namespace {

// The pictures whose black is drawn like any other colour (the pointer's light, the overlays,
// the flames' flicker; and slots 17 and 33, which nothing draws).
bool SansCle(int n) {
  switch (n) {
    case TEXTURE_OMBRE_POINTEUR:
    case TEXTURE_HALO_POINTEUR:
    case 17:
    case TEXTURE_MASQUE_FOND:
    case TEXTURE_SCINTILLEMENT:
    case 33:
    case TEXTURE_VOILE_FRAPPE:
      return true;
    default:
      return false;
  }
}

// The pictures whose pixels the game reads back after loading: the effects' sources and the
// flame's colour ramp. The others are only drawn, and the device's copy is enough.
bool LueParLeJeu(int n) {
  return n == TEXTURE_TUNNEL || n == TEXTURE_PLASMA_1 || n == TEXTURE_PLASMA_2 ||
         n == TEXTURE_RAMPE_FLAMME;
}

uint16_t Rgb565(const unsigned char* p) {
  return uint16_t((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3));
}

// Decodes a picture into a 16-bit texture, without handing it to the device.
TextureP Decode(const std::string& fichier) {
  int l = 0, h = 0;
  unsigned char* rgb = DecodeRgb(fichier, l, h);
  if (!rgb) return nullptr;
  auto t = std::make_shared<Texture>();
  t->largeur = l;
  t->hauteur = h;
  t->pixels.resize(size_t(l) * size_t(h));
  for (size_t i = 0; i < t->pixels.size(); ++i) t->pixels[i] = Rgb565(rgb + 3 * i);
  stbi_image_free(rgb);
  return t;
}

// A blank work picture; when its file is missing, a black one of the size the effects need.
TextureP Vierge(Jeu& jeu, const std::string& nom, int cote) {
  TextureP t = ChargeTexture(jeu, TrouveImage(jeu, jeu.dossierDonnees + "/data2/" + nom));
  if (t) return t;
  t = std::make_shared<Texture>();
  t->largeur = t->hauteur = cote;
  t->pixels.assign(size_t(cote) * size_t(cote), 0);
  jeu.affichage->Televerse(*t);
  return t;
}

}  // namespace

void ChargeTextures(Jeu& jeu) {
  const NomsDossier noms = ListeDossier(jeu, "data2");
  for (int n = 0; n <= 200; ++n) {
    const std::string p = CheminImage(jeu, "data2", "bmp", n, &noms);
    if (p == "NO" || p.empty()) continue;
    TextureP t = ChargeTexture(jeu, p, {.cleNoire = !SansCle(n), .lue = LueParLeJeu(n)});
    if (t) jeu.textures[size_t(n)] = t;
  }
  for (int i = 0; i < 3; ++i) jeu.texturesFlamme[size_t(i)] = Vierge(jeu, "vide512", 512);
  jeu.texturePlasma = Vierge(jeu, "vide128", 128);
  jeu.textureTunnel = Vierge(jeu, "vide256", 256);
}

NomsDossier ListeDossier(Jeu& jeu, const std::string& dossier) {
  NomsDossier noms;
  std::error_code ec;
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(Chemin(jeu.dossierDonnees + "/" + dossier), ec))
    noms.insert(Utf8(e.path().filename()));
  return noms;
}

std::string CheminImage(Jeu& jeu, const std::string& dossier, const std::string& ext, int numero,
                        const NomsDossier* noms) {
  std::string nnn = std::to_string(numero);
  if (nnn.size() == 1) nnn = "00" + nnn;
  if (nnn.size() == 2) nnn = "0" + nnn;
  const std::string base = jeu.dossierDonnees + "/" + dossier + "/s" + nnn;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (ext != "bmp")
    return fs::is_regular_file(Chemin(base + "." + ext), ec) ? base + "." + ext : "NO";
  // Any extension: a file of the folder named snnn.<something>.
  const NomsDossier lus = noms ? NomsDossier{} : ListeDossier(jeu, dossier);
  const NomsDossier& liste = noms ? *noms : lus;
  const std::string nom = "s" + nnn + ".";
  const auto suivant = liste.upper_bound(nom);  // past "snnn." itself, which has no extension
  if (suivant == liste.end() || suivant->compare(0, nom.size(), nom) != 0) return "NO";
  return TrouveImage(jeu, base);
}

TextureP ChargeTexture(Jeu& jeu, const std::string& fichier, Chargement c) {
  if (fichier.empty()) return nullptr;
  TextureP t = Decode(fichier);
  if (!t) {
    SignaleFichier(jeu, fichier, N_("l'image"));
    return nullptr;
  }
  t->cleNoire = c.cleNoire;
  jeu.affichage->Televerse(*t);
  if (!c.lue) std::vector<uint16_t>().swap(t->pixels);  // the device has them
  return t;
}

TextureP ChargeTexture(Jeu& jeu, const std::string& fichier, int, int, int) {
  return ChargeTexture(jeu, fichier, Chargement{.lue = true});
}

}  // namespace vash
