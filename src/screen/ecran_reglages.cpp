/*
 * Places, finds and draws the controls of the settings screen in 1024 x 768 design pixels.
 * HautLigne gives each line its top for both the drawing and the boxes, so CibleSous finds a
 * control where AfficheReglages shows it. The values are read from the current settings and the
 * display, and nothing here changes them. The caller owns the brightness of each line and passes
 * it in.
 */
#include "screen/ecran_reglages.h"

#include <algorithm>

#include "base/catalogue.h"
#include "base/jeu.h"
#include "graphics/quad.h"
#include "graphics/texte.h"

namespace vash {

// A control added to the enum stops the build here until the array of lights grows with it.
static_assert(NB_CONTROLES_REGLAGES ==
                  std::tuple_size_v<decltype(EtatPartie::EtatEcranReglages::eclats)>,
              "one light for each control");

namespace {

// The design's places: a panel in the middle, a line of 40 pixels a control, the label on the
// left and the value between its two arrows on the right.
constexpr Boite PANNEAU = {144, 40, 888, 728};
constexpr int LIGNE_X1 = 152, LIGNE_X2 = 880, HAUTEUR_LIGNE = 40;
constexpr int LIBELLE_X = 184;
constexpr int CASE_L = 9, CASE_H = 24;  // the screen's letters, larger than the game's 6 x 20
// Only the x bounds of the two arrows are used; their y bounds come from the control's line.
constexpr Boite MOINS = {556, 0, 590, HAUTEUR_LIGNE};
constexpr Boite PLUS = {808, 0, 842, HAUTEUR_LIGNE};
constexpr int VALEUR_X1 = 596, VALEUR_X2 = 802;
// Step k starts at 596 + (k - 1) * 21, so the tenth covers 785 to 802 and ends where the value's
// place does.
constexpr int CRAN_X = 596, CRAN_PAS = 21, CRAN_L = 17;
constexpr int NOMBRE_X = 848;
constexpr int TITRE_Y = 64, TITRE_L = 16, TITRE_H = 40;
constexpr int AIDE_Y = 690;

// Must keep the order of ControleReglage, whose value is the index here. N_ only marks the text,
// and LibelleReglage translates it when it is shown.
constexpr const char* LIBELLES[NB_CONTROLES_REGLAGES] = {
    N_("Volume de l'interface"),
    N_("Volume du monde"),
    N_("Volume des voix"),
    N_("Volume de la musique"),
    N_("Plein écran"),
    N_("Format de l'image"),
    N_("Langue"),
    N_("Musique coupée hors du jeu"),
    N_("Taille du dessin"),
    N_("Réglages par défaut"),
    N_("Retour"),
};

int HautLigne(ControleReglage c) {
  const int i = int(c);
  // The two lines that act stand a little apart below the settings.
  if (c == ControleReglage::Defauts) return 546;
  if (c == ControleReglage::Retour) return 596;
  // Lines are 40 high and 42 apart: Rendu, number 8, runs from 472 to 512, which leaves 34 pixels
  // above Defauts.
  return 136 + 42 * i;
}

std::string OuiNon(const Jeu& jeu, bool oui) {
  return Traduit(jeu.langue, oui ? N_("Oui") : N_("Non"));
}

// Scales design pixels to the screen. Texture and blending are left to the caller, which must set
// them first.
void Rectangle(Jeu& jeu, double x1, double y1, double x2, double y2, uint32_t couleur) {
  jeu.affichage->DrawPrimitive(Quad(float(x1 * jeu.echelleX), float(y1 * jeu.echelleY),
                                    float(x2 * jeu.echelleX), float(y2 * jeu.echelleY), couleur, 0,
                                    0, 0, 1, 1));
}

// The edge is a full box with the ground drawn over it 2 pixels further in. Blending must be off,
// or the edge's colour would add to the ground.
void Cadre(Jeu& jeu, const Boite& b, uint32_t fond, uint32_t bord) {
  Rectangle(jeu, b.x1, b.y1, b.x2, b.y2, bord);
  Rectangle(jeu, b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y2 - 2, fond);
}

// A text centred between x1 and x2 on a control's line.
void Centre(Jeu& jeu, int x1, int x2, int y, const std::string& texte, double eclat) {
  // Counts one byte a letter, which holds for Windows-1252 text but would push accented UTF-8 text
  // to the left. "Oui" between 596 and 802 starts at 699 - 13 = 686.
  const int x = (x1 + x2) / 2 - int(texte.size()) * CASE_L / 2;
  EcritTexteEclaire(jeu, Integer(x), Integer(y), CASE_L, CASE_H, texte, eclat);
}

void AfficheBarre(Jeu& jeu, int haut, int volume, double eclat) {
  for (int k = 1; k <= CRANS_VOLUME; ++k) {
    const int x = CRAN_X + (k - 1) * CRAN_PAS;
    // A step is lit only once it is fully reached: a volume of 75 lights seven.
    const bool plein = k * 10 <= volume;
    Rectangle(jeu, x, haut + 10, x + CRAN_L, haut + 30,
              Gris(plein ? 0.3 + 0.5 * eclat : 0.08 + 0.04 * eclat));
  }
}

void AfficheControle(Jeu& jeu, ControleReglage c, double eclat) {
  const int haut = HautLigne(c);
  const int y = haut + (HAUTEUR_LIGNE - CASE_H) / 2;
  const double texte = 0.45 + 0.55 * eclat;
  Affichage& a = *jeu.affichage;
  a.SetTexture(nullptr);
  // The highlight and the bar are added onto the panel, and blending goes off again before the
  // texts.
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
  a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
  a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  if (eclat > 0)
    Rectangle(jeu, LIGNE_X1, haut, LIGNE_X2, haut + HAUTEUR_LIGNE,
              CreateColorRGB(0.05 * eclat, 0.12 * eclat, 0.12 * eclat));
  // std::stoi throws on text that is not a number, so each control that EstVolume accepts must
  // have a numeric value in ValeurReglage.
  if (EstVolume(c)) AfficheBarre(jeu, haut, std::stoi(ValeurReglage(jeu, c)), eclat);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  // A button has neither arrows nor a value, so its label takes the whole line.
  if (EstBouton(c)) {
    Centre(jeu, LIGNE_X1, LIGNE_X2, y, LibelleReglage(jeu, c), texte);
    return;
  }
  EcritTexteEclaire(jeu, LIBELLE_X, Integer(y), CASE_L, CASE_H, LibelleReglage(jeu, c), texte);
  Centre(jeu, MOINS.x1, MOINS.x2, y, "<", texte);
  Centre(jeu, PLUS.x1, PLUS.x2, y, ">", texte);
  if (EstVolume(c))
    EcritTexteEclaire(jeu, NOMBRE_X, Integer(y), CASE_L, CASE_H, ValeurReglage(jeu, c), texte);
  else
    Centre(jeu, VALEUR_X1, VALEUR_X2, y, ValeurReglage(jeu, c), texte);
}

}  // namespace

// Relies on the volumes coming first in the enum: a control inserted before VolumeMusique would be
// drawn and hit as a volume.
bool EstVolume(ControleReglage c) {
  return c <= ControleReglage::VolumeMusique;
}

bool EstBouton(ControleReglage c) {
  return c == ControleReglage::Defauts || c == ControleReglage::Retour;
}

Boite BoiteControle(ControleReglage c) {
  const int haut = HautLigne(c);
  return {LIGNE_X1, haut, LIGNE_X2, haut + HAUTEUR_LIGNE};
}

// The step number counts only for Cran, from 1 to 10; the other parts ignore it.
Boite BoitePartie(ControleReglage c, PartieControle p, int cran) {
  const int haut = HautLigne(c);
  switch (p) {
    case PartieControle::Moins:
      return {MOINS.x1, haut, MOINS.x2, haut + HAUTEUR_LIGNE};
    case PartieControle::Plus:
      return {PLUS.x1, haut, PLUS.x2, haut + HAUTEUR_LIGNE};
    case PartieControle::Cran: {
      // A step's box reaches half-way to its neighbours, so that the bar has no gaps.
      const int x = CRAN_X + (cran - 1) * CRAN_PAS;
      // Step 1 covers 593 to 615 and step 2 starts at 614: as edges are excluded, this overlap of
      // one pixel keeps whole-pixel positions from falling between them.
      return {x - 3, haut, x + CRAN_PAS - 2, haut + HAUTEUR_LIGNE};
    }
    case PartieControle::Ligne:
      break;
  }
  return BoiteControle(c);
}

// Goes from the line to its parts, and what no part claims belongs to the line itself. The point
// (600, 150) is in the first line, outside both arrows and in step 1 of the interface volume. The
// 2 pixels between lines, like all the rest of the screen, give nothing.
std::optional<CibleReglage> CibleSous(double x, double y) {
  for (int i = 0; i < NB_CONTROLES_REGLAGES; ++i) {
    const auto c = ControleReglage(i);
    if (!BoiteControle(c).Contient(x, y)) continue;
    if (EstBouton(c)) return CibleReglage{c};
    for (const PartieControle p : {PartieControle::Moins, PartieControle::Plus})
      if (BoitePartie(c, p).Contient(x, y)) return CibleReglage{c, p};
    // Steps are tried upwards, so the lower one wins where two boxes overlap.
    if (EstVolume(c))
      for (int k = 1; k <= CRANS_VOLUME; ++k)
        if (BoitePartie(c, PartieControle::Cran, k).Contient(x, y))
          return CibleReglage{c, PartieControle::Cran, k};
    return CibleReglage{c};
  }
  return std::nullopt;
}

std::string LibelleReglage(const Jeu& jeu, ControleReglage c) {
  return Traduit(jeu.langue, LIBELLES[int(c)]);
}

// Buttons give an empty text. The volumes give bare digits, which AfficheControle turns back into
// a number for the bar.
std::string ValeurReglage(const Jeu& jeu, ControleReglage c) {
  const Reglages& r = jeu.reglages;
  switch (c) {
    case ControleReglage::VolumeInterface:
      return std::to_string(r.volumeInterface);
    case ControleReglage::VolumeMonde:
      return std::to_string(r.volumeMonde);
    case ControleReglage::VolumeVoix:
      return std::to_string(r.volumeVoix);
    case ControleReglage::VolumeMusique:
      return std::to_string(r.volumeMusique);
    case ControleReglage::PleinEcran:
      // What the screen is now: a run may be windowed by its command line, a page full
      // screen by its own button.
      return OuiNon(jeu, jeu.affichage->PleinEcran());
    case ControleReglage::Aspect:
      return Traduit(jeu.langue, r.aspect == Aspect::Ajuste ? N_("Ajusté (4:3)") : N_("Étiré"));
    case ControleReglage::Langue:
      // Each language is named in its own words, as a player looking for his would read it.
      if (!r.langue) return Traduit(jeu.langue, N_("Celle du système"));
      // TRANSLATORS: not "French": the name of the catalogue's own language, in that language.
      return Traduit(*r.langue, "Français");
    case ControleReglage::MuetSansFocus:
      return OuiNon(jeu, r.muetSansFocus);
    case ControleReglage::Rendu:
      if (r.rendu == Rendu::Natif) return Traduit(jeu.langue, N_("Taille de l'écran"));
      if (r.rendu == Rendu::Dessin) return Traduit(jeu.langue, N_("1024 × 768 agrandi"));
      return Traduit(jeu.langue, N_("Automatique"));
    case ControleReglage::Defauts:
    case ControleReglage::Retour:
      break;
  }
  return {};
}

void AfficheReglages(Jeu& jeu, const std::array<double, NB_CONTROLES_REGLAGES>& eclats) {
  Affichage& a = *jeu.affichage;
  // Cadre needs plain opaque fills, so texture and blending are cleared whatever was drawn before.
  a.SetTexture(nullptr);
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
  // The teal edge and the dark ground of the bottom band's panels.
  Cadre(jeu, PANNEAU, CreateColorRGB(0.02, 0.035, 0.04), CreateColorRGB(0.12, 0.3, 0.3));
  const std::string titre = Traduit(jeu.langue, N_("Réglages"));
  constexpr int MILIEU = (PANNEAU.x1 + PANNEAU.x2) / 2;
  // Half the title's width is taken off the middle, 516: eight letters of 16 pixels start at 452.
  EcritTexteEclaire(jeu, Integer(MILIEU - int(titre.size()) * TITRE_L / 2), TITRE_Y, TITRE_L,
                    TITRE_H, titre, 0.8);
  for (int i = 0; i < NB_CONTROLES_REGLAGES; ++i)
    AfficheControle(jeu, ControleReglage(i), eclats[size_t(i)]);
  const std::string aide =
      Traduit(jeu.langue, N_("Souris, ou flèches et Entrée : choisir  -  Échap : retour"));
  // The help's letters are 6 wide, hence 3 pixels a letter for half its width.
  EcritTexteEclaire(jeu, Integer(MILIEU - int(aide.size()) * 3), AIDE_Y, 6, 20, aide, 0.35);
}

}  // namespace vash
