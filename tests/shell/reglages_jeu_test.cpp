// The settings screen: opened and closed over a held game, each control changing its setting in
// the game, in the sound and in the file, the keys walking it, the defaults given back.
#include "shell/reglages_jeu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>

#include "base/affichage_enregistreur.h"
#include "base/audio_enregistreur.h"
#include "base/codes.h"
#include "base/jeu.h"
#include "base/partage.h"
#include "base/reglages.h"
#include "commun/catalogues.h"
#include "commun/dossier_temp.h"
#include "menus/construit_actions.h"
#include "shell/boucle.h"
#include "shell/evenements.h"
#include "shell/touches.h"
#include "sound/son.h"

namespace vash {
namespace {

// Plays the settings screen on a game that is never started through DemarreJeu, with a recording
// display, a recording sound and a hand-moved clock. Keys, pointer and clicks enter by the event
// functions, and UneImage draws the frames between them. Results are read in three places: the
// game's own settings, what the display and sound recorded, and the settings file read again from
// a temporary folder. The screen opens only while the game is marked as running, which is why the
// constructor sets that flag.
struct EcranReglages : ::testing::Test {
  DossierTemp temp;
  std::unique_ptr<Jeu> jeu = std::make_unique<Jeu>();
  // Both references point into the game's own objects, so jeu must stay declared above them:
  // members are initialised in order of declaration.
  AffichageEnregistreur& affichage = static_cast<AffichageEnregistreur&>(*jeu->affichage);
  AudioEnregistreur& audio = static_cast<AudioEnregistreur&>(*jeu->audio);

  EcranReglages() {
    jeu->fichierReglages = temp.chemin + "/vashmire.ini";
    jeu->jeuEnCours = true;
    jeu->fenetreActive = true;
    // At scale 1 the corners given by BoitePartie can be passed on as pointer positions without
    // conversion.
    jeu->echelleX = jeu->echelleY = 1;
  }
  void Image(double dt = 0.02) {
    jeu->horlogeManuelle->Avance(dt);
    UneImage(*jeu);
  }
  // A click in the middle of a part of a control, as the pointer gives it.
  void Clique(ControleReglage c, PartieControle p = PartieControle::Ligne, int cran = 0) {
    // For the volume bars, step n stands for n times 10: step 3 sets 30.
    const Boite b = BoitePartie(c, p, cran);
    EvenementSouris(*jeu, (b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
    // One frame passes with the pointer on the control before the click, and another after it, so
    // the click has been dealt with when the test reads the result.
    Image();
    EvenementClic(*jeu);
    Image();
  }
  Reglages Fichier() {
    std::ostringstream erreurs;
    Reglages r = LitReglages(jeu->fichierReglages, erreurs);
    // A complaint from the reader fails the test, so a badly written file cannot pass by falling
    // back to defaults.
    EXPECT_EQ(erreurs.str(), "");
    return r;
  }
};

TEST_F(EcranReglages, EscapeHoldsTheGameTimeAndTheMusicPlaysOn) {
  jeu->modeJeu = Mode::Exploration;
  EvenementSouris(*jeu, 1000, 300);  // where the view turns
  // Without this the first frame would measure its time from an old mark instead of lasting 0.02
  // s.
  jeu->tempsPrecedent = Temps(*jeu);
  Image();
  const double angle = jeu->anglePanorama, affiche = jeu->tempsAffiche;
  const Long frame = jeu->frame;
  EvenementTouche(*jeu, Touche::Reglages);
  ASSERT_TRUE(jeu->ecranReglages.ouvert);
  // A hundred frames of 0.1 s make ten seconds; were they counted, the first delta after closing
  // would be about 10.02 instead of 0.02.
  for (int i = 0; i < 100; ++i) Image(0.1);
  EXPECT_EQ(jeu->anglePanorama, angle);
  EXPECT_EQ(jeu->tempsAffiche, affiche);
  EXPECT_EQ(jeu->frame, frame + 100);  // its own frames are drawn
  EXPECT_FALSE(JeuTenu(*jeu));
  EvenementTouche(*jeu, Touche::Reglages);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);
  Image(0.02);
  // The ten seconds the screen was open are no game time.
  EXPECT_NEAR(jeu->deltaTemps, 0.02, 1e-9);
}

TEST_F(EcranReglages, EscapeDoesNothingBeforeTheGameRuns) {
  jeu->jeuEnCours = false;
  EvenementTouche(*jeu, Touche::Reglages);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);
}

TEST_F(EcranReglages, EachControlChangesItsSettingInTheGameAndInTheFile) {
  EvenementTouche(*jeu, Touche::Reglages);
  using C = ControleReglage;
  using P = PartieControle;
  // The cases share one game and run in order, so each control starts from where the case before
  // left it. Langue goes from unset to Francais, Anglais and unset again, then Moins leads back to
  // Anglais. Moving a row changes what the later ones must expect.
  const struct {
    C controle;
    P partie;
    int cran;
    // Taking the settings as an argument lets one check serve both the game's copy and the one
    // read from the file.
    std::function<bool(const Reglages&)> attendu;
  } cas[] = {
      {C::VolumeInterface, P::Moins, 0, [](const Reglages& r) { return r.volumeInterface == 80; }},
      {C::VolumeMonde, P::Moins, 0, [](const Reglages& r) { return r.volumeMonde == 90; }},
      {C::VolumeVoix, P::Cran, 3, [](const Reglages& r) { return r.volumeVoix == 30; }},
      {C::VolumeMusique, P::Plus, 0, [](const Reglages& r) { return r.volumeMusique == 80; }},
      {C::PleinEcran, P::Ligne, 0, [](const Reglages& r) { return !r.pleinEcran; }},
      {C::Aspect, P::Plus, 0, [](const Reglages& r) { return r.aspect == Aspect::Ajuste; }},
      {C::Langue, P::Plus, 0, [](const Reglages& r) { return r.langue == Langue::Francais; }},
      {C::Langue, P::Plus, 0, [](const Reglages& r) { return r.langue == Langue::Anglais; }},
      {C::Langue, P::Plus, 0, [](const Reglages& r) { return !r.langue; }},
      {C::Langue, P::Moins, 0, [](const Reglages& r) { return r.langue == Langue::Anglais; }},
      {C::MuetSansFocus, P::Ligne, 0, [](const Reglages& r) { return r.muetSansFocus; }},
      {C::Rendu, P::Plus, 0, [](const Reglages& r) { return r.rendu == Rendu::Natif; }},
      {C::Rendu, P::Moins, 0, [](const Reglages& r) { return r.rendu == Rendu::Auto; }},
      {C::Rendu, P::Moins, 0, [](const Reglages& r) { return r.rendu == Rendu::Dessin; }},
  };
  // The setting and the display are put in agreement by hand, so the toggle has a change to show
  // in both.
  jeu->reglages.pleinEcran = true;
  affichage.plein = true;
  for (const auto& c : cas) {
    // Read before the click, since the Langue cases can change the language the label is told in.
    const std::string quoi = LibelleReglage(*jeu, c.controle);
    Clique(c.controle, c.partie, c.cran);
    EXPECT_TRUE(c.attendu(jeu->reglages)) << quoi;
    EXPECT_TRUE(c.attendu(Fichier())) << quoi;
  }
  // Applied, not only written.
  EXPECT_EQ(jeu->volumeInterface, 80);
  EXPECT_EQ(jeu->volumeMusique, 80);
  EXPECT_FALSE(affichage.plein);
  EXPECT_TRUE(affichage.ajuste);
  EXPECT_EQ(affichage.rendu, Rendu::Dessin);
  EXPECT_EQ(jeu->langue, Langue::Anglais);
  EXPECT_TRUE(jeu->ecranReglages.ouvert);
}

TEST_F(EcranReglages, AVolumeIsHeardAtOnceAtItsNewLevel) {
  EvenementTouche(*jeu, Touche::Reglages);
  Clique(ControleReglage::VolumeMonde, PartieControle::Cran, 5);
  ASSERT_FALSE(audio.joues.empty());
  // The sample heard depends on the volume changed, 30 for the world and 10 for the interface, and
  // its level is already the new one.
  EXPECT_EQ(audio.joues.back().numero, 30);
  EXPECT_EQ(audio.joues.back().centibels, CentibelsSon(50));
  Clique(ControleReglage::VolumeInterface, PartieControle::Cran, 2);
  EXPECT_EQ(audio.joues.back().numero, 10);
  EXPECT_EQ(audio.joues.back().centibels, CentibelsSon(20));
  // The lowest step clicked again is silence; the bar ends at 0 and 100.
  Clique(ControleReglage::VolumeMusique, PartieControle::Cran, 1);
  Clique(ControleReglage::VolumeMusique, PartieControle::Cran, 1);
  EXPECT_EQ(jeu->reglages.volumeMusique, 0);
  Clique(ControleReglage::VolumeMusique, PartieControle::Moins);
  EXPECT_EQ(jeu->reglages.volumeMusique, 0);
  // Ten presses lead from 0 to 100; the two more must leave it there.
  for (int i = 0; i < 12; ++i) Clique(ControleReglage::VolumeMusique, PartieControle::Plus);
  EXPECT_EQ(jeu->reglages.volumeMusique, 100);
}

TEST_F(EcranReglages, TheKeysWalkTheControlsAndEscapeOrBackCloses) {
  EvenementSouris(*jeu, 0, 0);  // the pointer on nothing
  EvenementTouche(*jeu, Touche::Reglages);
  Image();
  EvenementTouche(*jeu, Touche::Haut);  // from the first control up to the last
  EXPECT_EQ(jeu->ecranReglages.choisi, int(ControleReglage::Retour));
  // Down from the last control wraps to VolumeInterface, and once more reaches VolumeMonde.
  EvenementTouche(*jeu, Touche::Bas);
  EvenementTouche(*jeu, Touche::Bas);
  EvenementTouche(*jeu, Touche::Droite);
  EXPECT_EQ(jeu->reglages.volumeMonde, 100);  // already the most
  EvenementTouche(*jeu, Touche::Gauche);
  EvenementTouche(*jeu, Touche::Gauche);
  EXPECT_EQ(jeu->reglages.volumeMonde, 80);
  EXPECT_EQ(Fichier().volumeMonde, 80);
  // VolumeMonde is the second control and Retour the last, nine steps below; a control added
  // between them changes this count.
  for (int i = 0; i < 9; ++i) EvenementTouche(*jeu, Touche::Bas);
  EXPECT_EQ(jeu->ecranReglages.choisi, int(ControleReglage::Retour));
  EvenementTouche(*jeu, Touche::Entree);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);
  // Closed, the arrows and Enter are nothing to the game.
  EvenementTouche(*jeu, Touche::Gauche);
  EXPECT_EQ(jeu->reglages.volumeMonde, 80);
  EvenementTouche(*jeu, Touche::Reglages);
  Clique(ControleReglage::Retour);
  EXPECT_FALSE(jeu->ecranReglages.ouvert);
  EXPECT_FALSE(jeu->clicRecu);  // the click that closed it is not the game's
}

TEST_F(EcranReglages, DefaultsGiveBackEverySetting) {
  // A reference to the game's own settings, so the checks after the click see what the control
  // wrote.
  Reglages& r = jeu->reglages;
  r = {false, Aspect::Ajuste, 10, 20, 30, 40, true, Langue::Anglais, Rendu::Dessin};
  // Assigning the settings applies nothing, so the game's language is set apart to differ from
  // what the defaults may bring.
  jeu->langue = Langue::Anglais;
  EvenementTouche(*jeu, Touche::Reglages);
  Clique(ControleReglage::Defauts);
  EXPECT_EQ(r, Reglages{});
  EXPECT_EQ(Fichier(), Reglages{});
  EXPECT_EQ(jeu->volumeMusique, 70);
  // The default language is unset, and the game then takes the system's.
  EXPECT_EQ(jeu->langue, jeu->langueSysteme);
  EXPECT_TRUE(affichage.plein);
  EXPECT_FALSE(affichage.ajuste);
  EXPECT_EQ(affichage.rendu, Rendu::Auto);
}

TEST_F(EcranReglages, TheLanguageChangesTheFixedTextsAtOnce) {
  OuvreLesCatalogues();
  jeu->modeJeu = Mode::Exploration;
  ConstruitActions(*jeu);
  ASSERT_GT(jeu->nbActions, 0);
  // A copy, because the list is built again when the language changes.
  const std::string avant = jeu->listeActions[0].texte;
  EvenementTouche(*jeu, Touche::Reglages);
  // From Francais a single Plus reaches Anglais; from unset it would stop at Francais.
  jeu->reglages.langue = Langue::Francais;
  Clique(ControleReglage::Langue, PartieControle::Plus);
  ASSERT_EQ(jeu->langue, Langue::Anglais);
  // The test does not call ConstruitActions again: the click and its frames must bring the new
  // text by themselves.
  EXPECT_NE(jeu->listeActions[0].texte, avant);
  EXPECT_EQ(LibelleReglage(*jeu, ControleReglage::Retour), "Back");
  EXPECT_EQ(ValeurReglage(*jeu, ControleReglage::Langue), "English");
}

TEST_F(EcranReglages, AFileThatCannotBeWrittenIsToldAndTheGameGoesOn) {
  jeu->fichierReglages = temp.chemin + "/dossier/vashmire.ini";
  // A folder cannot be opened as a file for writing, so the failure does not depend on the user's
  // rights.
  std::filesystem::create_directories(jeu->fichierReglages);  // a folder in the file's place
  EvenementTouche(*jeu, Touche::Reglages);
  testing::internal::CaptureStderr();
  Clique(ControleReglage::MuetSansFocus);
  const std::string erreurs = testing::internal::GetCapturedStderr();
  // The setting holds in the game even though the file could not take it.
  EXPECT_TRUE(jeu->reglages.muetSansFocus);
  EXPECT_NE(erreurs.find("could not be written"), std::string::npos);
}

}  // namespace
}  // namespace vash
