/*
 * Turns controller input into the same pointer position and click flag that the mouse sets.
 * EvenementBouton acts as soon as a button is pressed, while EvenementAxe only stores the stick's
 * tilt, which PousseManette turns into movement using the frame's duration. Every pointer move
 * here goes through Pointe, which keeps the exact position in jeu.manette and the rounded one in
 * sourisX and sourisY. B and the D-pad take their targets from the widgets or from the settings
 * controls, depending on whether that screen is open.
 */
#include "shell/manette.h"

#include <algorithm>
#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"
#include "menus/catalogue_actions.h"
#include "screen/ecran_reglages.h"
#include "shell/evenements.h"
#include "shell/reglages_jeu.h"

namespace vash {

namespace {

constexpr double ZONE_MORTE = 0.2;    // a stick at rest is rarely at 0
constexpr double VITESSE_MAX = 1100;  // the design's pixels a second at full tilt

struct BoutonNomme {
  BoutonManette bouton;
  const char* nom;
};
constexpr BoutonNomme BOUTONS[] = {
    {BoutonManette::A, "a"},
    {BoutonManette::B, "b"},
    {BoutonManette::Start, "start"},
    {BoutonManette::Haut, "dpup"},
    {BoutonManette::Bas, "dpdown"},
    {BoutonManette::Gauche, "dpleft"},
    {BoutonManette::Droite, "dpright"},
};

// The lines that go back: "Terminer la conversation", "Non", "Retour" (both of them).
bool RevientEnArriere(Long id) {
  return id == IdAction::TerminerConversation || id == IdAction::Non || id == IdAction::Retour ||
         id == IdAction::RetourSauvegarde;
}

// The widget's corners are offsets from its position. Dividing as a double keeps the half pixel:
// posX 100 with X1 0 and X2 25 gives 112.5.
Point Milieu(const menu& m) {
  return {double(m.posX) + double(m.X1 + m.X2) / 2, double(m.posY) + double(m.Y1 + m.Y2) / 2};
}

// Gives the first match, or null when no widget carries the link. The pointer leads into
// jeu.menus, so it must not be kept once that list is rebuilt.
const menu* WidgetDeLien(const Jeu& jeu, Long lien) {
  for (const menu& m : jeu.menus)
    if (m.lien == lien) return &m;
  return nullptr;
}

// The pointer set on a point of the game's screen, as a mouse would put it there.
void Pointe(Jeu& jeu, Point p) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp requires, even while the
  // screen has no size. A width of 640 allows 0 to 639.
  jeu.manette.x = std::clamp(p.x, 0.0, double(std::max<Integer>(jeu.largeurEcran, 1) - 1));
  jeu.manette.y = std::clamp(p.y, 0.0, double(std::max<Integer>(jeu.hauteurEcran, 1) - 1));
  jeu.sourisX = Arrondi(jeu.manette.x);
  jeu.sourisY = Arrondi(jeu.manette.y);
}

// B on the game's screen: the line that goes back, where the screen shows one, pointed at and
// clicked.
void Revient(Jeu& jeu) {
  if (jeu.ecranReglages.ouvert) return FermeReglages(jeu);
  for (int k = 0; k < 4; ++k) {
    // Only the first line that goes back counts: the search ends there even if no widget shows it.
    if (!RevientEnArriere(jeu.lignesActions[size_t(k)].id)) continue;
    if (const menu* m = WidgetDeLien(jeu, Lien::Ligne0 + k)) {
      Pointe(jeu, Milieu(*m));
      // The click carries no position of its own, so the pointer must already be on the line when
      // the click is handled.
      EvenementClic(jeu);
    }
    return;
  }
}

// Starts from the shared pointer and not from jeu.manette, which may be stale after a mouse move.
// With no place that way, the pointer stays put.
void Saute(Jeu& jeu, BoutonManette direction) {
  const Point ici{double(jeu.sourisX), double(jeu.sourisY)};
  if (const auto p = PlaceVers(PlacesCliquables(jeu), ici, direction)) Pointe(jeu, *p);
}

}  // namespace

std::optional<BoutonManette> BoutonDuNom(std::string_view nom) {
  for (const BoutonNomme& b : BOUTONS)
    if (nom == b.nom) return b.bouton;
  return std::nullopt;
}

std::optional<AxeManette> AxeDuNom(std::string_view nom) {
  if (nom == "leftx") return AxeManette::X;
  if (nom == "lefty") return AxeManette::Y;
  return std::nullopt;
}

// Accepts more names than BoutonDuNom: "x" is true here but gives no button there, so a caller can
// tell an unused button from an unknown name.
bool NomDeBouton(std::string_view nom) {
  constexpr std::string_view NOMS[] = {"a",
                                       "b",
                                       "x",
                                       "y",
                                       "back",
                                       "guide",
                                       "start",
                                       "leftstick",
                                       "rightstick",
                                       "leftshoulder",
                                       "rightshoulder",
                                       "dpup",
                                       "dpdown",
                                       "dpleft",
                                       "dpright",
                                       "misc1",
                                       "paddle1",
                                       "paddle2",
                                       "paddle3",
                                       "paddle4",
                                       "touchpad"};
  return std::find(std::begin(NOMS), std::end(NOMS), nom) != std::end(NOMS);
}

bool NomDAxe(std::string_view nom) {
  constexpr std::string_view NOMS[] = {"leftx",  "lefty",       "rightx",
                                       "righty", "lefttrigger", "righttrigger"};
  return std::find(std::begin(NOMS), std::end(NOMS), nom) != std::end(NOMS);
}

void EvenementBouton(Jeu& jeu, BoutonManette bouton) {
  if (!jeu.jeuEnCours) return;
  switch (bouton) {
    case BoutonManette::A:
      return EvenementClic(jeu);
    case BoutonManette::B:
      return Revient(jeu);
    case BoutonManette::Start:
      return BasculeReglages(jeu);
    // Only the four directions are left here.
    default:
      return Saute(jeu, bouton);
  }
}

void EvenementAxe(Jeu& jeu, AxeManette axe, double valeur) {
  // std::clamp would let a NaN through and spoil the pointer's position, so any value that is not
  // finite counts as a stick at rest.
  const double v = std::isfinite(valeur) ? std::clamp(valeur, -1.0, 1.0) : 0.0;
  (axe == AxeManette::X ? jeu.manette.axeX : jeu.manette.axeY) = v;
}

double VitesseManette(double inclinaison) {
  const double a = std::min(1.0, std::fabs(inclinaison));
  if (a <= ZONE_MORTE) return 0;
  // Rescaled so that speed grows from 0 at the edge of the dead zone instead of jumping. A tilt of
  // 0.6 gives t = 0.5 and a speed of 275. The sign is dropped here, and PousseManette puts it
  // back.
  const double t = (a - ZONE_MORTE) / (1 - ZONE_MORTE);
  return VITESSE_MAX * t * t;
}

void PousseManette(Jeu& jeu, double dt) {
  auto& m = jeu.manette;
  const double vx = VitesseManette(m.axeX), vy = VitesseManette(m.axeY);
  if (vx == 0 && vy == 0) return;
  // The mouse may have moved the pointer since: the stick takes it from where it is.
  if (Arrondi(m.x) != jeu.sourisX || Arrondi(m.y) != jeu.sourisY) {
    // The test compares rounded positions, so the fraction built up by a slow stick survives from
    // frame to frame unless something else moved the pointer.
    m.x = double(jeu.sourisX);
    m.y = double(jeu.sourisY);
  }
  const double pas = std::min(dt, 0.1);  // a long frame does not throw the pointer across
  Pointe(jeu, {m.x + std::copysign(vx, m.axeX) * jeu.echelleX * pas,
               m.y + std::copysign(vy, m.axeY) * jeu.echelleY * pas});
}

std::vector<Point> PlacesCliquables(const Jeu& jeu) {
  std::vector<Point> places;
  if (jeu.ecranReglages.ouvert) {
    for (int i = 0; i < NB_CONTROLES_REGLAGES; ++i) {
      const auto c = ControleReglage(i);
      std::vector<Boite> boites;
      if (EstBouton(c)) {
        boites = {BoiteControle(c)};
      } else {
        // A control with a value offers its two ends, so the D-pad can reach both less and more.
        boites = {BoitePartie(c, PartieControle::Moins), BoitePartie(c, PartieControle::Plus)};
      }
      for (const Boite& b : boites)
        places.push_back({(b.x1 + b.x2) / 2.0 * jeu.echelleX, (b.y1 + b.y2) / 2.0 * jeu.echelleY});
    }
    return places;
  }
  const bool defile = jeu.nbActions > 4;
  for (const menu& m : jeu.menus) {
    const bool ligne = Lien::Ligne0 <= m.lien && m.lien <= Lien::Ligne3;
    if (m.lien == Lien::Aucun) continue;
    // Testing `ligne` first keeps the index within 0 to 3.
    if (ligne && jeu.lignesActions[size_t(m.lien - Lien::Ligne0)].texte.empty()) continue;
    if ((m.lien == Lien::DefileBas || m.lien == Lien::DefileHaut) && !defile) continue;
    places.push_back(Milieu(m));
  }
  return places;
}

std::optional<Point> PlaceVers(const std::vector<Point>& places, Point depuis,
                               BoutonManette direction) {
  double dx = 0, dy = 0;
  switch (direction) {
    case BoutonManette::Haut:
      dy = -1;
      break;
    case BoutonManette::Bas:
      dy = 1;
      break;
    case BoutonManette::Gauche:
      dx = -1;
      break;
    case BoutonManette::Droite:
      dx = 1;
      break;
    default:
      return std::nullopt;
  }
  std::optional<Point> choix;
  double meilleur = 0;
  for (const Point& p : places) {
    // `devant` is the distance along the direction, `cote` the distance across it. Going right, a
    // place 30 ahead and 60 aside is still accepted, one 61 aside is not. The minimum of 1 ahead
    // leaves out the place the pointer is already on.
    const double devant = (p.x - depuis.x) * dx + (p.y - depuis.y) * dy;
    const double cote = std::fabs((p.x - depuis.x) * dy - (p.y - depuis.y) * dx);
    // Ahead, within a wide cone (more ahead than aside, twice over).
    if (devant < 1 || cote > 2 * devant) continue;
    // Going right from (0, 0), a place at (100, 0) scores 100 and one at (40, 40) scores 120, so
    // the straight one wins although it is farther. On a tie the earlier place in the list is
    // kept.
    const double score = devant + 2 * cote;
    if (!choix || score < meilleur) {
      choix = p;
      meilleur = score;
    }
  }
  return choix;
}

}  // namespace vash
