// The launcher windows: their order, their closing, and their picture.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>

#include "base/catalogue.h"
#include "e2e/chemins.h"
#include "shell/sdl_launcher.h"

namespace vash {
namespace {

// What the timer saw of the launcher window on the screen.
struct Vu {
  Uint32 drapeaux = 0;
  int l = 0, h = 0;
};
Vu vu;

class Lanceur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // Events sent to the launcher once it waits: each a click on "Jouer" or a close.
  static Uint32 Envoie(Uint32, void* param) {
    auto* suite = static_cast<std::vector<bool>*>(param);
    if (suite->empty()) return 0;
    for (Uint32 id = 1; id < 64; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) {
        vu.drapeaux = SDL_GetWindowFlags(w);
        SDL_GetWindowSize(w, &vu.l, &vu.h);
      }
    SDL_Event e{};
    if (suite->front()) {
      e.type = SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = 632 + 40;
      e.button.y = 360 + 15;
    } else {
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_CLOSE;
    }
    suite->erase(suite->begin());
    SDL_PushEvent(&e);
    return 100;
  }
  bool Joue(std::vector<bool> suite) {
    SDL_TimerID t = SDL_AddTimer(100, Envoie, &suite);
    const bool r = LanceFenetresLanceur(e2e::DossierJeu(), Langue::Francais);
    SDL_RemoveTimer(t);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return r;
  }
};

TEST_F(Lanceur, TheGameStartsOnlyAfterBothJouerButtons) {
  EXPECT_TRUE(Joue({true, true}));
  EXPECT_FALSE(Joue({true, false}));  // Jouer then closing the mailing-list notice
  EXPECT_FALSE(Joue({false}));        // closing the first window ends the program
}

// Utility windows (no minimise or maximise button where the window system knows the kind), of
// the launcher's outer size: the drawing area is that size less the frame, when there is one.
TEST_F(Lanceur, TheWindowsAreUtilityWindowsOfTheirOuterSize) {
  vu = Vu{};
  Joue({true, true});
  EXPECT_TRUE(vu.drapeaux & SDL_WINDOW_UTILITY);
  EXPECT_FALSE(vu.drapeaux & SDL_WINDOW_RESIZABLE);
  EXPECT_GT(vu.l, TailleLanceur().w * 9 / 10);
  EXPECT_LE(vu.l, TailleLanceur().w);
  EXPECT_GT(vu.h, TailleLanceur().h * 8 / 10);
  EXPECT_LE(vu.h, TailleLanceur().h);
}

// The advice window's third line says what this build needs: OpenGL 3.3 on the desktop (the
// game once sent players to download DirectX).
TEST_F(Lanceur, TheAdviceSaysWhatThisBuildNeedsInEveryLanguage) {
  OuvreCatalogues(std::string(e2e::DossierJeu()) + "/locale");
  const std::pair<Langue, const char*> attendus[] = {
      {Langue::Francais,
       "3 Vous avez besoin d'un pilote graphique gérant OpenGL 3.3 pour jouer. Pour le mettre à "
       "jour rendez vous sur le site du fabricant de votre carte graphique"},
      {Langue::Anglais,
       "3 You need a graphics driver with OpenGL 3.3 to play. To update it, go to the website of "
       "your graphics card's maker"}};
  for (const auto& [l, attendu] : attendus) {
    const auto textes = TextesLanceur(1, l);
    ASSERT_EQ(textes.size(), 6u);
    EXPECT_EQ(textes[3], attendu);
    for (int numero : {1, 2})
      for (const std::string& t : TextesLanceur(numero, l))
        EXPECT_EQ(t.find("DirectX"), std::string::npos) << t;
  }
}

TEST_F(Lanceur, EveryLabelFitsItsPlaceInEveryLanguage) {
  OuvreCatalogues(std::string(e2e::DossierJeu()) + "/locale");
  for (Langue l : LANGUES)
    for (int numero : {1, 2}) {
      const auto debordent = EtiquettesQuiDebordent(numero, e2e::DossierJeu(), l);
      EXPECT_TRUE(debordent.empty()) << CodeLangue(l) << " " << numero << ": " << debordent.front();
    }
}

TEST_F(Lanceur, LabelsAndButtonAreDrawnOverTheBackground) {
  const SDL_Rect taille = TailleLanceur();
  for (int numero : {1, 2}) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, taille.w, taille.h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    TTF_Init();
    DessineLanceur(r, numero, "/nonexistent",
                   Langue::Francais);  // no pictures: black, and a plain button
    SDL_RenderPresent(r);
    auto pixel = [&](int x, int y) {
      return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    };
    int blancs = 0;
    for (int y = 0; y < 150; ++y)
      for (int x = 400; x < taille.w; ++x) blancs += pixel(x, y) == 0xFFFFFF;
    EXPECT_GT(blancs, 100) << numero;                 // the labels' white text on the right
    EXPECT_EQ(pixel(100, 100), 0u) << numero;         // the black background on the left
    EXPECT_EQ(pixel(634, 362), 0xC0C0C0u) << numero;  // the plain "Jouer" button
    if (const char* d = std::getenv("VASH_LANCEUR_PNG")) {
      SDL_Surface* s2 =
          SDL_CreateRGBSurfaceWithFormat(0, taille.w, taille.h, 32, SDL_PIXELFORMAT_ABGR8888);
      SDL_Renderer* r2 = SDL_CreateSoftwareRenderer(s2);
      const char* donnees = std::getenv("VASH_DONNEES");
      const std::string dossier = donnees ? donnees : e2e::DossierJeu();
      const char* langue = std::getenv("VASH_LANGUE");
      OuvreCatalogues(dossier + "/locale");
      DessineLanceur(r2, numero, dossier,
                     LangueDuCode(langue ? langue : "fr").value_or(Langue::Francais));
      SDL_RenderPresent(r2);
      const std::string f = std::string(d) + "/lanceur" + std::to_string(numero) + ".png";
      stbi_write_png(f.c_str(), s2->w, s2->h, 4, s2->pixels, s2->pitch);
      SDL_DestroyRenderer(r2);
      SDL_FreeSurface(s2);
    }
    TTF_Quit();
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace vash
