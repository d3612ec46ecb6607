/*
 * Sets a widget's picture, position, hot area and link in one call; its brightness and hover state
 * are left as they were.
 */
#include "base/menu.h"

namespace vash {

void menu::cree(Integer numeroimage1, bool imageduhaut1, bool alwaysallume1, Long posX1, Long posY1,
                Long X11, Long Y11, Long X21, Long Y21, Long lien1) {
  numeroimage = numeroimage1;
  imageduhaut = imageduhaut1;
  alwaysallume = alwaysallume1;
  posX = posX1;
  posY = posY1;
  X1 = X11;
  Y1 = Y11;
  X2 = X21;
  Y2 = Y21;
  lien = lien1;
}

}  // namespace vash
