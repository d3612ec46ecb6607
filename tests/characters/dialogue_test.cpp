// Voice lines: their order, the withdrawn offer, the texts; and the face's animation.
#include "characters/dialogue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "characters/confrontation.h"
#include "combat_fixture.h"
#include "commun/dossier_temp.h"
#include "commun/wav.h"
#include "menus/construit_actions.h"

namespace vash {
namespace {

using ::testing::ElementsAre;
namespace fs = std::filesystem;

// A voice folder of its own.
struct Voix : Combat {
  DossierTemp temp;
  // Members are initialised in declaration order, so temp has to stand above dossier, which copies
  // its path.
  fs::path dossier = temp.chemin;
  Voix() {
    fs::create_directories(dossier / "voice" / "L1");
    jeu->dossierDonnees = dossier.string();
    p.cree({.repertoire = "m3", .repertoireVOIX = "L1"});
    jeu->sousMode = 0;
  }
  // The path carries no extension: callers add ".wav" or ".txt", so a line's sound and its text
  // share one stem.
  std::string Prefixe(const std::string& categorie) {
    return (dossier / "voice" / "L1" / categorie).string();
  }
  // A 16-bit mono WAV header announcing `octets` bytes of sound at 22050 Hz.
  void Ligne(const std::string& nom, const std::string& texte, uint32_t octets = 44100) {
    // Only the 44 header bytes are written, with no samples after them; the default announces
    // 44100 bytes of sound and so a RIFF size of 44136.
    std::ofstream(Prefixe(nom) + ".wav", std::ios::binary) << EnteteWav(36 + octets, 22050);
    std::ofstream(Prefixe(nom) + ".txt", std::ios::binary) << texte;
  }
  // Only the file names are kept, since the temporary folder in front of them changes from run to
  // run.
  std::vector<std::string> Joues() {
    std::vector<std::string> r;
    for (const auto& v : Audio().voix) r.push_back(fs::path(v).filename().string());
    return r;
  }
};

TEST_F(Voix, LinesFollowInOrderAndTheLastOneWithdrawsTheOffer) {
  Ligne("i000", "premiere");
  Ligne("i001", "deuxieme");
  Ligne("i002", "troisieme");
  ConstruitActions(*jeu);
  EXPECT_EQ(Textes().front(), "Parle moi encore");
  // Three lines and four questions: the third question plays the last line and withdraws the
  // offer, and the fourth wraps to the first line without bringing the offer back.
  const char* attendus[] = {"premiere", "deuxieme", "troisieme", "premiere"};
  const bool offre[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    DIAL_Interroger(*jeu);
    EXPECT_EQ(jeu->messageCourant, attendus[i]);
    EXPECT_EQ(p.OnPeutMeParler(), offre[i]) << i;
  }
  EXPECT_THAT(Joues(), ElementsAre("i000.wav", "i001.wav", "i002.wav", "i000.wav"));
  // The test calls ConstruitActions only once, before the first question, so this shorter list
  // comes from DIAL_Interroger itself.
  EXPECT_THAT(Textes(), ElementsAre("Sauvegarder la partie", "Terminer la conversation"))
      << "the list was rebuilt without the offer";
  // 44136 / (2 x 22050) is about 1.0008 s: the 36 header bytes that the RIFF size includes are
  // timed as if they were sound.
  EXPECT_NEAR(p.dureeVoix, 44136.0 / 44100.0, 1e-9) << "the RIFF size over twice the rate";
}

TEST_F(Voix, ASingleLineRepeatsAndNeverWithdrawsTheOffer) {
  // This line is both first and last, yet reaching it must not withdraw the offer, or the
  // character would fall silent after one question.
  Ligne("i000", "seule");
  for (int i = 0; i < 3; ++i) DIAL_Interroger(*jeu);
  EXPECT_THAT(Joues(), ElementsAre("i000.wav", "i000.wav", "i000.wav"));
  EXPECT_TRUE(p.OnPeutMeParler());
}

TEST_F(Voix, ANewCharacterStartsAtLineZero) {
  Ligne("i000", "a");
  Ligne("i001", "b");
  Ligne("i002", "c");
  DIAL_Interroger(*jeu);
  DIAL_Interroger(*jeu);
  // Without this call the third question would play i002. cree empties derniereVoix but leaves
  // numeroReplique alone, so the restart cannot come from the counter being reset there.
  p.cree({.repertoire = "m3", .repertoireVOIX = "L1"});
  DIAL_Interroger(*jeu);
  EXPECT_THAT(Joues(), ElementsAre("i000.wav", "i001.wav", "i000.wav"));
}

TEST_F(Voix, AGapInTheNumberingIsSkipped) {
  Ligne("i000", "zero");
  // With i001 absent, the second question must go on to i002 instead of taking the hole for the
  // end; the third then wraps to i000.
  Ligne("i002", "deux");
  for (int i = 0; i < 3; ++i) DIAL_Interroger(*jeu);
  EXPECT_THAT(Joues(), ElementsAre("i000.wav", "i002.wav", "i000.wav"));
  EXPECT_FALSE(p.OnPeutMeParler());
}

TEST_F(Voix, ACharacterWithoutLinesChangesNothing) {
  jeu->messageCourant = "avant";
  // An arbitrary count, neither 0 nor a fresh start, so that a reset or a step forward would both
  // show.
  p.numeroReplique = 5;
  DIAL_Interroger(*jeu);
  EXPECT_TRUE(Joues().empty());
  EXPECT_EQ(jeu->messageCourant, "avant");
  EXPECT_EQ(p.numeroReplique, 5);
  EXPECT_EQ(p.derniereVoix, "");
}

TEST_F(Voix, TheTextStopsAtTheFirstZeroByteAndAtAThousandBytes) {
  // The "abc" case passes its length, 7, because a std::string built from the bare literal would
  // already stop at the zero byte and test nothing.
  const struct {
    std::string contenu;
    std::string message;
  } cas[] = {
      {std::string(1200, 'x'), std::string(1000, 'x')},
      {std::string("abc\0def", 7), "abc"},
      {"Caf\xE9 noir", "Caf\xE9 noir"},  // Windows-1252 bytes pass through
      {"", ""},
  };
  for (const auto& c : cas) {
    Ligne("i000", c.contenu);
    // Put back before each question, so that the empty text has to overwrite something to pass.
    jeu->messageCourant = "avant";
    p.derniereVoix.clear();
    DIAL_Interroger(*jeu);
    EXPECT_EQ(jeu->messageCourant, c.message);
  }
  fs::remove(Prefixe("i000") + ".txt");
  DIAL_Interroger(*jeu);
  EXPECT_EQ(jeu->messageCourant, "") << "a missing text file gives an empty message";
}

struct Animation : Combat {
  // Plays one frame of dt seconds; a dt of 0 shows how a given tempsImage is read without moving
  // it.
  void Anime(double dt) {
    jeu->deltaTemps = dt;
    AnimeImage(*jeu);
  }
};

TEST_F(Animation, TheAnimatedGuideLoopsTwelveFramesWithTwoTrails) {
  p.cree({.repertoire = "m7", .repertoireVOIX = "L40"});
  // For the guide, tempsImage is a position in a cycle of 12 that advances by 8 a second. The
  // picture is its whole part plus 1, p1 and p2 are the two pictures before it, wrapping from 1 to
  // 12, and f is half the fraction: 11.9 gives picture 12, trails 11 and 10, and 0.9 / 2 = 0.45. A
  // negative time wraps too: -0.5 becomes 11.5.
  const struct {
    double temps, dt;
    Integer image, p1, p2;
    double f;
  } cas[] = {
      {11.9, 0, 12, 11, 10, 0.45}, {0.2, 0, 1, 12, 11, 0.1},
      {1.5, 0, 2, 1, 12, 0.25},    {11.0, 0.25, 2, 1, 12, 0.0},  // 13 wraps to 1
      {11.0, 100.0, 8, 7, 6, 0.0},                               // a long frame: 811 wraps to 7
      {-0.5, 0, 12, 11, 10, 0.25},
  };
  for (const auto& c : cas) {
    p.tempsImage = c.temps;
    Anime(c.dt);
    EXPECT_GE(p.tempsImage, 0);
    EXPECT_LT(p.tempsImage, 12);
    EXPECT_EQ(p.numeroImage, c.image) << c.temps << " + 8 x " << c.dt;
    EXPECT_EQ(p.p1, c.p1);
    EXPECT_EQ(p.p2, c.p2);
    EXPECT_NEAR(p.f, c.f, 1e-9);
  }
}

TEST_F(Animation, OnlyTheExactNameMSevenIsAnimated) {
  // Each name misses by one detail: the case, an added zero, a trailing space, a further digit,
  // another number.
  for (const char* r : {"M7", "m07", "m7 ", "m70", "m6"}) {
    p.cree({.repertoire = r, .repertoireVOIX = "L1"});
    EXPECT_FALSE(p.anime) << r;
  }
  p.cree({.repertoire = "m7", .repertoireVOIX = "L1"});
  EXPECT_TRUE(p.anime);
}

TEST_F(Animation, AHostileCreatureReturnsToItsFaceWhenThePictureTimeRunsOut) {
  PrepareAtaque(*jeu);
  p.numeroImage = 2;
  // Here tempsImage is a countdown in seconds: 0.15 - 0.1 leaves time, so picture 2 stays, and the
  // next 0.05 uses it up and brings back picture 0.
  p.tempsImage = 0.15;
  Anime(0.1);
  EXPECT_EQ(p.numeroImage, 2);
  Anime(0.05);
  EXPECT_EQ(p.numeroImage, 0);
}

TEST_F(Animation, ATalkingMouthRunsItsThreePicturesThenRests) {
  p.cree({.repertoire = "m3", .repertoireVOIX = "L1"});
  p.dureeVoix = 2.0;
  p.tempsImage = 0;
  alea->tirages = {0.3};  // expression 1: pictures 3 and 4
  Anime(0.01);
  EXPECT_EQ(p.numeroImage, 0);
  EXPECT_EQ(p.expression, 1);
  EXPECT_EQ(p.tempsImage, 3.0);
  std::vector<Integer> images;
  // Each step of 1/7 s moves the mouth on by one picture: 4, 3, 4, then a single frame at rest
  // before it starts again.
  for (int i = 0; i < 5; ++i) {
    Anime(1.0 / 7.0);
    images.push_back(p.numeroImage);
  }
  EXPECT_THAT(images, ElementsAre(4, 3, 4, 0, 4)) << "the neutral face for one frame, then again";
  // The voice's remaining time falls by the plain frame time, whatever picture is shown.
  EXPECT_NEAR(p.dureeVoix, 2.0 - 0.01 - 5.0 / 7.0, 1e-9);
  Anime(5.0);
  EXPECT_EQ(p.dureeVoix, 0) << "never below zero";
}

TEST_F(Animation, ASilentFaceTriesAnIdleExpressionEveryHalfSecond) {
  p.cree({.repertoire = "m3", .repertoireVOIX = "L1"});
  p.dureeVoix = 0;
  p.tempsImage = 0;
  p.tempsClignement = 0.1;
  // The first draw refuses an expression, the second allows one and the third chooses which.
  alea->tirages = {0.5, 0.1, 0.9999};
  Anime(0.05);  // 0.05 left: no draw
  EXPECT_EQ(alea->nbTirages, 0u);
  Anime(0.1);  // below 0: one draw of 0.5, no expression
  // The half second is added to the overshoot, not set afresh: 0.1 - 0.05 - 0.1 + 0.5 = 0.45.
  EXPECT_NEAR(p.tempsClignement, 0.45, 1e-9);
  EXPECT_EQ(p.tempsImage, 0);
  p.tempsClignement = 0.01;
  Anime(0.1);  // a draw of 0.1 below 0.15: expression from 0.9999
  EXPECT_EQ(p.tempsImage, 3.0);
  EXPECT_EQ(p.expression, 6);
}

TEST_F(Animation, TheBlowZoomsThePictureAndTheViewportComesBack) {
  // The zoom follows the timer but is capped at 0.5: 0.9 gives 0.5, while 0.3 stays 0.3.
  const struct {
    double minuterie;
    Single zoom;
  } cas[] = {{0.9, 0.5f}, {0.5, 0.5f}, {0.3, 0.3f}, {0, 0}};
  for (const auto& c : cas) {
    p.etat = 2;
    p.minuterie = c.minuterie;
    // No time passes, so the timer is read at the value the case gives it.
    jeu->deltaTemps = 0;
    AfficherDIAL(*jeu);
    EXPECT_FLOAT_EQ(p.zoom, c.zoom) << c.minuterie;
  }
  const auto& vue = Ecran().vue;
  // Read after the last draw: the view spans the screen's full 768 rows again.
  EXPECT_EQ(vue.y, 0);
  EXPECT_EQ(vue.h, 768);
}

}  // namespace
}  // namespace vash
