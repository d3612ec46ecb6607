// Writes sound save files into a folder: the fuzzer starts from them, so it reaches every
// record rather than only the first bytes.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "shell/jeu.h"
#include "shell/plateforme.h"
#include "world/sauvegarde_fichier.h"
#include "world/univers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  for (uint64_t graine : {1, 2, 3}) {
    auto jeu = std::make_unique<vash::Jeu>();
    jeu->aleaStd = std::make_unique<vash::AleatoireStd>(graine);
    jeu->alea = jeu->aleaStd.get();
    vash::GenereMonde(*jeu);
    jeu->joueur.zoneCourante = vash::Integer(graine * 30);
    jeu->modeJeu = vash::Integer(graine);
    jeu->joueur.inventaire.push_back(vash::Objet{0, vash::Integer(graine), vash::FAUX});
    jeu->joueur.nbObjets = 2;
    const auto octets = vash::EcritSauvegarde(*jeu);
    if (!octets) return 1;
    std::ofstream f(std::string(argv[1]) + "/graine" + std::to_string(graine) + ".dat",
                    std::ios::binary);
    f.write(octets->data(), std::streamsize(octets->size()));
    if (!f) return 1;
  }
  return 0;
}
