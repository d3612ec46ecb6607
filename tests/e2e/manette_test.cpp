// A game played with a controller alone, through the real binary's control mode (`pad`), and a
// virtual controller (SDL's virtual joystick) plugged into the game's own event handling.
#include "shell/manette.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "base/jeu.h"
#include "e2e/menus_pilote.h"
#include "menus/catalogue_actions.h"
#include "menus/cree_menus.h"
#include "shell/sdl_mains.h"

namespace vash::e2e {
namespace {

bool Dans(const ecran::Cible& c, int x, int y) {
  return c.x <= x && x < c.x + c.largeur && c.y <= y && y < c.y + c.hauteur;
}

// The D-pad towards the place, then A, as a player with a controller clicks it.
void ClicManette(Binaire& jeu, const ecran::Cible& c) {
  for (int essai = 0; essai < 16; ++essai) {
    const auto e = jeu.Etat();
    const int x = e["sourisX"], y = e["sourisY"];
    if (Dans(c, x, y)) break;
    const int dx = c.clicX - x, dy = c.clicY - y;
    const char* b = std::abs(dx) > std::abs(dy) ? (dx > 0 ? "dpright" : "dpleft")
                                                : (dy > 0 ? "dpdown" : "dpup");
    jeu.Commande(std::string("pad button ") + b);
    jeu.Pas(1);
  }
  jeu.Commande("pad button a");
  jeu.Pas(2);
}

std::vector<std::string> Donnees() {
  if (const char* d = std::getenv("VASH_DONNEES")) return {"--data", d};
  return {};
}

TEST(Manette, AGameWithTheControllerAloneReachesARoomOfZone2) {
  Binaire jeu(Donnees());
  auto e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 4);    // the guide's greeting
  jeu.Commande("pad button b");  // "Terminer la conversation"
  jeu.Pas(2);
  e = jeu.AttendTransition();
  ASSERT_EQ(e["modeJeu"], 3);
  e = Explore(jeu, 2, ClicManette);
  ASSERT_EQ(e["salle"]["ascenseur"], 2);
  ASSERT_TRUE(ClicLigne(jeu, "Prendre ascensseur", ClicManette));
  e = jeu.AttendTransition();
  EXPECT_EQ(e["joueur"]["zoneCourante"], 2);
  // The stick turns the view as the mouse does.
  jeu.Commande("pad button b");
  jeu.Pas(2);
  e = jeu.AttendTransition();
  jeu.Commande("mouse 512 300");
  jeu.Commande("pad axis leftx 1");
  jeu.Pas(20);
  jeu.Commande("pad axis leftx 0");
  e = jeu.Etat();
  EXPECT_GT(e["sourisX"].get<int>(), 600);
  EXPECT_GT(e["anglePanorama"].get<double>(), 0);
  EXPECT_EQ(jeu.Commande("pad button x")["ok"], true);  // a button the game does not use
  EXPECT_EQ(jeu.Commande("pad button z")["ok"], false);
  jeu.Commande("quit");
}

// A virtual controller, plugged in and out while the game's events run.
struct Virtuelle : ::testing::Test {
  void SetUp() override {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
      GTEST_SKIP() << "no game controllers: " << SDL_GetError();
    jeu->jeuEnCours = true;
    jeu->largeurEcran = 1024;
    jeu->hauteurEcran = 768;
    jeu->echelleX = jeu->echelleY = 1;
    CreeMenus(*jeu);
  }
  void TearDown() override { SDL_Quit(); }

  int Branche() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "manette virtuelle";
    const int index = SDL_JoystickAttachVirtualEx(&d);
    joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    Evenements();
    return index;
  }
  void Evenements() {
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) mains.Traite(*jeu, e, nullptr, nullptr);
  }
  void Appuie(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick, b, 1);
    Evenements();
    SDL_JoystickSetVirtualButton(joystick, b, 0);
    Evenements();
  }

  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  SdlMains mains;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(Virtuelle, TheControllersButtonsAndStickReachTheGame) {
  const int index = Branche();
  ASSERT_GE(index, 0) << SDL_GetError();
  ASSERT_TRUE(SDL_IsGameController(index));
  jeu->lignesActions[0] = {"Parle moi encore", IdAction::ParlerEncore};
  jeu->lignesActions[1] = {"Terminer la conversation", IdAction::TerminerConversation};
  jeu->sourisX = jeu->sourisY = 0;
  Appuie(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(Dans(ecran::Ligne(0), int(jeu->sourisX), int(jeu->sourisY)));
  Appuie(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(Dans(ecran::Ligne(1), int(jeu->sourisX), int(jeu->sourisY)));
  Appuie(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(jeu->clicRecu);
  jeu->clicRecu = false;
  jeu->sourisX = jeu->sourisY = 0;
  Appuie(SDL_CONTROLLER_BUTTON_B);  // the line that goes back, pointed at and clicked
  EXPECT_TRUE(jeu->clicRecu);
  EXPECT_TRUE(Dans(ecran::Ligne(1), int(jeu->sourisX), int(jeu->sourisY)));
  Appuie(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(jeu->ecranReglages.ouvert);
  Appuie(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);

  jeu->sourisX = 100;
  jeu->sourisY = 300;
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
  Evenements();
  for (int i = 0; i < 30; ++i) PousseManette(*jeu, 1.0 / 60);
  EXPECT_NEAR(double(jeu->sourisX), 100 + VitesseManette(1) / 2, 2);

  // Unplugged with the stick held: the pointer stops, the game goes on.
  SDL_JoystickClose(joystick);
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  Evenements();
  const Long x = jeu->sourisX;
  PousseManette(*jeu, 0.5);
  EXPECT_EQ(jeu->sourisX, x);
  // Plugged in again, it works at once.
  ASSERT_GE(Branche(), 0);
  Appuie(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(jeu->clicRecu);
  SDL_JoystickClose(joystick);
}

}  // namespace
}  // namespace vash::e2e
