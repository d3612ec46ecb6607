// Each mode of the screen drawn by the OpenGL display with the game's own pictures: a fight
// (aura, strike overlay, hit picture), a room's content, the special zones' fly-through and the
// end of the game. Set VASH_ECRAN_PNG to a folder to keep the screenshots.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/jeu.h"
#include "commun/dossier_temp.h"
#include "e2e/chemins.h"
#include "e2e/video_sdl.h"
#include "graphics/gl_device.h"
#include "shell/boucle.h"
#include "world/salles.h"
#include "world/transition.h"

namespace vash {
namespace {

namespace fs = std::filesystem;

std::string Donnees() {
  const char* d = std::getenv("VASH_DONNEES");
  return d ? d : e2e::DossierJeu();
}

class Modes : public e2e::VideoSdl {
 protected:
  void SetUp() override {
    if (!fs::exists(Donnees() + "/data2/s010.bmp")) GTEST_SKIP() << "no game data";
    fenetre = SDL_CreateWindow("test", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    ASSERT_NE(fenetre, nullptr);
    gl = std::make_unique<GlAffichage>(fenetre, true);
    gl->SansCadence();
    jeu->affichage = gl.get();
    jeu->dossierDonnees = Donnees();
    jeu->dossierSauvegarde = sauvegardes.chemin;
    ASSERT_TRUE(DemarreJeu(*jeu));
    Images(120);  // the new game's first zone fades in
    ASSERT_EQ(jeu->joueur.zoneCourante, 1);
  }
  void TearDown() override {
    jeu.reset();
    gl.reset();
    if (fenetre) SDL_DestroyWindow(fenetre);
  }
  void Images(int n) {
    for (int i = 0; i < n; ++i) {
      jeu->horlogeManuelle->Avance(1.0 / 60);
      UneImage(*jeu);
    }
  }
  // The frame shown last: its mean brightness over the world band (0..255).
  double Capture(const std::string& nom) {
    const char* d = std::getenv("VASH_ECRAN_PNG");
    const std::string f = d ? std::string(d) + "/" + nom + ".png" : sauvegardes.Fichier("x.png");
    EXPECT_TRUE(gl->Capture(f));
    int l = 0, h = 0, n = 0;
    unsigned char* p = stbi_load(f.c_str(), &l, &h, &n, 3);
    if (!p) return -1;
    double somme = 0;
    for (int y = 128; y < 640; ++y)
      for (int x = 0; x < l; ++x)
        for (int c = 0; c < 3; ++c) somme += p[(size_t(y) * size_t(l) + size_t(x)) * 3 + size_t(c)];
    stbi_image_free(p);
    return somme / (512.0 * l * 3);
  }
  Salle& Ici() {
    return jeu->zones[size_t(jeu->joueur.zoneCourante)]
        .salles[size_t(jeu->joueur.salleX)][size_t(jeu->joueur.salleY)];
  }
  // No transition runs: the screen at full light.
  void Eclaire() {
    jeu->transition = EtatTransition{};
    jeu->transition.luminosite = 1;
  }
  // Puts a creature of species `espece` in the current room and enters it.
  void Creature(int espece) {
    Ici().contenu = 3;
    Ici().espece = Integer(espece);
    jeu->modeJeu = 3;
    PrepareSalle(*jeu);
    Eclaire();
  }

  DossierTemp sauvegardes;
  SDL_Window* fenetre = nullptr;
  std::unique_ptr<GlAffichage> gl;
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
};

TEST_F(Modes, AFightShowsTheCreatureItsAuraAndTheStrike) {
  Creature(3);
  ASSERT_EQ(jeu->modeJeu, 4);
  jeu->sourisX = 512;
  jeu->sourisY = 384;
  Images(20);
  EXPECT_GT(Capture("combat-aura"), 5);
  // Wait for the blow: the overlay darkens the band.
  bool coup = false;
  for (int i = 0; i < 900 && !coup; ++i) {
    Images(1);
    coup = jeu->personnageCourant.etat == 2 && jeu->personnageCourant.zoom > 0.3f;
  }
  ASSERT_TRUE(coup);
  Capture("combat-coup");
  jeu->tempsCoup = 0.6;
  Images(1);
  EXPECT_GT(Capture("combat-image-coup"), 5);
}

TEST_F(Modes, RoomsWithAnInscriptionOrASafe) {
  jeu->modeJeu = 3;
  for (Integer contenu : {Integer(1), Integer(2), Integer(0)}) {
    Salle& s = Ici();
    s.contenu = contenu;
    s.imageInscription = 1;
    s.imageCoffre = 1;
    PrepareSalle(*jeu);
    Eclaire();
    jeu->sourisX = 300;
    jeu->sourisY = 400;
    Images(30);
    EXPECT_GT(Capture("salle-" + std::to_string(contenu)), 5) << contenu;
  }
}

TEST_F(Modes, SpecialZonesAndTheEndFlyThroughTheTunnel) {
  jeu->joueur.zoneCourante = 101;
  EntrerZone(*jeu);
  Eclaire();
  jeu->sourisX = 512;
  jeu->sourisY = 300;
  Images(30);
  EXPECT_GT(Capture("zone-101"), 5);
  jeu->modeJeu = 5;
  Images(30);
  EXPECT_GT(Capture("fin"), 5);
}

}  // namespace
}  // namespace vash
