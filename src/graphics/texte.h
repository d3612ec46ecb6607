// Text on the game screen: one quad per character from the font texture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/types.h"

namespace vash {

struct Jeu;

// The rows a text is shown in, `colonnes` characters at most each. A row ends before the word
// that would cross its last column (the blanks at the break are not shown), as long as the text
// then takes no more than `place` rows, or no more than cut at every `colonnes` characters;
// otherwise, and inside a word longer than a row, it is cut at every `colonnes` characters.
std::vector<std::string_view> RangeesDuTexte(std::string_view texte, size_t colonnes, size_t place);

// A text in rows of colonnesMax + 1 characters (-1: one row), at most lignesMax + 1 rows (-1: no
// limit), its words kept whole where the rows on the screen allow it (RangeesDuTexte).
void EcritTexte(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                const std::string& texte, Integer colonnesMax, Integer lignesMax);
// One row of text at its own brightness (0..1), as the settings screen lights its controls.
void EcritTexteEclaire(Jeu& jeu, Integer x, Integer y, Integer largeurCase, Integer hauteurCase,
                       const std::string& texte, double eclat);
void AfficheLettre(Jeu& jeu, double x, double y, Integer numeroTexture, Integer largeurCase,
                   Integer hauteurCase, Integer colonnes, Integer code, Integer additif);

}  // namespace vash
