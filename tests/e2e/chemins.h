// Where this build put the game and its data. They live in one file, so that the other test
// files compile the same from any clone and a compiler cache serves them.
#pragma once

namespace vash::e2e {

const char* CheminBinaire();
const char* DossierJeu();
// The library that keeps the GL driver loaded to the end (sanitizer builds), else null.
const char* DlcloseInerte();

}  // namespace vash::e2e
