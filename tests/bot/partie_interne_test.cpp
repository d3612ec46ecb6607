// The bot plays against the game's own rules, in this process: a world whose quest cannot be
// followed, or a rule that stops it, fails here in seconds.
//
// Knobs (environment): VASH_BOT_SEEDS_INTERNE seeds to play (default 1 to 5);
// VASH_BOT_ZONE_INTERNE the zone to reach (default 31: the four astral drugs taken in their
// order, zone 102 heard; 0 for the end of the game); VASH_BOT_FRAMES_INTERNE the frame budget of
// one seed (default 100000); VASH_BOT_LOG the file that receives every command.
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

TEST(BotInterne, FollowsTheQuestOnEverySeed) {
  const std::string journal = Env(
      "VASH_BOT_LOG", (std::filesystem::temp_directory_path() / "vash-bot-interne.log").string());
  std::filesystem::remove(journal);
  const int zone = std::stoi(Env("VASH_BOT_ZONE_INTERNE", "31"));
  const long budget = std::stol(Env("VASH_BOT_FRAMES_INTERNE", "100000"));
  std::stringstream graines(Env("VASH_BOT_SEEDS_INTERNE", "1,2,3,4,5"));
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

}  // namespace
}  // namespace vash::bot
