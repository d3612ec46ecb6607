// The recorder: a session played in-process with events and uneven frames, written as
// commands, replays in the control mode to the very same state.
#include "shell/enregistreur.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commun/dossier_temp.h"
#include "shell/boucle.h"
#include "shell/controle.h"
#include "shell/evenements.h"
#include "world/monde_fixture.h"

namespace vash {
namespace {

// Drives the recorder with a hand-moved clock and checks its text twice: line by line against a
// fixed script, then by playing it back. In the playback test the recorder's clock is the game's
// clock, and events go to the recorder and the game side by side. The text then feeds a second
// game through the control mode, whose reported state must equal the one stored at the end of the
// recording. Lignes cuts both the recording and the replies into lines.
std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream in(texte);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

TEST(Enregistreur, TheHeadTellsHowToReplayAndFramesCarryTheirDuration) {
  HorlogeManuelle source;
  source.ms = 5000;  // the program ran before the recording began
  std::ostringstream sortie;
  Enregistreur e(sortie, source);
  e.Entete({"1.2.3", 42, "/jeu", "3 files, 10 bytes, crc32 0000abcd", true});
  EXPECT_EQ(e.HorlogeJeu().Millisecondes(), 0u);
  source.Avance(0.0167);
  e.Image();
  // 16.7 ms count as 17 on the game's clock and as 0.017 in the step line, so both tell the same
  // duration.
  EXPECT_EQ(e.HorlogeJeu().Millisecondes(), 17u);
  source.Avance(1234.5);
  e.Image();
  // 0.1 has no exact binary form and is written with 17 digits, enough to read back the same
  // double; 1023.5 is exact and stays short.
  e.Souris(0.1, 1023.5);
  e.Focus(false);
  e.Focus(true);
  e.Appuie(Touche::Capture);
  e.Appuie(Touche::PleinEcran);
  e.Appuie(Touche::Reglages);
  e.Clic();
  e.Bouton("dpup");
  e.Axe("leftx", -0.5);
  e.Doigt("down", 10, 20.25);
  e.Doigt("move", 11, 20);
  e.DoigtLeve();
  EXPECT_EQ(
      Lignes(sortie.str()),
      (std::vector<std::string>{
          "# vashmire 1.2.3 session recording",
          "# seed 42",
          "# data /jeu",
          "# data identity 3 files, 10 bytes, crc32 0000abcd",
          "# replay: vashmire --control --skip-launcher --seed 42 --lang fr --windowed --data "
          "DATA_FOLDER < THIS_FILE",
          "step 1 0.017",
          "step 1 1234.500",
          "mouse 0.10000000000000001 1023.5",
          "focus 0",
          "focus 1",
          "key f12",
          "key alt+enter",
          "key escape",
          "click",
          "pad button dpup",
          "pad axis leftx -0.5",
          "touch down 10 20.25",
          "touch move 11 20",
          "touch up",
      }));
}

// Plays frames of uneven length with the pointer moving and a click, the way the window feeds
// the game, and stops while the first fade-in still runs: its luminosity is the sum of the
// frames' durations.
void JoueSession(Jeu& jeu, HorlogeManuelle& source, Enregistreur& e) {
  for (int i = 0; i < 60; ++i) {
    // Frames last 13 to 21 ms, about 1.01 s over the sixty.
    source.Avance(0.013 + 0.001 * (i % 9));
    e.Image();
    UneImage(jeu);
    // Frames 19, 39 and 59 end with a move and a click; the last pair comes after the last frame,
    // so the recording must keep events no frame follows.
    if (i % 20 == 19) {
      const double x = 200 + 7.25 * i, y = 650 + 1.5 * i;
      e.Souris(x, y);
      EvenementSouris(jeu, x, y);
      e.Clic();
      EvenementClic(jeu);
    }
  }
}

TEST(Enregistreur, ARecordedSessionReplaysToTheSameState) {
  HorlogeManuelle source;
  std::ostringstream fichier;
  Enregistreur e(fichier, source);
  e.Entete({"1.2.3", 11, "", "absent", true});
  auto jeu = JeuGraine(11);
  DossierTemp sauvegardes;
  jeu->dossierSauvegarde = sauvegardes.chemin;
  // Set before DemarreJeu, so the start-up and the frames read one clock.
  jeu->horloge = &e.HorlogeJeu();
  ASSERT_TRUE(DemarreJeu(*jeu));
  JoueSession(*jeu, source, e);
  // Ferme adds the expected state line that is searched for below.
  e.Ferme(*jeu);

  auto replay = JeuGraine(11);
  DossierTemp autres;
  // A folder of its own, so the replay finds no save left by the first run.
  replay->dossierSauvegarde = autres.chemin;
  std::istringstream entree(fichier.str());
  std::ostringstream reponses;
  ModeControle controle(*replay, *replay->horlogeManuelle, entree, reponses, nullptr);
  replay->fenetre = &controle;
  ASSERT_TRUE(DemarreJeu(*replay));
  controle.Boucle();

  const std::vector<std::string> r = Lignes(reponses.str());
  // The state is the last reply but one, hence at least two.
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r.back(), R"({"ok":true})");
  const std::string marque = "# expected state: ";
  const std::string texte = fichier.str();
  const size_t debut = texte.find(marque) + marque.size();
  const nlohmann::json attendu =
      nlohmann::json::parse(texte.substr(debut, texte.find('\n', debut) - debut));
  const nlohmann::json etat = nlohmann::json::parse(r[r.size() - 2]);
  EXPECT_EQ(etat["frame"], 60);
  EXPECT_GT(etat["luminosite"].get<double>(), 0);
  // Still below 1, the luminosity depends on the durations; a finished fade would look the same
  // whatever they were.
  EXPECT_LT(etat["luminosite"].get<double>(), 1);
  EXPECT_EQ(etat, attendu);
}

}  // namespace
}  // namespace vash
