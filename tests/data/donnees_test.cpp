// Walks the data files the game looks up, in the folder the build generates them into: each
// exists and decodes, keyed pictures are exact black outside their subject, sounds have the
// format the game expects, every guide zone has its numbered lines, in French and in English.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kJeu = VASH_GAME_DIR;

// The guides' lines: French, the game's own, and each other language's copy under its code.
const char* const kVoix[] = {"voice", "en/voice"};

struct Picture {
  int largeur = 0, hauteur = 0;
  std::vector<uint8_t> rgb;
  bool Noir(int x, int y) const {
    const uint8_t* p = &rgb[(y * largeur + x) * 3];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
  }
};

Picture Charge(const fs::path& chemin) {
  Picture p;
  int n = 0;
  std::unique_ptr<uint8_t, void (*)(void*)> octets(
      stbi_load(chemin.string().c_str(), &p.largeur, &p.hauteur, &n, 3), stbi_image_free);
  if (octets) p.rgb.assign(octets.get(), octets.get() + p.largeur * p.hauteur * 3);
  return p;
}

std::string Num(const char* format, int n) {
  char s[32];
  std::snprintf(s, sizeof s, format, n);
  return s;
}

std::vector<uint8_t> Octets(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t Lit32(const std::vector<uint8_t>& o, size_t p) {
  return o[p] | (o[p + 1] << 8) | (o[p + 2] << 16) | (static_cast<uint32_t>(o[p + 3]) << 24);
}
uint16_t Lit16(const std::vector<uint8_t>& o, size_t p) {
  return o[p] | (o[p + 1] << 8);
}

// What the game needs of a WAV: 22050 Hz, 16-bit mono PCM, sizes right (the voice timing reads
// the RIFF size at byte 4 and the rate at byte 24), and something to hear.
void VerifieWav(const fs::path& chemin) {
  SCOPED_TRACE(chemin.string());
  auto o = Octets(chemin);
  ASSERT_GT(o.size(), 44u + 2000u);
  EXPECT_EQ(0, std::memcmp(o.data(), "RIFF", 4));
  EXPECT_EQ(0, std::memcmp(o.data() + 8, "WAVEfmt ", 8));
  EXPECT_EQ(Lit32(o, 4), o.size() - 8);
  EXPECT_EQ(Lit16(o, 20), 1);  // PCM
  EXPECT_EQ(Lit16(o, 22), 1);  // mono
  EXPECT_EQ(Lit32(o, 24), 22050u);
  EXPECT_EQ(Lit16(o, 34), 16);
  EXPECT_EQ(0, std::memcmp(o.data() + 36, "data", 4));
  EXPECT_EQ(Lit32(o, 40), o.size() - 44);
  int crete = 0;
  for (size_t i = 44; i + 1 < o.size(); i += 2)
    crete = std::max(crete, std::abs(static_cast<int16_t>(Lit16(o, i))));
  EXPECT_GT(crete, 3000) << "silent";
}

// A keyed picture: exact black on its border (the game sees nothing there), something inside,
// and no colour so dark that RGB565 would turn it into the key.
void VerifieCle(const Picture& p, const std::string& nom) {
  SCOPED_TRACE(nom);
  ASSERT_GT(p.largeur, 0);
  for (int x = 0; x < p.largeur; ++x) {
    EXPECT_TRUE(p.Noir(x, 0) && p.Noir(x, p.hauteur - 1)) << "x " << x;
    if (!p.Noir(x, 0) || !p.Noir(x, p.hauteur - 1)) return;
  }
  for (int y = 0; y < p.hauteur; ++y) {
    EXPECT_TRUE(p.Noir(0, y) && p.Noir(p.largeur - 1, y)) << "y " << y;
    if (!p.Noir(0, y) || !p.Noir(p.largeur - 1, y)) return;
  }
  int sujet = 0, presqueNoirs = 0;
  for (int i = 0; i < p.largeur * p.hauteur; ++i) {
    const uint8_t* c = &p.rgb[i * 3];
    bool noir = c[0] == 0 && c[1] == 0 && c[2] == 0;
    bool cle565 = (c[0] >> 3) == 0 && (c[1] >> 2) == 0 && (c[2] >> 3) == 0;
    sujet += !noir;
    presqueNoirs += !noir && cle565;
  }
  EXPECT_GT(sujet, p.largeur * p.hauteur / 20) << "no subject";
  EXPECT_EQ(presqueNoirs, 0) << "pixels of the subject would vanish in 16 bits";
}

TEST(Donnees, NumberedTexturesDecodeAtTheirSizes) {
  std::vector<int> numeros = {0,  1,  2,  3,  4,  5,  6,  8,  10, 11,
                              13, 15, 16, 21, 22, 23, 24, 25, 26, 200};
  for (int base : {100, 110, 120})
    for (int k = 0; k < 8; ++k) numeros.push_back(base + k);
  for (int n : numeros) {
    Picture p = Charge(kJeu / "data2" / Num("s%03d.bmp", n));
    EXPECT_GT(p.largeur, 0) << "data2/s" << n;
  }
  struct Taille {
    std::string nom;
    int minimum;
  };
  for (const Taille& t : {Taille{"s011", 1024},
                          {"s013", 512},
                          {"s022", 512},
                          {"vide128", 128},
                          {"vide256", 256},
                          {"vide512", 512},
                          {"s000", 256},
                          {"s006", 256}}) {
    Picture p = Charge(kJeu / "data2" / (t.nom + ".bmp"));
    EXPECT_GE(p.largeur, t.minimum) << t.nom;
    EXPECT_GE(p.hauteur, t.minimum) << t.nom;
  }
  VerifieCle(Charge(kJeu / "data2/s008.bmp"), "s008");
  VerifieCle(Charge(kJeu / "data2/s021.bmp"), "s021");
}

TEST(Donnees, FontHasAGlyphInEveryPrintableCell) {
  Picture p = Charge(kJeu / "data2/s010.bmp");
  ASSERT_GT(p.largeur, 0);
  ASSERT_EQ(p.largeur % 16, 0);
  ASSERT_EQ(p.hauteur % 16, 0);
  const int cl = p.largeur / 16, ch = p.hauteur / 16;
  auto allumes = [&](int code) {
    int n = 0;
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cl; ++x) n += !p.Noir((code % 16) * cl + x, (code / 16) * ch + y);
    return n;
  };
  for (int code = 33; code < 256; ++code) {
    if (code == 127 || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
        code == 0x9D || code == 0xA0 || code == 0xAD)
      continue;
    EXPECT_GT(allumes(code), 3) << "code " << code;
  }
  EXPECT_EQ(allumes(' '), 0);
  EXPECT_EQ(allumes(0), 0);
  // Accents make a letter differ from its plain form.
  EXPECT_GT(allumes(0xE9), allumes('e'));  // é
  EXPECT_GT(allumes(0xE0), allumes('a'));  // à
}

TEST(Donnees, FlameRampFadesFromWhiteToNothing) {
  Picture p = Charge(kJeu / "data2/s025.bmp");
  ASSERT_GE(p.hauteur, 256);
  auto lum = [&](int y) {
    const uint8_t* c = &p.rgb[(y * p.largeur + 10) * 3];
    return c[0] + c[1] + c[2];
  };
  EXPECT_GT(lum(0), 600);
  EXPECT_GT(lum(0), lum(100));
  EXPECT_GT(lum(100), lum(200));
  EXPECT_LT(lum(255), 30);
}

TEST(Donnees, PanoramaHalvesJoinWithoutASeam) {
  for (int n = 0; n <= 30; ++n) {
    Picture a = Charge(kJeu / "room2" / Num("apano%02d.bmp", n));
    Picture b = Charge(kJeu / "room2" / Num("bpano%02d.bmp", n));
    ASSERT_EQ(a.largeur, 512) << n;
    ASSERT_EQ(b.largeur, 512) << n;
    ASSERT_EQ(a.hauteur, b.hauteur) << n;
    // The last column of the left half is as close to the first of the right as neighbouring
    // columns inside one half are to each other.
    auto ecart = [](const Picture& p, int xp, const Picture& q, int xq) {
      long s = 0;
      for (int y = 0; y < p.hauteur; ++y)
        for (int k = 0; k < 3; ++k)
          s += std::abs(p.rgb[(y * p.largeur + xp) * 3 + k] - q.rgb[(y * q.largeur + xq) * 3 + k]);
      return s;
    };
    EXPECT_LT(ecart(a, 511, b, 0), 2 * ecart(a, 510, a, 511) + 3 * 512 * 4) << "panorama " << n;
  }
}

TEST(Donnees, PlaquesAndSafesAreKeyedSubjects) {
  for (int n = 1; n <= 12; ++n)
    VerifieCle(Charge(kJeu / "affi" / ("cav" + std::to_string(n) + ".bmp")),
               "cav" + std::to_string(n));
  for (int n = 1; n <= 13; ++n)
    VerifieCle(Charge(kJeu / "coffres" / ("coffre" + std::to_string(n) + ".bmp")),
               "coffre" + std::to_string(n));
}

TEST(Donnees, CharacterPicturesAreKeyedSilhouettes) {
  for (int e = 0; e <= 14; ++e)
    for (int n = 0; n <= 2; ++n) {
      std::string nom = "e" + std::to_string(e) + "/" + Num("s%03d.bmp", n);
      Picture p = Charge(kJeu / "mutant" / nom);
      EXPECT_EQ(p.largeur, 512) << nom;
      EXPECT_EQ(p.hauteur, 512) << nom;
      VerifieCle(p, nom);
    }
  for (int m = 1; m <= 6; ++m)
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}) {
      std::string nom = "m" + std::to_string(m) + "/" + Num("s%03d.bmp", n);
      VerifieCle(Charge(kJeu / "mutant" / nom), nom);
    }
  for (int n = 0; n <= 12; ++n) {
    std::string nom = "m7/" + Num("s%03d.bmp", n);
    VerifieCle(Charge(kJeu / "mutant" / nom), nom);
  }
  // A face that talks changes between its pictures.
  Picture neutre = Charge(kJeu / "mutant/m1/s000.bmp"),
          bouche = Charge(kJeu / "mutant/m1/s001.bmp");
  EXPECT_NE(neutre.rgb, bouche.rgb);
}

TEST(Donnees, SoundEffectsHaveTheGamesFormat) {
  std::vector<int> numeros = {8, 10, 11, 50, 51};
  for (auto [debut, fin] :
       {std::pair{20, 23}, {30, 33}, {40, 46}, {60, 64}, {70, 73}, {80, 84}, {90, 92}, {100, 103}})
    for (int n = debut; n <= fin; ++n) numeros.push_back(n);
  for (int n : numeros) VerifieWav(kJeu / "snd" / Num("s%03d.wav", n));
}

TEST(Donnees, EveryGuideZoneHasNumberedLines) {
  const int zones[] = {1,  2,  3,  5,  6,  7,  9,  11, 12, 13,  15,  17, 18, 19,
                       21, 23, 24, 25, 27, 29, 30, 31, 32, 40,  41,  49, 50, 58,
                       59, 60, 65, 66, 71, 72, 81, 90, 99, 100, 101, 102};
  for (const char* voix : kVoix)
    for (int z : zones) {
      SCOPED_TRACE(voix);
      const fs::path dossier = kJeu / voix / ("L" + std::to_string(z));
      int n = 0;
      while (fs::exists(dossier / Num("i%03d.wav", n))) ++n;
      EXPECT_GE(n, 2) << "zone " << z;
      EXPECT_LE(n, 6) << "zone " << z;
      int fichiers = 0;
      for (const auto& f : fs::directory_iterator(dossier)) fichiers += f.is_regular_file();
      EXPECT_EQ(fichiers, 2 * n) << "lines of zone " << z << " are numbered with a gap";
      for (int k = 0; k < n; ++k) {
        VerifieWav(dossier / Num("i%03d.wav", k));
        auto texte = Octets(dossier / Num("i%03d.txt", k));
        EXPECT_GT(texte.size(), 20u);
        EXPECT_LE(texte.size(), 1000u);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), 0), 0);
        // The message area shows 6 lines of 41 characters: the whole line must be seen.
        EXPECT_LE(texte.size(), 6u * 41u) << "zone " << z << " line " << k;
        // Laid out in rows of 41, and no two words run together where a row is full.
        for (size_t i = 41; i < texte.size(); i += 41)
          EXPECT_TRUE(texte[i - 1] == ' ' || texte[i] == ' ')
              << voix << " zone " << z << " line " << k << ": words run together at " << i;
      }
    }
}

// English twins the French file for file, and is really English: plain ASCII text, not the
// French copied.
TEST(Donnees, EnglishVoiceLinesTwinTheFrench) {
  auto fichiers = [](const fs::path& racine) {
    std::set<std::string> noms;
    for (const auto& f : fs::recursive_directory_iterator(racine))
      if (f.is_regular_file()) noms.insert(fs::relative(f.path(), racine).generic_string());
    return noms;
  };
  const std::set<std::string> fr = fichiers(kJeu / "voice"), en = fichiers(kJeu / "en/voice");
  ASSERT_FALSE(fr.empty());
  std::vector<std::string> manquants, enTrop;
  std::set_difference(fr.begin(), fr.end(), en.begin(), en.end(), std::back_inserter(manquants));
  std::set_difference(en.begin(), en.end(), fr.begin(), fr.end(), std::back_inserter(enTrop));
  EXPECT_TRUE(manquants.empty()) << "no English twin: " << manquants.front();
  EXPECT_TRUE(enTrop.empty()) << "no French original: " << enTrop.front();
  for (const std::string& nom : en) {
    if (fs::path(nom).extension() != ".txt") continue;
    auto texte = Octets(kJeu / "en/voice" / nom);
    EXPECT_TRUE(std::all_of(texte.begin(), texte.end(), [](uint8_t c) { return c < 0x80; }))
        << nom << " is not plain ASCII";
    EXPECT_NE(texte, Octets(kJeu / "voice" / nom)) << nom << " is the French line";
  }
}

TEST(Donnees, VoiceTextIsWindows1252) {
  auto texte = Octets(kJeu / "voice/L1/i000.txt");
  const std::string attendu = "Te voil\xE0 enfin r\xE9veill\xE9.";
  ASSERT_GE(texte.size(), attendu.size());
  EXPECT_EQ(std::string(texte.begin(), texte.begin() + attendu.size()), attendu);
}

TEST(Donnees, MusicIsAnMp3) {
  auto o = Octets(kJeu / "1.mp3");
  ASSERT_GT(o.size(), 500000u);
  bool id3 = std::memcmp(o.data(), "ID3", 3) == 0;
  bool trame = o[0] == 0xFF && (o[1] & 0xE0) == 0xE0;
  EXPECT_TRUE(id3 || trame);
}

TEST(Donnees, LauncherPicturesAndIcons) {
  struct Attendu {
    std::string chemin;
    int l, h;
  };
  for (const Attendu& a : {Attendu{"lanceur/fond1.bmp", 800, 400},
                           {"lanceur/fond2.bmp", 800, 400},
                           {"lanceur/jouer1.bmp", 89, 33},
                           {"lanceur/jouer2.bmp", 89, 33},
                           {"en/lanceur/jouer1.bmp", 89, 33},
                           {"en/lanceur/jouer2.bmp", 89, 33},
                           {"lanceur/icone.bmp", 256, 256},
                           {"icons/vashmire-48.png", 48, 48},
                           {"icons/vashmire-128.png", 128, 128},
                           {"icons/vashmire-256.png", 256, 256}}) {
    Picture p = Charge(kJeu / a.chemin);
    EXPECT_EQ(p.largeur, a.l) << a.chemin;
    EXPECT_EQ(p.hauteur, a.h) << a.chemin;
  }
  // The English buttons have their own word drawn in.
  for (const char* n : {"jouer1.bmp", "jouer2.bmp"})
    EXPECT_NE(Charge(kJeu / "lanceur" / n).rgb, Charge(kJeu / "en/lanceur" / n).rgb) << n;
  // The labels are drawn on the right half: it stays dark.
  Picture p = Charge(kJeu / "lanceur/fond1.bmp");
  long somme = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 420; x < 800; ++x)
      somme +=
          p.rgb[(y * 800 + x) * 3] + p.rgb[(y * 800 + x) * 3 + 1] + p.rgb[(y * 800 + x) * 3 + 2];
  EXPECT_LT(somme / (400 * 380 * 3), 30);
}

// What one language's game reads stays under 150 MB: everything but the other language's voices
// (a French game never reads en/, an English one never reads voice/).
TEST(Donnees, EachLanguagesDataStaysUnder150MB) {
  auto taille = [](const fs::path& dossier) {
    uintmax_t total = 0;
    for (const auto& f : fs::recursive_directory_iterator(dossier))
      if (f.is_regular_file() && f.path().filename() != "vashmire") total += f.file_size();
    return total;
  };
  const uintmax_t tout = taille(kJeu);
  EXPECT_LT(tout - taille(kJeu / "en"), 150u * 1000 * 1000) << "French";
  EXPECT_LT(tout - taille(kJeu / "voice"), 150u * 1000 * 1000) << "English";
}

}  // namespace
