// The drawing size on a screen larger than the design, an X server of the test's own at
// 1920 x 1080 (Xvfb has no GPU: its OpenGL is Mesa's software renderer). "auto" draws the design
// there and scales it to the screen; the picture is the 1024 x 768 one scaled; the pointer lands
// where the player sees it; the size changes while the game runs.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/jeu.h"
#include "e2e/binaire.h"
#include "e2e/serveur_x.h"
#include "graphics/direct3d.h"
#include "graphics/gl_device.h"
#include "menus/cree_menus.h"
#include "shell/boucle.h"
#include "world/salles.h"
#include "world/transition.h"

namespace vash::e2e {
namespace {

namespace fs = std::filesystem;

struct Image {
  int l = 0, h = 0;
  std::vector<unsigned char> rgb;
  double Canal(int x, int y, int c) const {
    return rgb[(size_t(y) * size_t(l) + size_t(x)) * 3 + size_t(c)];
  }
};

Image Lit(const std::string& png) {
  Image i;
  int n = 0;
  if (unsigned char* p = stbi_load(png.c_str(), &i.l, &i.h, &n, 3)) {
    i.rgb.assign(p, p + size_t(i.l) * size_t(i.h) * 3);
    stbi_image_free(p);
  }
  return i;
}

// `i` scaled to l x h as OpenGL's linear filter does: each pixel's centre sampled between the
// four nearest texels' centres, edges clamped.
Image Agrandie(const Image& i, int l, int h) {
  Image r{l, h, std::vector<unsigned char>(size_t(l) * size_t(h) * 3)};
  const auto axe = [](int d, int tailleD, int tailleS, int& a, int& b, double& t) {
    const double s = std::clamp((d + 0.5) * tailleS / tailleD - 0.5, 0.0, tailleS - 1.0);
    a = int(std::floor(s));
    b = std::min(a + 1, tailleS - 1);
    t = s - a;
  };
  for (int y = 0; y < h; ++y) {
    int y0, y1;
    double ty;
    axe(y, h, i.h, y0, y1, ty);
    for (int x = 0; x < l; ++x) {
      int x0, x1;
      double tx;
      axe(x, l, i.l, x0, x1, tx);
      for (int c = 0; c < 3; ++c) {
        const double haut = i.Canal(x0, y0, c) * (1 - tx) + i.Canal(x1, y0, c) * tx;
        const double bas = i.Canal(x0, y1, c) * (1 - tx) + i.Canal(x1, y1, c) * tx;
        r.rgb[(size_t(y) * size_t(l) + size_t(x)) * 3 + size_t(c)] =
            static_cast<unsigned char>(std::lround(haut * (1 - ty) + bas * ty));
      }
    }
  }
  return r;
}

// A settings folder whose file holds `lignes`.
struct Reglages {
  explicit Reglages(const std::string& lignes) {
    fs::create_directories(fs::path(dossier.chemin) / "vashmire");
    dossier.Ecrit("vashmire/vashmire.ini", lignes);
  }
  std::string Env() const { return "XDG_CONFIG_HOME=" + dossier.chemin; }
  DossierTemp dossier;
};

// The game on the test's X server, full screen or in its 1024 x 768 window.
std::unique_ptr<Binaire> Lance(const Reglages& r, bool fenetre) {
  std::vector<std::string> extra = {"--seed", "3"};
  if (const char* d = std::getenv("VASH_DONNEES")) extra.insert(extra.end(), {"--data", d});
  if (!fenetre) extra.push_back("--fullscreen");
  return std::make_unique<Binaire>(extra, std::vector<std::string>{"SDL_VIDEODRIVER=x11", r.Env()},
                                   fenetre);
}

class Rendu1080 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Pret()) GTEST_SKIP() << "needs Xvfb";
  }
  ServeurX x{"1920x1080x24"};
  DossierTemp images;
};

TEST_F(Rendu1080, AutoDrawsTheDesignFullScreenAndTheScreensSizeInTheDesignsWindow) {
  struct Cas {
    const char* reglages;
    bool fenetre;
    const char* rendu;
    int largeur, hauteur;  // the game's screen
  } const cas[] = {
      {"", false, "design", 1024, 768},
      {"render = auto\n", true, "native", 1024, 768},
      {"render = native\n", false, "native", 1920, 1080},
      {"render = design\n", true, "design", 1024, 768},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.reglages) + (c.fenetre ? " windowed" : " full screen"));
    const Reglages r(c.reglages);
    auto jeu = Lance(r, c.fenetre);
    jeu->Pas(2);
    const auto e = jeu->Etat();
    EXPECT_EQ(e["reglages"]["rendu"], c.rendu);
    EXPECT_EQ(e["ecran"]["largeur"], c.largeur);
    EXPECT_EQ(e["ecran"]["hauteur"], c.hauteur);
    EXPECT_EQ(e["ecran"]["decalageX"], 0);
    // The screenshot is what the player sees: the whole window.
    const std::string png = images.Fichier("taille.png");
    ASSERT_EQ(jeu->Commande("shot " + png)["ok"], true);
    const Image i = Lit(png);
    EXPECT_EQ(i.l, c.fenetre ? 1024 : 1920);
    EXPECT_EQ(i.h, c.fenetre ? 768 : 1080);
    jeu->Commande("quit");
  }
}

// The same frame of the same game, drawn at the design's size and scaled to 1920 x 1080, and
// drawn in the design's window then scaled the same way on the processor: only the filter's
// rounding may tell them apart.
TEST_F(Rendu1080, TheScaledDesignIsThe1024x768PictureScaled) {
  const Reglages r("");
  const auto prend = [&](bool fenetre, const std::string& nom) {
    auto jeu = Lance(r, fenetre);
    jeu->Pas(150);  // the guide's greeting, face to face
    jeu->Pointe(fenetre ? 500 : 937, fenetre ? 400 : 562);
    jeu->Pas(30);
    const std::string png = images.Fichier(nom);
    EXPECT_EQ(jeu->Commande("shot " + png)["ok"], true);
    if (const char* d = std::getenv("VASH_ECRAN_PNG"))
      jeu->Commande("shot " + std::string(d) + "/" + nom);
    jeu->Commande("quit");
    return Lit(png);
  };
  const Image grand = prend(false, "dessin-1920x1080.png");
  const Image petit = prend(true, "natif-1024x768.png");
  ASSERT_EQ(grand.l, 1920);
  ASSERT_EQ(grand.h, 1080);
  ASSERT_EQ(petit.l, 1024);
  const Image attendu = Agrandie(petit, 1920, 1080);
  double somme = 0;
  size_t loin = 0, clairs = 0;
  for (size_t k = 0; k < grand.rgb.size(); ++k) {
    const int ecart = std::abs(int(grand.rgb[k]) - int(attendu.rgb[k]));
    somme += ecart;
    loin += ecart > 8;
    clairs += grand.rgb[k] > 40;
  }
  EXPECT_GT(clairs, grand.rgb.size() / 10) << "the frame is drawn";
  EXPECT_LT(somme / double(grand.rgb.size()), 0.5);
  EXPECT_LT(loin, grand.rgb.size() / 10000) << "values more than 8 levels apart";
}

// The line of the action list that holds `id`, or -1.
int Ligne(const nlohmann::json& etat, int id) {
  const auto& actions = etat["actions"];
  for (size_t i = 0; i < actions.size() && i < 4; ++i)
    if (actions[i]["id"] == id) return int(i);
  return -1;
}

TEST_F(Rendu1080, AClickLandsOnTheActionLineThePlayerSees) {
  struct Cas {
    const char* reglages;
    int decalageX;
    int largeur;  // the design as shown in the window
  } const cas[] = {{"", 0, 1920}, {"aspect = fit\n", 240, 1440}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reglages);
    const Reglages r(c.reglages);
    auto jeu = Lance(r, false);
    jeu->Pas(2);
    const auto e = jeu->AttendTransition();
    ASSERT_EQ(e["reglages"]["rendu"], "design");
    ASSERT_EQ(e["ecran"]["decalageX"], c.decalageX);
    ASSERT_EQ(e["ecran"]["decalageY"], 0);
    // Zone 1's guide greets: "Sauvegarder la partie" is one of the lines, clicked where the
    // scaled picture shows it.
    const int k = Ligne(e, 102);
    ASSERT_GE(k, 0);
    const ecran::Cible ligne = ecran::Ligne(k);
    jeu->Clic(c.decalageX + ligne.clicX * c.largeur / 1024, ligne.clicY * 1080 / 768);
    EXPECT_EQ(jeu->Etat()["sousMode"], 2);
    jeu->Commande("quit");
  }
}

// `i` reduced to l x h, each pixel the mean of its box.
Image Reduite(const Image& i, int l, int h) {
  Image r{l, h, std::vector<unsigned char>(size_t(l) * size_t(h) * 3)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < l; ++x) {
      for (int c = 0; c < 3; ++c) {
        double somme = 0;
        int n = 0;
        for (int yy = y * i.h / h; yy < (y + 1) * i.h / h; ++yy) {
          for (int xx = x * i.l / l; xx < (x + 1) * i.l / l; ++xx, ++n) somme += i.Canal(xx, yy, c);
        }
        r.rgb[(size_t(y) * size_t(l) + size_t(x)) * 3 + size_t(c)] =
            static_cast<unsigned char>(std::lround(somme / std::max(1, n)));
      }
    }
  }
  return r;
}

// The mean brightness of a picture, in levels.
double Moyenne(const Image& i) {
  double somme = 0;
  for (unsigned char v : i.rgb) somme += v;
  return somme / double(std::max<size_t>(1, i.rgb.size()));
}

// The mean difference of two pictures of the same size, in levels.
double Ecart(const Image& a, const Image& b) {
  double somme = 0;
  for (size_t k = 0; k < a.rgb.size(); ++k) somme += std::abs(int(a.rgb[k]) - int(b.rgb[k]));
  return somme / double(std::max<size_t>(1, a.rgb.size()));
}

// The game itself, full screen on the test's X server, its drawing size changed as a settings
// screen changes it: asked of the display, then the set-up again and the widgets' places.
class RenduEnJeu : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Pret()) GTEST_SKIP() << "needs Xvfb";
    const char* d = std::getenv("VASH_DONNEES");
    const std::string donnees = d ? d : DossierJeu();
    if (!fs::exists(donnees + "/data2/s010.bmp")) GTEST_SKIP() << "no game data";
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    video = true;
    fenetre = SDL_CreateWindow("test", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL);
    ASSERT_NE(fenetre, nullptr) << SDL_GetError();
    gl = std::make_unique<GlAffichage>(fenetre, false);
    gl->SansCadence();
    gl->ChoisitRendu(Rendu::Natif);
    jeu->affichage = gl.get();
    jeu->dossierDonnees = donnees;
    jeu->dossierSauvegarde = sauvegardes.chemin;
    ASSERT_TRUE(DemarreJeu(*jeu));
  }
  void TearDown() override {
    jeu.reset();
    gl.reset();
    if (fenetre) SDL_DestroyWindow(fenetre);
    if (video) SDL_VideoQuit();
  }
  void Images(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      jeu->horlogeManuelle->Avance(dt);
      UneImage(*jeu);
    }
  }
  // The pointer where the game's screen has it, as its pixels count.
  void Pointe(int x, int y) {
    jeu->sourisX = x;
    jeu->sourisY = y;
  }
  void Change(Rendu r) {
    jeu->affichage->ChoisitRendu(r);
    ASSERT_TRUE(InitGraphique(*jeu));
    CreeMenus(*jeu);
  }
  Image Capture(const std::string& nom) {
    const std::string png = images.Fichier(nom + ".png");
    EXPECT_TRUE(gl->Capture(png));
    if (const char* d = std::getenv("VASH_ECRAN_PNG"))
      gl->Capture(std::string(d) + "/" + nom + ".png");
    return Lit(png);
  }

  ServeurX x{"1920x1080x24"};
  bool video = false;
  DossierTemp sauvegardes, images;
  SDL_Window* fenetre = nullptr;
  std::unique_ptr<GlAffichage> gl;
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
};

// Native, design, native again, design again, each drawing the same moment (no time passes):
// a size comes back to the very picture it drew, the design's is the native one at another
// scale, and the perspective quads of the fly-through draw in both.
TEST_F(RenduEnJeu, TheDrawingSizeChangesWhileTheGameRuns) {
  const auto quatreFois = [&](const std::string& nom, double minimum) {
    Image natif, dessin;
    for (int tour = 0; tour < 2; ++tour) {
      SCOPED_TRACE(nom + " turn " + std::to_string(tour));
      Change(Rendu::Natif);
      EXPECT_FALSE(gl->RenduDessin());
      EXPECT_EQ(jeu->largeurEcran, 1920);
      EXPECT_EQ(jeu->echelleX, 1920.0f / 1024);
      Pointe(937, 562);  // (500, 400) of the design
      Images(1, 0);
      const Image n = Capture(nom + "-natif");
      ASSERT_EQ(n.l, 1920);
      if (tour == 1) {
        EXPECT_LE(Ecart(natif, n), 0.01);
      }
      natif = n;

      Change(Rendu::Dessin);
      EXPECT_TRUE(gl->RenduDessin());
      EXPECT_EQ(jeu->largeurEcran, 1024);
      EXPECT_EQ(jeu->hauteurEcran, 768);
      EXPECT_EQ(jeu->echelleX, 1.0f);
      EXPECT_EQ(jeu->echelleY, 1.0f);
      Pointe(500, 400);
      Images(1, 0);
      const Image d = Capture(nom + "-dessin");
      ASSERT_EQ(d.l, 1920);
      ASSERT_EQ(d.h, 1080);
      if (tour == 1) {
        EXPECT_LE(Ecart(dessin, d), 0.01);
      }
      dessin = d;
    }
    EXPECT_GT(Moyenne(natif), minimum);
    EXPECT_GT(Moyenne(dessin), minimum);
    EXPECT_LT(Ecart(Reduite(natif, 48, 27), Reduite(dessin, 48, 27)), 6);
  };
  Pointe(937, 562);
  Images(150);  // the guide's greeting
  quatreFois("accueil", 10);
  jeu->joueur.zoneCourante = 101;
  EntrerZone(*jeu);
  jeu->transition = EtatTransition{};
  jeu->transition.luminosite = 1;
  Images(30);
  quatreFois("tunnel", 5);
}

}  // namespace
}  // namespace vash::e2e
