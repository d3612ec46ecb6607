// Without OpenGL 3.3, with a driver that rejects the shaders, or without any display, the game
// says in one sentence what it needs and exits with a failure status: no crash, no hang, no
// window nobody sees.
#include <gtest/gtest.h>

#include "e2e/processus.h"

namespace vash::e2e {
namespace {

const std::string GL =
    "This game needs OpenGL 3.3 or newer, and this system offers only OpenGL 2.1";
// The driver's own words follow, in parentheses.
const std::string SHADERS = "rejects the game's shaders (";
const std::string BUREAU = "This game needs a graphical desktop (X11 or Wayland)";

struct Cas {
  const char* nom;
  std::vector<std::string> ajoute, retire, args;
  const std::string& phrase;
};

TEST(SansEcran, WithoutOpenGl33OrADisplayTheGameSaysWhatItNeedsAndFails) {
  DossierTemp donnees, sauvegardes;
  const std::vector<std::string> base = {"--windowed",       "--seed",       "1",
                                         "--data",           donnees.chemin, "--save-dir",
                                         sauvegardes.chemin, "--lang",       "en"};
  const std::vector<std::string> offscreen21 = {"SDL_VIDEODRIVER=offscreen",
                                                "MESA_GL_VERSION_OVERRIDE=2.1"};
  // OpenGL 3.3 whose shading language stops at GLSL 1.30: the context is made, the shaders fail.
  const std::vector<std::string> glsl130 = {"SDL_VIDEODRIVER=offscreen",
                                            "MESA_GL_VERSION_OVERRIDE=3.3",
                                            "MESA_GLSL_VERSION_OVERRIDE=130"};
  // Without X, a message box cannot open on the test's own X server, where it would wait for a
  // click.
  const std::vector<std::string> aucun = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  const std::vector<Cas> cas = {
      {"OpenGL 2.1", offscreen21, {"DISPLAY"}, {"--skip-launcher"}, GL},
      {"OpenGL 2.1, control mode", offscreen21, {"DISPLAY"}, {"--skip-launcher", "--control"}, GL},
      {"shaders rejected", glsl130, {"DISPLAY"}, {"--skip-launcher"}, SHADERS},
      {"no display", {}, aucun, {"--skip-launcher"}, BUREAU},
      {"no display, with the launcher", {}, aucun, {}, BUREAU},
      {"X11 asked for, no X server", {"SDL_VIDEODRIVER=x11"}, {"DISPLAY"}, {}, BUREAU},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> args = base;
    args.insert(args.end(), c.args.begin(), c.args.end());
    Lancement l;
    l.args = args;
    l.ajoute = c.ajoute;
    l.retire = c.retire;
    const Issue issue = Execute(l);
    EXPECT_TRUE(issue.termine) << c.nom << ": crashed or hung\n" << issue.erreurs;
    EXPECT_EQ(issue.code, 1) << c.nom;
    EXPECT_EQ(Compte(issue.erreurs, c.phrase), 1) << c.nom << ":\n" << issue.erreurs;
    // One sentence: nothing else of the game's own on the error stream, but the note that the
    // empty data folder holds no data.
    EXPECT_EQ(Compte(issue.erreurs, "vashmire:"), 1 + Compte(issue.erreurs, "Looked in:"))
        << c.nom << ":\n"
        << issue.erreurs;
  }
}

}  // namespace
}  // namespace vash::e2e
