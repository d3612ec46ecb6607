// The bot plays against the game's own rules, in this process: a world whose quest cannot be
// followed, or a rule that stops it, fails here in seconds. The control mode runs here exactly
// as in the real binary, so a seed plays the same frames and deaths both ways.
//
// Knobs (environment): VASH_BOT_SEEDS_INTERNE seeds that go through the astral quest (default 1
// to 5); VASH_BOT_ZONE_INTERNE the zone they must reach (default 31: the four astral drugs taken
// in their order, zone 102 heard; 0 for the end of the game); VASH_BOT_FRAMES_INTERNE the frame
// budget of one of them (default 100000); VASH_BOT_SEEDS_FIN seeds played to the closing of zone
// 100 (default 2); VASH_BOT_FRAMES_FIN the frame budget of one of those (default 400000);
// VASH_BOT_LOG the file that receives every command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bot/connexion_interne.h"
#include "bot/joueur.h"

namespace vash::bot {
namespace {

std::string Env(const char* nom, const std::string& defaut) {
  const char* v = std::getenv(nom);
  return v && *v ? v : defaut;
}

// Plays each seed of the comma-separated list until `zone` (0: the end of the game) or `budget`
// frames, each one failing the test when it does not get there.
void JoueGraines(const std::string& liste, int zone, long budget) {
  const std::string journal = Env(
      "VASH_BOT_LOG", (std::filesystem::temp_directory_path() / "vash-bot-interne.log").string());
  std::filesystem::remove(journal);
  std::stringstream graines(liste);
  for (std::string g; std::getline(graines, g, ',');) {
    const uint64_t graine = std::stoull(g);
    Joueur bot(std::make_unique<ConnexionInterne>(graine), graine, journal);
    const bool atteint = bot.Joue(budget, 1e9, zone);
    std::printf("bot: seed %s %s after %ld frames, %d deaths, deepest zone %d\n", g.c_str(),
                atteint ? "reached its goal" : "did not reach its goal", bot.images(), bot.morts(),
                bot.zoneMax());
    EXPECT_TRUE(atteint) << "seed " << g << ": replay the commands of " << journal;
  }
}

TEST(BotInterne, FollowsTheQuestOnEverySeed) {
  JoueGraines(Env("VASH_BOT_SEEDS_INTERNE", "1,2,3,4,5"),
              std::stoi(Env("VASH_BOT_ZONE_INTERNE", "31")),
              std::stol(Env("VASH_BOT_FRAMES_INTERNE", "100000")));
}

// From a new game to the closing: the three guardians, both keys, the three black priests.
TEST(BotInterne, FinishesTheGame) {
  JoueGraines(Env("VASH_BOT_SEEDS_FIN", "2"), 0, std::stol(Env("VASH_BOT_FRAMES_FIN", "400000")));
}

}  // namespace
}  // namespace vash::bot
