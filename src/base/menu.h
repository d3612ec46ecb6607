// A widget of the bottom band: half of a 256 x 256 texture, a hot area and a link.
#pragma once

#include "base/types.h"

namespace vash {

struct Jeu;

// What a click on a widget does (menu::lien).
namespace Lien {
enum : Long {
  Aucun = 0,
  Nord = 1,
  Sud = 2,
  Est = 3,
  Ouest = 4,
  DefileBas = 5,
  DefileHaut = 6,
  Ligne0 = 101,  // to 104: the four action lines
  Ligne3 = 104,
};
}  // namespace Lien

// Its frame (hover, click, brightness, drawing) is `gere` (menus/menu.h).
struct menu {
  void cree(Integer numeroimage1, bool imageduhaut1, bool alwaysallume1, Long posX1, Long posY1,
            Long X11, Long Y11, Long X21, Long Y21, Long lien1);

  Integer numeroimage = 0;
  bool imageduhaut = false;
  bool alwaysallume = false;
  Long posX = 0, posY = 0;
  Long X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Long lien = 0;
  double eclat = 0;
  double eclatCible = 0;
  bool survole = false;
};

}  // namespace vash
