// The bot plays against the game's own rules, in this process: a world whose quest cannot be
// followed, or a rule that stops it, fails here in seconds. The control mode runs here exactly
// as in the real binary, so a seed plays the same frames and deaths both ways.
//
// Knobs (environment): VASH_BOT_SEEDS_FIN seeds played from a new game to the closing of zone
// 100 (default 1 to 5); VASH_BOT_FRAMES_FIN the frame budget of one of them (default 400000);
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

// From a new game to the closing: zone 5's priest, the four astral drugs in their order, the
// three guardians, both keys, the three black priests. Each seed fails alone.
TEST(BotInterne, FinishesTheGameOnEverySeed) {
  const std::string journal = Env(
      "VASH_BOT_LOG", (std::filesystem::temp_directory_path() / "vash-bot-interne.log").string());
  std::filesystem::remove(journal);
  const long budget = std::stol(Env("VASH_BOT_FRAMES_FIN", "400000"));
  std::stringstream graines(Env("VASH_BOT_SEEDS_FIN", "1,2,3,4,5"));
  for (std::string g; std::getline(graines, g, ',');) {
    const uint64_t graine = std::stoull(g);
    Joueur bot(std::make_unique<ConnexionInterne>(graine), graine, journal);
    const bool fini = bot.Joue(budget);
    std::printf("bot: seed %s %s after %ld frames, %d deaths, deepest zone %d\n", g.c_str(),
                fini ? "finished" : "did not finish", bot.images(), bot.morts(), bot.zoneMax());
    EXPECT_TRUE(fini) << "seed " << g << ": replay the commands of " << journal;
  }
}

}  // namespace
}  // namespace vash::bot
