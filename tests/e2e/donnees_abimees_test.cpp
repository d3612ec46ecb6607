// A data folder with one kind of file broken at a time (pictures of each folder, sounds, voice
// lines, their texts, the music), each way a file gets broken: cut short, empty, random bytes,
// the wrong size, a folder in its place. The game starts, greets, walks, rides an elevator to
// the next guide and plays on; it names on standard error the files it could not use, each
// once, whatever the frames that follow.
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "commun/wav.h"
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

enum class Abime { Coupe, Vide, Hasard, Taille, Dossier };

struct Genre {
  const char* nom;
  std::vector<std::string> dossiers;  // under the data folder (none: the music, a file of its own)
  const char* extension;              // the files of those folders that are broken
  bool marche;                        // read only on the walk through the rooms, after the greeting
};

const Genre GENRES[] = {
    {"textures", {"data2"}, ".bmp", false},
    // The pictures of the rooms: panoramas, inscriptions and safes, all met on one walk.
    {"rooms", {"room2", "affi", "coffres"}, ".bmp", true},
    {"characters", {"mutant"}, ".bmp", false},
    {"sounds", {"snd"}, ".wav", false},
    {"voice lines", {"voice"}, ".wav", false},
    {"voice texts", {"voice"}, ".txt", false},
    {"music", {}, ".mp3", false},
};

std::string Lit(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Ecrit(const fs::path& f, const std::string& octets) {
  std::ofstream out(f, std::ios::binary);
  out.write(octets.data(), std::streamsize(octets.size()));
}

// The same kind of file at a size the game does not expect: a picture of 3 x 2 pixels, a sound
// whose header promises a hundred times what it holds, a text far longer than a line, music
// followed by a megabyte of zeros.
void EcritMauvaiseTaille(const fs::path& f, const std::string& original) {
  const std::string ext = f.extension().string();
  if (ext == ".bmp") {
    const unsigned char pixels[18] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 0, 0, 0, 7, 7, 7};
    stbi_write_bmp(f.c_str(), 3, 2, 3, pixels);
  } else if (ext == ".wav") {
    Ecrit(f, EnteteWav(uint32_t(original.size()) * 100, 22050) + original.substr(44));
  } else if (ext == ".txt") {
    Ecrit(f, std::string(100000, 'A'));
  } else {
    Ecrit(f, original + std::string(1 << 20, '\0'));
  }
}

void Abime1(const fs::path& f, const fs::path& source, Abime a, std::mt19937& alea) {
  switch (a) {
    case Abime::Coupe: {
      const std::string o = Lit(source);
      Ecrit(f, o.substr(0, std::min<size_t>(o.size() / 2, 64 * 1024)));
      break;
    }
    case Abime::Vide:
      Ecrit(f, "");
      break;
    case Abime::Hasard: {
      std::string o(4096, '\0');
      for (char& c : o) c = char(alea());
      Ecrit(f, o);
      break;
    }
    case Abime::Taille:
      EcritMauvaiseTaille(f, Lit(source));
      break;
    case Abime::Dossier:
      fs::create_directory(f);
      break;
  }
}

// `cible` mirrors `source`: folders made anew, the files of the broken kind written broken, the
// others linked.
void Reflete(const fs::path& source, const fs::path& cible, const std::string& extension, Abime a,
             std::mt19937& alea) {
  fs::create_directory(cible);
  for (const auto& e : fs::directory_iterator(source)) {
    const fs::path vers = cible / e.path().filename();
    if (e.is_directory())
      Reflete(e.path(), vers, extension, a, alea);
    else if (e.path().extension() == extension)
      Abime1(vers, e.path(), a, alea);
    else
      fs::create_symlink(e.path(), vers);
  }
}

// The game's data with one kind of file broken.
void Prepare(const fs::path& donnees, const fs::path& cible, const Genre& g, Abime a) {
  std::mt19937 alea(17);
  for (const auto& f : fs::directory_iterator(donnees)) {
    const std::string nom = f.path().filename().string();
    if (nom.ends_with(".dat") || nom == "vashmire" || nom == "TempFile.Bmp") continue;
    if (std::find(g.dossiers.begin(), g.dossiers.end(), nom) != g.dossiers.end())
      Reflete(f.path(), cible / nom, g.extension, a, alea);
    else if (g.dossiers.empty() && f.path().extension() == g.extension)
      Abime1(cible / nom, f.path(), a, alea);
    else
      fs::create_symlink(f.path(), cible / nom);
  }
}

// The guide of zone 1 greets and speaks once more (its pictures, two voice lines and their
// texts); with `marche`, the player then walks zone 1 to its elevator (rooms, inscriptions,
// safes, some of them twice) and rides it. Frames run on: the game must answer all along.
void JoueUnPeu(Binaire& jeu, const std::string& quoi, bool marche) {
  nlohmann::json e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 4) << quoi;
  ASSERT_TRUE(ClicLigne(jeu, "Parle moi encore")) << quoi;
  jeu.Pas(20, 0.25);
  if (marche) {
    ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation")) << quoi;
    e = Explore(jeu, 2);
    ASSERT_EQ(e["salle"]["ascenseur"], 2) << quoi;
    ASSERT_TRUE(ClicLigne(jeu, "Prendre ascensseur")) << quoi;
    e = jeu.AttendTransition();
    ASSERT_EQ(e["joueur"]["zoneCourante"], 2) << quoi;
  }
  jeu.Pas(30);
  ASSERT_EQ(jeu.Commande("quit")["ok"], true) << quoi;
  EXPECT_EQ(jeu.Fin(), 0) << quoi;
}

// The kind's name in the test's listing.
void PrintTo(const Genre& g, std::ostream* os) {
  *os << g.nom;
}

class DonneesAbimees : public testing::TestWithParam<Genre> {};

TEST_P(DonneesAbimees, EachBrokenFileIsNamedOnceAndTheGamePlaysOn) {
  const Genre& g = GetParam();
  const char* autre = std::getenv("VASH_TEST_DATA");
  const fs::path donnees = autre && *autre ? autre : DossierJeu();
  if (!fs::exists(donnees / "data2")) GTEST_SKIP() << "this build generated no data";
  const std::pair<Abime, const char*> abimes[] = {{Abime::Coupe, "cut short"},
                                                  {Abime::Vide, "empty"},
                                                  {Abime::Hasard, "random bytes"},
                                                  {Abime::Taille, "the wrong size"},
                                                  {Abime::Dossier, "a folder"}};
  {
    for (const auto& [a, nomAbime] : abimes) {
      const std::string quoi = std::string(g.nom) + ", " + nomAbime;
      DossierTemp dossier;
      const fs::path cible = fs::path(dossier.chemin) / "data";
      fs::create_directory(cible);
      Prepare(donnees, cible, g, a);
      const std::string erreurs = dossier.Fichier("stderr");
      {
        Binaire jeu({"--data", cible.string()}, {}, true, "", erreurs);
        JoueUnPeu(jeu, quoi, g.marche);
      }
      std::map<std::string, int> nommes;
      std::ifstream in(erreurs);
      int lignes = 0;
      for (std::string ligne; std::getline(in, ligne);) {
        // The game's own lines (a decoding library may add its own warnings).
        if (!ligne.starts_with("vashmire:")) continue;
        ++lignes;
        // "vashmire: impossible d'utiliser <kind> <file> (<what is wrong>) ; le jeu continue
        // sans" (the French game's)
        const size_t debut = ligne.find('/'), fin = ligne.rfind(" (");
        if (!ligne.starts_with("vashmire: impossible d'utiliser ") || debut == std::string::npos ||
            fin == std::string::npos || fin < debut || !ligne.ends_with(") ; le jeu continue sans"))
          continue;
        const std::string fichier = ligne.substr(debut, fin - debut);
        ++nommes[fichier];
        EXPECT_TRUE(fichier.starts_with(cible.string())) << quoi << ": " << ligne;
        EXPECT_TRUE(fichier.ends_with(g.extension)) << quoi << ": " << ligne;
      }
      for (const auto& [fichier, fois] : nommes) EXPECT_EQ(fois, 1) << quoi << ": " << fichier;
      // Nothing else is said, frame after frame.
      EXPECT_EQ(lignes, int(nommes.size())) << quoi << "\n" << Lit(erreurs);
      // A file that holds nothing, or is a folder, can never be used: some are named.
      if (a == Abime::Vide || a == Abime::Dossier) {
        EXPECT_FALSE(nommes.empty()) << quoi;
      }
      std::printf("%-14s %-15s %3zu files named\n", g.nom, nomAbime, nommes.size());
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Genres, DonneesAbimees, testing::ValuesIn(GENRES),
                         [](const testing::TestParamInfo<Genre>& i) {
                           std::string nom = i.param.nom;
                           std::erase(nom, ' ');
                           return nom;
                         });

}  // namespace
}  // namespace vash::e2e
