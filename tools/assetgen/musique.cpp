// 1.mp3: the game's one piece of music, a dark ambient loop of 2 min 40 s. Every voice repeats
// exactly with the loop (frequencies are whole numbers of cycles per loop, envelopes are
// periodic), and the echoes are rendered over two loops with the second kept, so the end runs
// into the start without a seam.
#include <cmath>
#include <string>

#include "dsp.h"
#include "generateurs.h"

#ifndef VASH_LAME
#define VASH_LAME "lame"
#endif

namespace vash::assetgen {

namespace {

constexpr float BOUCLE = 160.0f;

// The nearest frequency that completes a whole number of cycles in one loop.
float Juste(float f) {
  return std::nearbyint(f * BOUCLE) / BOUCLE;
}

// A smooth bump repeating with the loop, centred at `centre` seconds, `largeur` wide.
float Bosse(float t, float centre, float largeur) {
  float d = std::fmod(t - centre + 1.5f * BOUCLE, BOUCLE) - BOUCLE / 2;
  return std::exp(-d * d / (largeur * largeur));
}

Signal Compose() {
  const size_t n = static_cast<size_t>(2 * BOUCLE * FREQUENCE);
  Signal s(n, 0.0f);
  // Four chords of 40 s: A minor, F, D minor, E (a minor key's sombre turn).
  const float accords[4][3] = {{110, 130.81f, 164.81f},
                               {87.31f, 110, 130.81f},
                               {73.42f, 87.31f, 110},
                               {82.41f, 103.83f, 123.47f}};
  for (int a = 0; a < 4; ++a)
    for (int v = 0; v < 3; ++v)
      for (int d = -1; d <= 1; ++d) {
        const float f = Juste(accords[a][v] + d * 0.125f),
                    f2 = Juste(accords[a][v] * 2 + d * 0.1875f);
        const float centre = a * 40 + 20;
        for (size_t i = 0; i < n; ++i) {
          float t = Temps(i);
          float env = Bosse(t, centre, 17);
          if (env < 1e-4f) continue;
          float souffle = 0.7f + 0.3f * std::sin(2 * PI * t * (4 + v) / BOUCLE);
          s[i] += (std::sin(2 * PI * f * t) + 0.25f * std::sin(2 * PI * f2 * t + v)) * env *
                  souffle * 0.07f;
        }
      }
  // The ground: a low drone that swells four times a loop.
  const float sub = Juste(55), quinte = Juste(82.5f);
  for (size_t i = 0; i < n; ++i) {
    float t = Temps(i);
    float houle = 0.6f + 0.4f * std::sin(2 * PI * t * 4 / BOUCLE);
    s[i] += (std::sin(2 * PI * sub * t) * 0.22f + std::sin(2 * PI * quinte * t) * 0.05f) * houle;
  }
  // Wind in the shafts: noise repeating with the loop through a wandering band-pass.
  {
    const size_t boucle = static_cast<size_t>(BOUCLE * FREQUENCE);
    Alea a(6200);
    Signal bruit(boucle);
    for (float& v : bruit) v = a() * 2 - 1;
    Bande vent(400, 3);
    for (size_t i = 0; i < n; ++i) {
      float t = Temps(i);
      if (i % 64 == 0)
        vent.Regle(420 + 200 * std::sin(2 * PI * t * 5 / BOUCLE) +
                       100 * std::sin(2 * PI * t * 13 / BOUCLE),
                   3);
      float force = 0.5f + 0.5f * std::sin(2 * PI * t * 3 / BOUCLE + 1);
      s[i] += vent(bruit[i % boucle]) * 0.12f * force * force;
    }
  }
  // Far-off events: metal struck in the deep, a heartbeat.
  const float coups[] = {13, 37, 58, 71, 96, 117, 133, 151};
  for (int k = 0; k < 8; ++k)
    for (int r = 0; r < 2; ++r) {
      const float debut = coups[k] + r * BOUCLE, f = 60 + 23 * k;
      for (size_t i = static_cast<size_t>(debut * FREQUENCE); i < n && Temps(i) < debut + 9; ++i) {
        float t = Temps(i) - debut;
        float v = std::sin(2 * PI * f * t) + 0.6f * std::sin(2 * PI * f * 2.76f * t) +
                  0.3f * std::sin(2 * PI * f * 5.4f * t);
        s[i] += v * std::exp(-t / 2.5f) * std::min(t * 200, 1.0f) * 0.12f;
      }
    }
  for (int r = 0; r < 2; ++r)
    for (float b : {100.0f, 100.7f, 101.9f, 102.6f, 103.8f, 104.5f}) {
      const float debut = b + r * BOUCLE;
      for (size_t i = static_cast<size_t>(debut * FREQUENCE); i < n && Temps(i) < debut + 0.4f;
           ++i) {
        float t = Temps(i) - debut;
        s[i] += std::sin(2 * PI * 48 * t) * std::exp(-t / 0.08f) * std::min(t * 400, 1.0f) * 0.35f;
      }
    }
  Caverne(s, 2.5f, 0.5f, 0.7f);
  // Keep the second loop: its echoes carry the tail of the first.
  Signal boucle(s.begin() + static_cast<long>(BOUCLE * FREQUENCE), s.end());
  Normalise(boucle, 0.8f);
  return boucle;
}

void Musique(const Contexte& c) {
  const fs::path wav = c.travail / "musique.wav";
  EcritWav(Compose(), wav.string());
  Lance({VASH_LAME, "--quiet", "-m", "m", "-b", "80", "--noreplaygain", wav.string(),
         (c.jeu / "1.mp3").string()});
}

}  // namespace

void AjouteMusique(Taches& t, const Contexte& c) {
  t.Ajoute([&c] { Musique(c); });
}

}  // namespace vash::assetgen
