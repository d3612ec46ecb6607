// voice/L<zone>/iNNN.wav and iNNN.txt: the guides' lines, spoken by espeak-ng's French voice with
// a setting of its own for each of the seven faces, then given the echo of the caves; en/voice/
// holds the same files in English, spoken by espeak-ng's English voice with the same faces and
// the same echo. The text files are Windows-1252, as the game shows them.
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "dsp.h"
#include "generateurs.h"
#include "voix_textes.h"

#ifndef VASH_ESPEAK
#define VASH_ESPEAK "espeak-ng"
#endif

namespace vash::assetgen {

namespace {

// A face keeps its variant, pitch, pace and echo in every language, so that it is known by ear
// whatever the player reads; only the language of the voice changes (the miner speaks English
// with a Lancashire accent).
struct Reglage {
  const char *fr, *en;  // espeak-ng voice+variant
  int hauteur, vitesse;
  float caverne, mouille;
};

// Faces 1..7: the old hermit, the pale woman, the miner, the masked monk, the guardian, the
// blind oracle, the apparition.
const Reglage REGLAGES[8] = {
    {},
    {"fr+grandpa", "en-gb+grandpa", 38, 138, 1.0f, 0.22f},
    {"fr+f2", "en-gb+f2", 58, 150, 1.1f, 0.25f},
    {"fr+m3", "en-gb-x-gbclan+m3", 42, 158, 0.9f, 0.2f},
    {"fr+croak", "en-gb+croak", 30, 135, 1.2f, 0.28f},
    {"fr+m7", "en-gb+m7", 22, 140, 1.4f, 0.3f},
    {"fr+f4", "en-gb+f4", 66, 138, 1.2f, 0.3f},
    {"fr+m6", "en-gb+m6", 12, 130, 2.0f, 0.45f},
};

// Where each language's lines go in the data folder, which text and which voice they take.
struct Langue {
  const char* code;
  const char* dossier;
  std::string Replique::*texte;
  const char* Reglage::*variante;
};
const Langue LANGUES[] = {
    {"fr", "voice", &Replique::fr, &Reglage::fr},
    {"en", "en/voice", &Replique::en, &Reglage::en},
};

// UTF-8 to Windows-1252, as the game shows it; a character the code page lacks stops the build.
std::string Cp1252(const std::string& utf8) {
  std::optional<std::string> texte = Cp1252ExactDepuisUtf8(utf8);
  if (!texte) throw std::runtime_error("character outside Windows-1252 in a voice line: " + utf8);
  return *texte;
}

// The message area shows 6 rows of 41 characters, and the game ends a row before a word that
// would cross it. The text is laid out beforehand all the same, each row padded with blanks, so
// that it also reads right where a row is cut at its last column; a row that fills all 41 is
// followed by one blank, the first column of the next, so that two words never run together.
constexpr size_t COLONNES = 41, LIGNES = 6;

std::string MiseEnPage(const std::string& texte) {
  std::vector<std::string> lignes(1);
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find(' ', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string mot = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (mot.empty()) continue;
    // Words never start with a blank: a row's only leading blank is the margin of a full row.
    bool premier = lignes.back().empty() || lignes.back() == " ";
    if (!premier && lignes.back().size() + 1 + mot.size() > COLONNES) {
      lignes.push_back(lignes.back().size() == COLONNES ? " " : "");
      premier = true;
    }
    if (!premier) lignes.back() += ' ';
    lignes.back() += mot;
  }
  if (lignes.size() > LIGNES)
    throw std::runtime_error("voice line too long for the message area: " + texte);
  std::string r;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i].size() > COLONNES) throw std::runtime_error("word too long: " + lignes[i]);
    r += lignes[i];
    if (i + 1 < lignes.size()) r += std::string(COLONNES - lignes[i].size(), ' ');
  }
  return r;
}

// Voice lines are written with their face's echo; the apparition's voice also trembles.
void Ligne(const Contexte& c, const Langue& langue, const Repliques& r, size_t k) {
  const std::string& ligne = r.lignes[k].*langue.texte;
  const std::string zone = "L" + std::to_string(r.zone);
  if (ligne.empty())
    throw std::runtime_error(std::string("voice line missing in ") + langue.code + ": zone " +
                             std::to_string(r.zone) + " line " + std::to_string(k));
  const std::string texte = MiseEnPage(Cp1252(ligne));
  char nom[16];
  std::snprintf(nom, sizeof nom, "i%03zu", k);
  const fs::path dossier = c.jeu / langue.dossier / zone;
  fs::create_directories(dossier);
  std::ofstream(dossier / (std::string(nom) + ".txt"), std::ios::binary) << texte;

  const std::string base = std::string(langue.code) + "_" + zone + "_" + nom;
  const fs::path source = c.travail / (base + ".txt"), brut = c.travail / (base + ".wav");
  std::ofstream(source, std::ios::binary) << ligne;
  const Reglage& g = REGLAGES[r.visage];
  Lance({VASH_ESPEAK, "-v", g.*langue.variante, "-p", std::to_string(g.hauteur), "-s",
         std::to_string(g.vitesse), "-g", "4", "-w", brut.string(), "-f", source.string()});
  Signal s = LitWav(brut.string());
  if (r.visage == 7)
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75f + 0.25f * std::sin(2 * PI * 31 * Temps(i));
  s.insert(s.end(), static_cast<size_t>(0.6f * FREQUENCE), 0.0f);  // room for the echo to die
  Caverne(s, g.caverne, g.mouille, 0.6f);
  Normalise(s, 0.85f);
  Fondu(s, 0.005f, 0.3f);
  EcritWav(s, (dossier / (std::string(nom) + ".wav")).string());
}

}  // namespace

void AjouteVoix(Taches& t, const Contexte& c) {
  for (const Langue& l : LANGUES)
    for (const Repliques& r : TextesDesGuides())
      for (size_t k = 0; k < r.lignes.size(); ++k) t.Ajoute([&c, &l, &r, k] { Ligne(c, l, r, k); });
}

}  // namespace vash::assetgen
