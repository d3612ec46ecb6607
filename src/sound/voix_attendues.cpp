#include "sound/voix_attendues.h"

#include <utility>

#include "sound/son.h"

namespace vash {

bool VoixAttendues::JoueVoix(const std::string& fichier, long centibels) {
  if (VoixArrivee(fichier)) {
    OublieVoixEnAttente();
    if (!dessous_.JoueVoix(fichier, centibels)) return false;
    Signale(SortVoix::Joue, fichier);
    return true;
  }
  dessous_.ArreteVoix();
  if (attendue_ != fichier) OublieVoixEnAttente();
  attendue_ = fichier;
  Signale(SortVoix::Attend, fichier);
  return true;
}

void VoixAttendues::ArreteVoix() {
  OublieVoixEnAttente();
  dessous_.ArreteVoix();
}

bool VoixAttendues::JoueVoixEnAttente(long centibels) {
  if (attendue_.empty()) return false;
  const std::string fichier = std::exchange(attendue_, std::string());
  if (!dessous_.JoueVoix(fichier, centibels)) return false;
  Signale(SortVoix::Joue, fichier);
  return true;
}

void VoixAttendues::OublieVoixEnAttente() {
  if (attendue_.empty()) return;
  const std::string fichier = std::exchange(attendue_, std::string());
  Signale(SortVoix::Oublie, fichier);
}

}  // namespace vash
