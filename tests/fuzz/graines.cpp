// Writes sound save files into a folder: the fuzzer starts from them, so it reaches every
// record rather than only the first bytes. With a second folder, writes there the same files in
// the compact form of fuzz_sauvegarde_compacte (each record's bytes without its zero padding,
// after a 16-bit length).
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "base/jeu.h"
#include "base/plateforme.h"
#include "world/nouvelle_partie.h"
#include "world/sauvegarde_fichier.h"

namespace {

std::string Compacte(const std::string& fichier) {
  std::string c;
  for (size_t debut = 0; debut < fichier.size(); debut += vash::TAILLE_ENREGISTREMENT) {
    std::string r = fichier.substr(debut, vash::TAILLE_ENREGISTREMENT);
    r.erase(r.find_last_not_of('\0') + 1);
    c += char(r.size() & 0xFF);
    c += char(r.size() >> 8);
    c += r;
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s FOLDER [COMPACT_FOLDER]\n", argv[0]);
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
    if (argc == 3) {
      std::ofstream c(std::string(argv[2]) + "/graine" + std::to_string(graine) + ".bin",
                      std::ios::binary);
      c << Compacte(*octets);
      if (!c) return 1;
    }
  }
  return 0;
}
