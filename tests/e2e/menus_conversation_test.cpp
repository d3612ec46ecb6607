// The guide of zone 1 greets the player with its voice lines; the conversation ends by a click.
#include <fstream>

#include "commun/wav.h"
#include "e2e/menus_pilote.h"

namespace vash::e2e {
namespace {

// A 16-bit mono WAV of a tenth of a second of silence at 22050 Hz.
void EcritLigne(const std::filesystem::path& base, const std::string& texte) {
  const uint32_t octets = 4410;
  std::ofstream(base.string() + ".wav", std::ios::binary)
      << EnteteWav(36 + octets, 22050) << std::string(octets, '\0');
  std::ofstream(base.string() + ".txt", std::ios::binary) << texte;
}

TEST(MenusConversation, TheGuideGreetsTalksOnceMoreAndLetsThePlayerGo) {
  DossierTemp donnees;
  const auto voix = std::filesystem::path(donnees.chemin) / "voice" / "L1";
  std::filesystem::create_directories(voix);
  EcritLigne(voix / "i000", "Bienvenue dans les souterrains");
  EcritLigne(voix / "i001", "Les masques font peur aux creatures");

  Binaire jeu({"--data", donnees.chemin});
  nlohmann::json e = jeu.AttendTransition();
  ASSERT_EQ(e["joueur"]["zoneCourante"], 1);
  EXPECT_EQ(e["modeJeu"], 4);
  EXPECT_EQ(e["sousMode"], 0);
  EXPECT_EQ(e["zone"]["accueil"], -1);
  EXPECT_EQ(e["messageCourant"], "Bienvenue dans les souterrains");
  EXPECT_EQ(e["lignes"], nlohmann::json({"Parle moi encore", "Sauvegarder la partie",
                                         "Terminer la conversation", " "}));

  ASSERT_TRUE(ClicLigne(jeu, "Parle moi encore"));
  e = jeu.Etat();
  EXPECT_EQ(e["messageCourant"], "Les masques font peur aux creatures");
  EXPECT_FALSE(Propose(e, "Parle moi encore")) << "the last line was said";

  ASSERT_TRUE(ClicLigne(jeu, "Terminer la conversation"));
  e = jeu.AttendTransition();
  EXPECT_EQ(e["modeJeu"], 3);
  EXPECT_EQ(e["sousMode"], 0);
  EXPECT_EQ(e["zone"]["accueil"], 0);
  EXPECT_EQ(e["joueur"]["zoneCourante"], 1);
  EXPECT_TRUE(Propose(e, "Equipement"));
}

}  // namespace
}  // namespace vash::e2e
