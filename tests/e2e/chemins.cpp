#include "e2e/chemins.h"

namespace vash::e2e {

const char* CheminBinaire() {
  return VASH_BINARY;
}
const char* DossierJeu() {
  return VASH_GAME_DIR;
}

const char* DlcloseInerte() {
#ifdef VASH_DLCLOSE_INERTE
  return VASH_DLCLOSE_INERTE;
#else
  return nullptr;
#endif
}

}  // namespace vash::e2e
