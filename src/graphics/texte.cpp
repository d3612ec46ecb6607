/*
 * Writes text as quads cut from a font texture laid out as a grid. Ecrit scales position and cell
 * from the design to the screen, has RangeesDuTexte break the string into rows, and draws their
 * characters through Lettre; AfficheLettre goes straight to Lettre, with its coordinates already
 * in screen pixels. Rows are views into the caller's string, which must outlive them.
 */
#include "graphics/texte.h"

#include <algorithm>
#include <cmath>

#include "base/arrondi.h"
#include "base/jeu.h"
#include "graphics/quad.h"

namespace vash {

namespace {

constexpr Integer HAUTEUR_PLAN = 768;  // the design's height: a row below it is not seen

// `colonnes` must be at least 1, or the loop would not advance.
std::vector<std::string_view> AuxLettres(std::string_view texte, size_t colonnes) {
  std::vector<std::string_view> rangees;
  for (size_t debut = 0; debut < texte.size(); debut += colonnes)
    rangees.push_back(texte.substr(debut, colonnes));
  return rangees;
}

std::vector<std::string_view> AuxMots(std::string_view texte, size_t colonnes) {
  std::vector<std::string_view> rangees;
  size_t debut = 0;
  while (debut < texte.size()) {
    if (texte.size() - debut <= colonnes) {
      rangees.push_back(texte.substr(debut));
      break;
    }
    // More than `colonnes` characters remain here, so texte[fin] exists; a blank there means the
    // row ends exactly on a word.
    size_t fin = debut + colonnes;
    if (texte[fin] != ' ') {
      // A word longer than the row has no blank to break at and is cut at the full width.
      const size_t blanc = texte.rfind(' ', fin - 1);
      if (blanc != std::string_view::npos && blanc > debut) fin = blanc;
    }
    size_t suite = fin;
    if (texte[fin] == ' ') {
      while (fin > debut + 1 && texte[fin - 1] == ' ') --fin;
      // Blanks at the break belong to neither row; if only blanks remain, the minimum turns npos
      // into the end of the text.
      suite = std::min(texte.size(), texte.find_first_not_of(' ', suite));
    }
    rangees.push_back(texte.substr(debut, fin - debut));
    debut = suite;
  }
  return rangees;
}

}  // namespace

std::vector<std::string_view> RangeesDuTexte(std::string_view texte, size_t colonnes,
                                             size_t place) {
  std::vector<std::string_view> lettres = AuxLettres(texte, colonnes);
  std::vector<std::string_view> mots = AuxMots(texte, colonnes);
  // "le chat dort" in 6 columns takes three rows by words, two by letters: with `place` 3 the
  // words win, with 2 the letters do.
  return mots.size() <= std::max(place, lettres.size()) ? mots : lettres;
}

namespace {

void Lettre(Jeu& jeu, double x, double y, Integer numeroTexture, Integer largeurCase,
            Integer hauteurCase, Integer colonnes, Integer code, bool additif, uint32_t teinte) {
  Affichage& a = *jeu.affichage;
  if (additif) {
    a.SetRenderState(EtatRendu::AlphaBlendEnable, 1);
    a.SetRenderState(EtatRendu::SrcBlend, uint32_t(Melange::One));
    a.SetRenderState(EtatRendu::DestBlend, uint32_t(Melange::One));
  }
  // The grid has as many rows as columns: code 65 in 16 columns is row 4, column 1, so u = 0.0625
  // and v = 0.25.
  const float n = float(colonnes);
  const float rangee = std::floor(float(code) / n);
  const float gauche = float(code) / n - rangee;
  const float haut = rangee / n;
  const float X = float(Arrondi(x));
  const float Y = float(Arrondi(y));
  a.SetTexture(jeu.textures[size_t(numeroTexture)].get());
  a.DrawPrimitive(Quad(X, Y, X + largeurCase, Y + hauteurCase, teinte, 0, gauche, haut,
                       gauche + 1 / n, haut + 1 / n));
  // Blending ends up off whatever it was before the call.
  a.SetRenderState(EtatRendu::AlphaBlendEnable, 0);
}

void Ecrit(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
           const std::string& texte, Integer colonnesMax, Integer lignesMax, uint32_t teinte) {
  const double px = Arrondi(x * jeu.echelleX);
  const double py = Arrondi(y * jeu.echelleY);
  const auto lc = Integer(Arrondi(largeurCase * jeu.echelleX));
  const auto hc = Integer(Arrondi(hauteurCase * jeu.echelleY));
  // The limits are last indices, not counts: lignesMax 2 allows three rows. Negative means no
  // limit.
  const size_t lignes = lignesMax < 0 ? texte.size() + 1 : size_t(lignesMax) + 1;
  // Whole rows that fit above the design's bottom edge: from y = 700 with cells 20 high, 3. This
  // only weighs in the choice between words and letters.
  const size_t vues =
      hauteurCase > 0 && y < HAUTEUR_PLAN ? size_t((HAUTEUR_PLAN - y) / hauteurCase) : lignes;
  const std::vector<std::string_view> rangees =
      colonnesMax < 0 ? std::vector<std::string_view>{texte}
                      : RangeesDuTexte(texte, size_t(colonnesMax) + 1, std::min(lignes, vues));
  for (size_t i = 0; i < rangees.size() && i < lignes; ++i) {
    // Through uint8_t, characters above 127 keep their codes 128 to 255 even where char is signed.
    for (size_t j = 0; j < rangees[i].size(); ++j)
      Lettre(jeu, px + double(j) * lc, py + double(i) * hc, TEXTURE_POLICE, lc, hc, 16,
             Integer(uint8_t(rangees[i][j])), true, teinte);
  }
}

}  // namespace

void EcritTexte(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                const std::string& texte, Integer colonnesMax, Integer lignesMax) {
  Ecrit(jeu, x, y, largeurCase, hauteurCase, texte, colonnesMax, lignesMax,
        Gris(jeu.luminositeTexte));
}

void EcritTexteEclaire(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                       const std::string& texte, double eclat) {
  Ecrit(jeu, x, y, largeurCase, hauteurCase, texte, -1, -1, Gris(eclat));
}

void AfficheLettre(Jeu& jeu, double x, double y, Integer numeroTexture, Integer largeurCase,
                   Integer hauteurCase, Integer colonnes, Integer code, Integer additif) {
  Lettre(jeu, x, y, numeroTexture, largeurCase, hauteurCase, colonnes, code, additif == 1,
         Gris(jeu.luminositeTexte));
}

}  // namespace vash
