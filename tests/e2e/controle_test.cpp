// The control mode of the real binary: answers, errors, reproducibility.
#include <gtest/gtest.h>

#include "e2e/binaire.h"

namespace vash::e2e {
namespace {

TEST(ModeControle, AnswersEveryCommandWithOneJsonLine) {
  Binaire jeu;
  EXPECT_EQ(jeu.Pas(3)["frame"], 3);
  EXPECT_EQ(jeu.Commande("mouse 100 200")["ok"], true);
  EXPECT_EQ(jeu.Commande("click")["ok"], true);
  const auto etat = jeu.Etat();
  EXPECT_EQ(etat["sourisX"], 100);
  EXPECT_EQ(etat["sourisY"], 200);
  for (const char* mauvaise : {"bogus", "step x", "step 1 -2", "step 1 nan", "mouse 1", "mouse a b",
                               "click 3", "focus 2", "", "shot", "bogu\xFE\xFF"}) {
    // Commande parses the answer and throws on invalid UTF-8, so the \xFE\xFF case also checks
    // that those bytes don't come back raw.
    const auto r = jeu.Commande(mauvaise);
    EXPECT_EQ(r["ok"], false) << mauvaise;
    EXPECT_TRUE(r.contains("error")) << mauvaise;
  }
  EXPECT_EQ(jeu.Commande("quit")["ok"], true);
  // Fin gives -1 for a game ended by a signal, so 0 requires a normal exit after the answer to
  // quit.
  EXPECT_EQ(jeu.Fin(), 0);
}

TEST(ModeControle, SameSeedAndCommandsGiveTheSameAnswers) {
  const std::vector<std::string> script = {"step 30", "mouse 700 300", "step 120 0.05",
                                           "state",   "mouse 640 700", "click",
                                           "step 5",  "state"};
  std::vector<std::string> reponses[2];
  for (auto& r : reponses) {
    // Passing --seed makes Binaire drop its default seed of 1. Each run has its own process and
    // its own save folder, so nothing saved by the first reaches the second.
    Binaire jeu({"--seed", "42"});
    for (const auto& c : script) r.push_back(jeu.CommandeBrute(c));
  }
  EXPECT_EQ(reponses[0], reponses[1]);
}

TEST(ModeControle, LostFocusHoldsTheFramesUntilItComesBack) {
  Binaire jeu;
  jeu.Pas(10);
  EXPECT_EQ(jeu.Commande("focus 0")["ok"], true);
  // The 20 steps are answered but not counted: frame stays at 10, and the single step after focus
  // returns makes it 11.
  EXPECT_EQ(jeu.Pas(20)["frame"], 10);
  EXPECT_EQ(jeu.Etat()["fenetreActive"], 0);
  EXPECT_EQ(jeu.Commande("focus 0")["ok"], true);  // a second loss changes nothing
  EXPECT_EQ(jeu.Commande("focus 1")["ok"], true);
  EXPECT_EQ(jeu.Pas(1)["frame"], 11);
}

TEST(ModeControle, EndOfInputEndsTheProgram) {
  Binaire jeu;
  jeu.Pas(1);
  // No quit is sent here; Fin only closes the game's standard input, then waits.
  EXPECT_EQ(jeu.Fin(), 0);
}

}  // namespace
}  // namespace vash::e2e
