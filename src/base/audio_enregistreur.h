// Audio and music that play nothing and remember what they were asked.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "base/audio.h"

namespace vash {

class AudioEnregistreur : public Audio {
 public:
  struct Joue {
    int canal, numero;
    long centibels;
    bool boucle;
  };
  bool ChargeSon(int numero, const std::string&) override {
    charges.insert(numero);
    return true;
  }
  bool CanalOccupe(int canal) override { return occupes[size_t(canal)]; }
  void JoueSurCanal(int canal, int numero, long centibels, bool boucle) override {
    joues.push_back({canal, numero, centibels, boucle});
    if (retient) occupes[size_t(canal)] = true;
  }
  bool JoueVoix(const std::string& fichier, long centibels) override {
    voix.push_back(fichier);
    volumeVoix = centibels;
    return true;
  }
  void ArreteVoix() override { ++arretsVoix; }
  std::set<int> charges;
  std::vector<Joue> joues;
  std::vector<std::string> voix;
  long volumeVoix = 0;
  int arretsVoix = 0;  // voice lines stopped
  std::array<bool, NB_CANAUX> occupes{};
  bool retient = false;  // a started sound keeps its voice busy
};

class MusiqueEnregistreuse : public Musique {
 public:
  bool Charge(const std::string& f) override {
    fichier = f;
    chargee = true;
    return true;
  }
  bool Libere() override {
    // Only the loaded flag changes: joue, fichier and position keep their values, so music
    // released while playing still shows joue as true.
    chargee = false;
    return true;
  }
  bool Joue() override {
    joue = true;
    ++lancements;
    // The request is recorded even with nothing loaded; only the result, false, tells the caller
    // so.
    return chargee;
  }
  bool Arrete() override {
    joue = false;
    return chargee;
  }
  void Volume(long c) override { volume = c; }
  double Position() override { return position; }
  double FinPosition() override { return fin; }
  void Positionne(double s) override { position = s; }
  bool Chargee() const override { return chargee; }

  std::string fichier;
  bool chargee = false, joue = false;
  int lancements = 0;
  long volume = 0;
  // No clock moves position: it changes only through Positionne or a direct write.
  double position = 0, fin = 180;
};

}  // namespace vash
