#include "e2e/chemins.h"

#include <cstdlib>

namespace vash::e2e {

// VASH_TEST_BINARY puts another build of the game under the same tests (the Windows one, through
// a script that starts it under Wine).
const char* CheminBinaire() {
  const char* autre = std::getenv("VASH_TEST_BINARY");
  return autre && *autre ? autre : VASH_BINARY;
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
