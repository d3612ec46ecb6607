// The platform seams of the game shell: the clock, the random source and the window.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vash {

// The game runs in a browser page (WebAssembly): no threads, no wait inside a frame, WebGL 2.
// The one name for it in the code; the preprocessor's __EMSCRIPTEN__ only where code exists on
// one side alone.
#ifdef __EMSCRIPTEN__
constexpr bool PAGE_WEB = true;
#else
constexpr bool PAGE_WEB = false;
#endif

struct Jeu;

class Horloge {
 public:
  virtual ~Horloge() = default;
  // The tick counter in milliseconds.
  virtual uint64_t Millisecondes() = 0;
};

// A uniform number in [0, 1) at each draw, from one source seeded once. A source may hand out
// its draws a block at a time: a new game makes over a hundred thousand draws, and a virtual
// call for each one cost more than the draw itself.
class Aleatoire {
 public:
  virtual ~Aleatoire() = default;
  double Tirage() { return prochain < finBloc ? *prochain++ : Recharge(); }

 protected:
  // The next draw once the block is spent; it may point [prochain, finBloc) at the draws that
  // follow it.
  virtual double Recharge() = 0;
  const double* prochain = nullptr;
  const double* finBloc = nullptr;
};

// The game window's side of the platform: events, the focus wait, the message box.
class Fenetre {
 public:
  virtual ~Fenetre() = default;
  // Lets pending window events run (they write the pointer, the click and the focus).
  virtual void TraiteEvenements(Jeu& jeu) = 0;
  // Blocks until at least one event has run (the wait of a lost focus: no busy loop).
  virtual void AttendEvenement(Jeu& jeu) = 0;
  virtual void MessageErreur(const std::string& texte) = 0;
  virtual void Montre(bool visible) = 0;
};

// The clock of tests and of the control mode: advanced by hand.
class HorlogeManuelle : public Horloge {
 public:
  uint64_t Millisecondes() override { return ms; }
  void Avance(double secondes) { ms += uint64_t(std::llround(secondes * 1000.0)); }
  uint64_t ms = 0;
};

class AleatoireStd final : public Aleatoire {
 public:
  explicit AleatoireStd(uint64_t graine) : gen(graine) {}
  // The block's pointers point into the object itself.
  AleatoireStd(const AleatoireStd&) = delete;
  AleatoireStd& operator=(const AleatoireStd&) = delete;

 private:
  double Recharge() override {
    for (double& t : bloc) t = double(gen() >> 11) * 0x1p-53;  // 53 bits: [0, 1)
    prochain = bloc.data() + 1;
    finBloc = bloc.data() + bloc.size();
    return bloc[0];
  }

  std::mt19937_64 gen;
  std::array<double, std::mt19937_64::state_size> bloc{};
};

// Plays a script of draws, then repeats its last value (0 when empty).
class AleatoireScript : public Aleatoire {
 public:
  explicit AleatoireScript(std::vector<double> t = {}) : tirages(std::move(t)) {}
  std::vector<double> tirages;
  size_t suivant = 0;
  size_t nbTirages = 0;

 private:
  double Recharge() override {
    ++nbTirages;
    if (suivant < tirages.size()) return tirages[suivant++];
    return tirages.empty() ? 0.0 : tirages.back();
  }
};

class FenetreNulle : public Fenetre {
 public:
  void TraiteEvenements(Jeu&) override {}
  void AttendEvenement(Jeu&) override {}
  void MessageErreur(const std::string& texte) override { messages.push_back(texte); }
  void Montre(bool) override {}
  std::vector<std::string> messages;
};

}  // namespace vash
