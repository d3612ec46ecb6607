// The widgets of the bottom band: hover, click, brightness and their quad.
#include <gmock/gmock.h>

#include "actions_fixture.h"
#include "base/codes.h"
#include "graphics/quad.h"
#include "menus/actions.h"
#include "menus/construit_actions.h"
#include "menus/cree_menus.h"
#include "world/transition.h"

namespace vash {
namespace {

using ::testing::ElementsAre;

// The constructor builds the widgets once at the fixture's scale, so a test that changes the scale
// has to call CreeMenus again.
struct Widgets : Actions {
  Widgets() {
    jeu->luminositeTexte = 0.5f;
    CreeMenus(*jeu);
  }
  // Runs one widget frame: it places the pointer, empties the recorded draw calls, then lets
  // GereMenus run. The click lasts for that frame only. Sounds are not emptied, so Sons() adds up
  // over the calls of a test.
  void Image(double x, double y, bool clic = false, double dt = 0.02) {
    jeu->sourisX = Long(x);
    jeu->sourisY = Long(y);
    jeu->clicEnCours = clic;
    jeu->deltaTemps = dt;
    Ecran().appels.clear();
    GereMenus(*jeu);
    jeu->clicEnCours = false;
  }
  menu& Nord() { return jeu->menus[12]; }
};

// Both bounds are strict. In x the edges are 512 + 115 = 627 and 512 + 143 = 655, so 628 to 654
// are inside; in y 662 and 684 are out, 663 to 683 in.
TEST_F(Widgets, TheArrowsHotAreaExcludesItsEdges) {
  // North arrow: x 512 + 115..143, y 640 + 22..44.
  const struct {
    double x, y;
    bool dedans;
  } cas[] = {{640, 672, true}, {627, 672, false}, {655, 672, false}, {628, 662, false},
             {628, 663, true}, {654, 683, true},  {654, 684, false}};
  for (const auto& c : cas) {
    Image(c.x, c.y);
    EXPECT_EQ(Nord().survole, c.dedans) << c.x << "," << c.y;
  }
}

// The second frame stays inside and adds no sound; leaving and coming back does, hence two sounds
// from four frames.
TEST_F(Widgets, EnteringPlaysTheHoverSoundOncePerEntry) {
  Image(640, 672);
  Image(641, 673);
  Image(10, 10);
  Image(640, 672);
  EXPECT_THAT(Sons(), ElementsAre(8, 8));
  EXPECT_EQ(Audio().joues[0].centibels, -500);
}

// The same click is made twice with the north passage open. In mode 4 it is only heard; in mode 3
// salleY goes from 3 to 2 with no transition started.
TEST_F(Widgets, AClickOnAnArrowMovesOnlyWhileExploring) {
  jeu->zones[7].salle(2, 3).passageNord = VRAI;
  jeu->modeJeu = 4;
  Image(640, 672, true);
  EXPECT_EQ(jeu->joueur.salleY, 3);
  EXPECT_THAT(Sons(), ElementsAre(10, 8)) << "the click sound, then the hover sound";
  jeu->modeJeu = 3;
  Image(640, 672, true);
  EXPECT_EQ(jeu->transition.typeTransition, 0);
  EXPECT_EQ(jeu->joueur.salleY, 2) << "the move to the north";
}

// During a fade a click is heard and nothing else happens: no action runs, no step is taken.
TEST_F(Widgets, AWidgetClickedDuringATransitionOnlyPlaysItsSound) {
  jeu->zones[7].salle(2, 3).passageNord = VRAI;
  ConstruitActions(*jeu);
  ChoisitLignesActions(*jeu);
  LanceTransition(*jeu, TypeTransition::RetourExploration);
  jeu->transition.luminosite = 0.5;
  // Copied after the luminosity is set, so the comparison below also proves that the two clicks
  // leave the fade at 0.5.
  const EtatTransition transition = jeu->transition;
  Image(100, 640 + 30, true);  // action line 0: Equipement
  Image(640, 672, true);       // the north arrow
  EXPECT_EQ(jeu->sousMode, SousMode::Salle);
  EXPECT_EQ(jeu->joueur.salleY, 3);
  EXPECT_EQ(jeu->transition, transition);
  EXPECT_THAT(Sons(), ElementsAre(10, 8, 10, 8)) << "each click, then the hover";
}

// The list depends on sousMode, so it is built and laid out again after each change of mode,
// before the next click.
TEST_F(Widgets, ClickingAnActionLineRunsItsAction) {
  ConstruitActions(*jeu);  // Equipement, Charger une partie, Quiter le jeu
  ChoisitLignesActions(*jeu);
  Image(100, 640 + 30, true);  // line 0
  EXPECT_EQ(jeu->sousMode, 3);
  ConstruitActions(*jeu);
  ChoisitLignesActions(*jeu);
  Audio().joues.clear();
  jeu->sousMode = 0;
  ConstruitActions(*jeu);
  ChoisitLignesActions(*jeu);
  Image(100, 640 + 110, true);  // bottom row: scroll on
  EXPECT_EQ(jeu->premiereAction, 1);
  // Two clicks on the top row take the first line from 1 to -1, so scrolling back may go one below
  // zero.
  Image(100, 640 + 10, true);  // top row: scroll back
  Image(100, 640 + 10, true);
  EXPECT_EQ(jeu->premiereAction, -1);
}

TEST_F(Widgets, ABlankLineOnlyClicks) {
  jeu->sousMode = 1;  // Non, Oui
  ConstruitActions(*jeu);
  ChoisitLignesActions(*jeu);
  Image(100, 640 + 70, true);  // line 2: blank
  EXPECT_EQ(jeu->sousMode, 1);
  EXPECT_THAT(Sons(), ElementsAre(10, 8));
}

TEST_F(Widgets, AlwaysLitWidgetsNeverPlayAndAClickAnywhereDoesNothing) {
  Image(5, 5, true);
  EXPECT_TRUE(Sons().empty());
  EXPECT_EQ(jeu->sousMode, 0);
  EXPECT_EQ(jeu->menus[0].eclatCible, 0.5);
}

// The rows follow one another and each starts from the brightness the last one left. The rise is 1
// per second (0.25 in 0.25 s) and stops at 0.5; the fall is 0.2 per second (0.25 in 1.25 s) and
// stops at 0.
TEST_F(Widgets, BrightnessRisesInHalfASecondAndFallsInTwoAndAHalf) {
  const struct {
    double x, dt, eclat;
  } pas[] = {{640, 0.25, 0.25}, {640, 0.25, 0.5}, {640, 1, 0.5},
             {10, 1.25, 0.25},  {10, 1.25, 0},    {10, 1, 0}};
  for (const auto& p : pas) {
    Image(p.x, 672, false, p.dt);
    EXPECT_NEAR(Nord().eclat, p.eclat, 1e-12);
  }
}

TEST_F(Widgets, ALitWidgetDrawsHalfItsTextureAdded) {
  // A texture object of its own lets the arrow's draw call be found by its pointer.
  jeu->textures[2] = std::make_shared<Texture>();
  // A rise of 1 per second over 0.3 s gives the brightness 0.3 expected in the diffuse colour.
  Image(640, 672, false, 0.3);
  const AppelDessin* fleche = nullptr;
  for (const auto& a : Ecran().appels)
    if (a.texture == jeu->textures[2].get()) fleche = &a;
  ASSERT_NE(fleche, nullptr);
  EXPECT_TRUE(fleche->blend);
  EXPECT_EQ(fleche->src, Melange::One);
  EXPECT_EQ(fleche->dest, Melange::One);
  const QuadTL& q = fleche->tl();
  EXPECT_EQ(q[0].x, 512);
  EXPECT_EQ(q[0].y, 640);
  EXPECT_EQ(q[3].x, 768);
  EXPECT_EQ(q[3].y, 768);
  EXPECT_EQ(q[0].tv, 0.5f) << "the bottom half";
  EXPECT_EQ(q[3].tv, 1.0f);
  EXPECT_EQ(q[3].tu, 1.0f);
  EXPECT_EQ(q[0].diffuse, Gris(0.3));
  EXPECT_FALSE(Ecran().blend) << "blending is turned off afterwards";
  // Dark widgets draw nothing: the three always-lit panels and the arrow.
  EXPECT_EQ(Ecran().appels.size(), 5u);
}

// The hot area is kept relative to the widget's position, and both are scaled: 512 x 1.25 = 640
// for the position, 115 x 1.25 = 143.75, rounded to 144, for the left edge.
TEST_F(Widgets, PositionsAndHotAreasAreScaledAndRoundedToEven) {
  jeu->echelleX = 1.25f;  // 1280 x 960
  jeu->echelleY = 1.25f;
  CreeMenus(*jeu);
  const menu& m = jeu->menus[14];  // arrow south: 512, 640; 115..140, 79..99
  EXPECT_EQ(m.posX, 640);
  EXPECT_EQ(m.posY, 800);
  EXPECT_EQ(m.X1, 144);  // 143.75
  EXPECT_EQ(m.X2, 175);
  EXPECT_EQ(m.Y1, 99);   // 98.75
  EXPECT_EQ(m.Y2, 124);  // 123.75
  EXPECT_EQ(m.lien, 2);
  EXPECT_EQ(jeu->menus[13].X1, 204);  // 203.75
  // Halves go to the even neighbour: action line 0 spans 22..42, that is 27.5..52.5.
  EXPECT_EQ(jeu->menus[2].Y1, 28);
  // This bound tells the rounding rule: 52.5 goes down to 52, where rounding halves up would give
  // 53. The 27.5 above gives 28 either way.
  EXPECT_EQ(jeu->menus[2].Y2, 52);
}

}  // namespace
}  // namespace vash
