// vash_assetgen DATA_DIR STAMP FONT: writes every data file the game reads into DATA_DIR, then
// touches STAMP. Same bytes on every run.
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>

#include "generateurs.h"

int main(int argc, char** argv) {
  using namespace vash::assetgen;
  if (argc != 4) {
    std::fprintf(stderr, "usage: vash_assetgen DATA_DIR STAMP FONT\n");
    return 2;
  }
  const auto debut = std::chrono::steady_clock::now();
  try {
    Contexte c{argv[1], fs::path(argv[1]) / ".assetgen", argv[3]};
    for (const char* d :
         {"data2", "room2", "affi", "coffres", "mutant", "snd", "voice", "lanceur", "icons"})
      fs::create_directories(c.jeu / d);
    fs::create_directories(c.travail);
    Taches taches;
    // The slow external jobs first, so that they overlap with the pictures.
    AjouteMusique(taches, c);
    AjouteVoix(taches, c);
    AjouteSons(taches, c);
    AjoutePanoramas(taches, c);
    AjouteCreatures(taches, c);
    AjouteGuides(taches, c);
    AjouteObjets(taches, c);
    AjouteInterface(taches, c);
    AjouteEffets(taches, c);
    AjoutePolice(taches, c);
    AjouteLanceur(taches, c);
    taches.Execute(2);
    fs::remove_all(c.travail);
    std::ofstream(argv[2]) << "generated\n";
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vash_assetgen: %s\n", e.what());
    return 1;
  }
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("vash_assetgen: data written in %.1f s\n", secondes);
  return 0;
}
