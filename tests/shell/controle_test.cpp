// The control mode's answers, word for word: what the bot and the replays of recorded sessions
// read back.
#include "shell/controle.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "base/jeu.h"

namespace vash {
namespace {

// The order of the members matters: controle holds on to the two streams and the clock, so they
// must be built before it.
struct Controle : ::testing::Test {
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  std::istringstream entree;
  std::ostringstream sortie;
  ModeControle controle{*jeu, *jeu->horlogeManuelle, entree, sortie, nullptr};
};

// Replies are compared as text, so the order of the keys and the spacing count: the keys come in
// alphabetical order, with ok last.
constexpr const char* OK = R"({"ok":true})";
constexpr const char* PAS = R"({"frame":0,"ok":true})";  // the game is not running: no frame
constexpr const char* ERREUR_STEP =
    R"({"error":"step takes a frame count and a duration in seconds","ok":false})";
constexpr const char* ERREUR_MOUSE = R"({"error":"mouse takes two coordinates","ok":false})";
constexpr const char* ERREUR_FOCUS = R"({"error":"focus takes 0 or 1","ok":false})";
constexpr const char* ERREUR_PAD =
    R"({"error":"pad takes button NAME or axis NAME VALUE","ok":false})";
constexpr const char* ERREUR_TOUCH =
    R"({"error":"touch takes down X Y, move X Y or up","ok":false})";
constexpr const char* ERREUR_KEY =
    R"({"error":"key takes f12, alt+enter, escape, up, down, left, right or enter","ok":false})";

// All rows go to the same controller, so a refused command must leave it able to answer the next
// one. The limits are tested on both sides: 3600 seconds pass and 3600.5 do not, a coordinate of
// 1e6 passes and 1000001 does not. Numbers too large for their type are refused as well, and so
// are nan, inf and a leading plus. Names are matched with their case, hence the refusal of Step
// and F12. A line starting with # gets an empty reply, and a byte that is not valid UTF-8 comes
// back as the replacement character, which keeps the reply readable as JSON.
TEST_F(Controle, EachCommandTakesItsArgumentsAndRefusesOthers) {
  const struct {
    const char* commande;
    const char* reponse;
  } cas[] = {
      {"", R"({"error":"empty command","ok":false})"},
      {" \t ", R"({"error":"empty command","ok":false})"},
      {"# a recorded session's head", ""},
      {"bogus 1", R"({"error":"unknown command: bogus","ok":false})"},
      {"Step", R"({"error":"unknown command: Step","ok":false})"},
      {"step", PAS},
      {"step 3", PAS},
      {"  step  0   3600  ", PAS},
      {"step 2 .5", PAS},
      {"step x", ERREUR_STEP},
      {"step 1 x", ERREUR_STEP},
      {"step 1 2 3", ERREUR_STEP},
      {"step -1", ERREUR_STEP},
      {"step 100000001", ERREUR_STEP},
      {"step 99999999999999999999", ERREUR_STEP},
      {"step 1.5", ERREUR_STEP},
      {"step 1e3", ERREUR_STEP},
      {"step +3", ERREUR_STEP},
      {"step 1 -2", ERREUR_STEP},
      {"step 1 3600.5", ERREUR_STEP},
      {"step 1 nan", ERREUR_STEP},
      {"step 1 inf", ERREUR_STEP},
      {"step 1 1e400", ERREUR_STEP},
      {"mouse -5 3.5", OK},
      {"mouse 1e6 -1e6", OK},
      {"mouse", ERREUR_MOUSE},
      {"mouse 1", ERREUR_MOUSE},
      {"mouse 1 2 3", ERREUR_MOUSE},
      {"mouse a b", ERREUR_MOUSE},
      {"mouse 1000001 0", ERREUR_MOUSE},
      {"mouse 0 nan", ERREUR_MOUSE},
      {"mouse 5-3", ERREUR_MOUSE},
      {"mouse +5 3", ERREUR_MOUSE},
      {"click", OK},
      {"click 3", R"({"error":"click takes no argument","ok":false})"},
      {"focus 1", OK},
      {"focus", ERREUR_FOCUS},
      {"focus 2", ERREUR_FOCUS},
      {"focus -1", ERREUR_FOCUS},
      {"focus 1.0", ERREUR_FOCUS},
      {"focus 1 1", ERREUR_FOCUS},
      {"key", ERREUR_KEY},
      {"key F12", ERREUR_KEY},
      {"key f12 f12", ERREUR_KEY},
      {"pad", ERREUR_PAD},
      {"pad button", ERREUR_PAD},
      {"pad button z", ERREUR_PAD},
      {"pad button a b", ERREUR_PAD},
      {"pad axis leftx", ERREUR_PAD},
      {"pad axis leftx 1.5", ERREUR_PAD},
      {"pad axis leftx nan", ERREUR_PAD},
      {"pad axis up 1", ERREUR_PAD},
      {"pad press a", ERREUR_PAD},
      {"touch", ERREUR_TOUCH},
      {"touch down 1", ERREUR_TOUCH},
      {"touch up 1 2", ERREUR_TOUCH},
      {"touch tap 1 2", ERREUR_TOUCH},
      {"touch down 1 inf", ERREUR_TOUCH},
      {"state 1", R"({"error":"state takes no argument","ok":false})"},
      {"shot", R"({"error":"shot takes a file path","ok":false})"},
      {"shot   ", R"({"error":"shot takes a file path","ok":false})"},
      {"bogu\xFE", R"({"error":"unknown command: bogu�","ok":false})"},
  };
  for (const auto& c : cas) EXPECT_EQ(controle.Execute(c.commande), c.reponse) << c.commande;
  // None of the commands above, accepted or refused, may end the session.
  EXPECT_FALSE(controle.Termine());
}

// Unlike click or state, which refuse any argument, quit works whatever comes after it.
TEST_F(Controle, QuitLooksAtNothingThatFollows) {
  EXPECT_EQ(controle.Execute("quit now 12"), OK);
  EXPECT_TRUE(controle.Termine());
  EXPECT_FALSE(jeu->jeuEnCours);
}

// The numbers reach the game in their order: frames then their duration, x then y.
TEST_F(Controle, TheNumbersReachTheGameInTheirOrder) {
  ASSERT_EQ(controle.Execute("step 3 0.25"), PAS);
  // Three frames of 0.25 s make 750 ms. The clock moves on even though the reply still says frame
  // 0. Swapped arguments could not give this total.
  EXPECT_EQ(jeu->horlogeManuelle->ms, 750u);
  ASSERT_EQ(controle.Execute("step"), PAS);
  // Without arguments step means one frame of 1/60 s, about 16.67 ms: 750 + 16.67 = 766.67, read
  // as 767.
  EXPECT_EQ(jeu->horlogeManuelle->ms, 767u);  // one frame of 1/60 s
  // Two different values, one of them negative, show that x and y are not swapped and that a point
  // outside the screen is passed on as it is.
  ASSERT_EQ(controle.Execute("mouse 300 -7"), OK);
  EXPECT_EQ(jeu->sourisX, 300);
  EXPECT_EQ(jeu->sourisY, -7);
}

}  // namespace
}  // namespace vash
