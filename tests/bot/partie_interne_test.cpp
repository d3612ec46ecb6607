// The bot plays against the game's own rules, in this process: a world whose quest cannot be
// followed, or a rule that stops it, fails here in seconds. The control mode runs here exactly
// as in the real binary, so a seed plays the same frames and deaths both ways.
//
// Knobs (environment): VASH_BOT_SEEDS_FIN seeds played from a new game to the closing of zone
// 100 (default 1 to 5), one test each; VASH_BOT_FRAMES_FIN the frame budget of one of them
// (default 400000); VASH_BOT_LOG the file that receives every command, a file per seed with the
// seed's number added to its name.
#include <gtest/gtest.h>

#include <filesystem>

#include "bot/connexion_interne.h"
#include "bot/joueur.h"
#include "commun/environnement.h"

namespace vash::bot {
namespace {

std::string Journal(uint64_t graine) {
  const std::filesystem::path p = Env(
      "VASH_BOT_LOG", (std::filesystem::temp_directory_path() / "vash-bot-interne.log").string());
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(graine))).string() +
         p.extension().string();
}

class BotInterne : public ::testing::TestWithParam<uint64_t> {};

// From a new game to the closing: zone 5's priest, the four astral drugs in their order, the
// three guardians, both keys, the three black priests.
TEST_P(BotInterne, FinishesTheGame) {
  const uint64_t graine = GetParam();
  const std::string journal = Journal(graine);
  std::filesystem::remove(journal);
  const long budget = std::stol(Env("VASH_BOT_FRAMES_FIN", "400000"));
  Joueur bot(std::make_unique<ConnexionInterne>(graine), graine, journal);
  const bool fini = bot.Joue(budget);
  std::printf("bot: seed %llu %s after %ld frames, %d deaths, deepest zone %d\n",
              (unsigned long long)graine, fini ? "finished" : "did not finish", bot.images(),
              bot.morts(), bot.zoneMax());
  EXPECT_TRUE(fini) << "seed " << graine << ": replay the commands of " << journal;
}

INSTANTIATE_TEST_SUITE_P(Graines, BotInterne,
                         ::testing::ValuesIn(Graines("VASH_BOT_SEEDS_FIN", "1,2,3,4,5")),
                         [](const auto& info) { return "Graine" + std::to_string(info.param); });

}  // namespace
}  // namespace vash::bot
