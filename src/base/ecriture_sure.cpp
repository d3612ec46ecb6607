#include "base/ecriture_sure.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/fichiers.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef __EMSCRIPTEN__
// In a page the disk is the browser's storage, where the saves' folder is stored in one
// transaction (the file there is the old one or the new one, whole). A store asked while one
// runs follows it.
EM_JS(void, StockeDansLeNavigateur, (), {
  if (Module.vashEcrit) Module.vashEcrit();
  if (Module.vashStockage) {
    Module.vashStockage.encore = true;
    return;
  }
  const etat = Module.vashStockage = {encore : false};
  const stocke = function() {
    FS.syncfs(
        false, function(erreur) {
          if (erreur) console.error('vashmire: the saves could not be stored', erreur);
          if (etat.encore) {
            etat.encore = false;
            stocke();
          } else {
            Module.vashStockage = null;
          }
        });
  };
  stocke();
});
#endif

namespace vash {

namespace {

constexpr size_t MORCEAU = 64 * 1024;

bool Echec(std::string* pourquoi) {
  if (pourquoi) *pourquoi = std::strerror(errno);
  return false;
}

void Pause(int microsecondes) {
  if (microsecondes > 0) std::this_thread::sleep_for(std::chrono::microseconds(microsecondes));
}

#ifdef _WIN32

bool EcritTemporaire(const std::string& temporaire, std::string_view octets, std::string* pourquoi,
                     int pauseEssai) {
  FILE* f = Ouvre(temporaire, "wb");
  if (!f) return Echec(pourquoi);
  bool ok = true;
  for (size_t pos = 0; ok && pos < octets.size(); pos += MORCEAU) {
    const size_t n = std::min(MORCEAU, octets.size() - pos);
    ok = std::fwrite(octets.data() + pos, 1, n, f) == n;
    Pause(pauseEssai);
  }
  ok = ok && std::fflush(f) == 0 && _commit(_fileno(f)) == 0;
  if (!ok) Echec(pourquoi);
  return std::fclose(f) == 0 && ok;
}

// Windows keeps a rename in its journal once MoveFileEx returns: there is no folder to flush.
void SynchroniseDossier(const std::string&) {}

#else

bool EcritTout(int fd, std::string_view octets, int pauseEssai) {
  size_t pos = 0;
  while (pos < octets.size()) {
    const size_t n = std::min(MORCEAU, octets.size() - pos);
    const ssize_t ecrits = ::write(fd, octets.data() + pos, n);
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) return false;
    pos += size_t(ecrits);
    Pause(pauseEssai);
  }
  return true;
}

bool EcritTemporaire(const std::string& temporaire, std::string_view octets, std::string* pourquoi,
                     int pauseEssai) {
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Echec(pourquoi);
  bool ok = EcritTout(fd, octets, pauseEssai) && ::fsync(fd) == 0;
  if (!ok) Echec(pourquoi);
  if (::close(fd) != 0 && ok) ok = Echec(pourquoi);
  return ok;
}

// The rename lives in the folder: until the folder is on the disk, a power cut may bring the
// old name back, or no file at all. Some file systems cannot flush a folder: the rename is as
// safe there as they make it, and the save has not failed.
#ifdef __EMSCRIPTEN__
void SynchroniseDossier(const std::string&) {
  StockeDansLeNavigateur();
}
#else
void SynchroniseDossier(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

#endif

}  // namespace

bool EcritFichierSur(const std::string& chemin, std::string_view octets, std::string* pourquoi,
                     int pauseEssai) {
  namespace fs = std::filesystem;
  const std::string temporaire = chemin + ".tmp";
  std::error_code ec;
  if (!EcritTemporaire(temporaire, octets, pourquoi, pauseEssai)) {
    fs::remove(Chemin(temporaire), ec);
    return false;
  }
  // std::filesystem's rename replaces an existing target on every system (MoveFileEx on
  // Windows), where std::rename would refuse there.
  fs::rename(Chemin(temporaire), Chemin(chemin), ec);
  if (ec) {
    if (pourquoi) *pourquoi = ec.message();
    fs::remove(Chemin(temporaire), ec);
    return false;
  }
  std::string dossier = Utf8(Chemin(chemin).parent_path());
  if (dossier.empty()) dossier = ".";
  SynchroniseDossier(dossier);
  return true;
}

}  // namespace vash
