// snd/sNNN.wav: the sound effects, synthesised (22050 Hz, 16-bit mono). Each family has its own
// character: a tick for the pointer on a widget, a clunk for a click, growls and cries for the
// creatures, psychic sweeps for the player's attacks, bells for the inscriptions and safes.
#include <cmath>
#include <string>

#include "dsp.h"
#include "generateurs.h"

namespace vash::assetgen {

namespace {

float Env(float t, float attaque, float duree) {
  if (t < attaque) return t / attaque;
  return std::exp(-(t - attaque) / duree);
}

// 8: the pointer enters a widget: a faint glassy tick.
Signal Survol() {
  Signal s = Silence(0.12f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    s[i] = (std::sin(2 * PI * 2400 * t) * 0.6f + std::sin(2 * PI * 3610 * t) * 0.3f) *
           Env(t, 0.002f, 0.018f);
  }
  return s;
}

// 10: a click: a muffled metal clunk.
Signal Clic() {
  Signal s = Silence(0.25f);
  Alea a(10);
  Bande corps(520, 6);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    s[i] = corps((a() * 2 - 1) * Env(t, 0.001f, 0.01f)) * 3 +
           std::sin(2 * PI * 140 * t) * Env(t, 0.002f, 0.04f) * 0.6f;
  }
  return s;
}

// 11: the creature's blow lands: a whoosh and a heavy impact.
Signal Coup() {
  Signal s = Silence(0.8f);
  Alea a(11);
  Bande souffle(600, 1.5f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    souffle.Regle(400 + 1800 * std::min(t / 0.2f, 1.0f), 1.2f);
    float w = souffle(a() * 2 - 1) * (t < 0.2f ? t / 0.2f : 0) * 0.8f;
    float impact = t >= 0.2f ? (std::sin(2 * PI * 55 * (t - 0.2f) * (1 - (t - 0.2f))) * 1.2f +
                                (a() * 2 - 1) * 0.5f) *
                                   Env(t - 0.2f, 0.002f, 0.12f)
                             : 0;
    s[i] = w + impact;
  }
  return s;
}

// 20..23: the four wind-ups of a blow: a rising growl over rushing air.
Signal Elan(int k) {
  const float duree = 1.0f + 0.15f * k;
  Signal s = Silence(duree);
  Alea a(20 + k);
  Bande air(300, 2);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i), u = t / duree;
    air.Regle(200 + 2500 * u * u, 2);
    float f = (55 + 18 * k) * (1 + 0.8f * u) * (1 + 0.03f * std::sin(2 * PI * 9 * t));
    phase += 2 * PI * f / FREQUENCE;
    float grogne = std::tanh(3 * (std::sin(phase) + 0.5f * std::sin(2 * phase + 1))) * 0.35f;
    s[i] = (air(a() * 2 - 1) * 1.2f + grogne) * u * Env(duree - t, 0.05f, 10);
  }
  return s;
}

// A creature's voice: a buzzing source through two formants, pitch following `hauteur`.
template <typename F>
Signal Cri(float duree, uint64_t graine, float grave, float f1, float f2, F hauteur) {
  Signal s = Silence(duree);
  Alea a(graine);
  Bande form1(f1, 5), form2(f2, 7);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i), u = t / duree;
    float f = grave * hauteur(u) * (1 + 0.04f * std::sin(2 * PI * 7 * t) + 0.02f * (a() - 0.5f));
    phase += 2 * PI * f / FREQUENCE;
    float source = 2 * (phase / (2 * PI) - std::floor(phase / (2 * PI))) - 1 + (a() - 0.5f) * 0.6f;
    s[i] = (form1(source) + form2(source) * 0.7f) * Env(t, 0.04f, duree * 0.35f) * 3;
  }
  return s;
}

// 40..46: seven cries of a creature that attacks.
Signal Agression(int k) {
  const float grave[] = {90, 140, 70, 200, 110, 160, 60};
  const float f1[] = {500, 700, 400, 900, 600, 800, 350};
  const float f2[] = {1200, 1600, 900, 2200, 1400, 1900, 800};
  Signal s = Cri(1.1f + 0.1f * (k % 3), 40 + k, grave[k], f1[k], f2[k],
                 [k](float u) { return k % 2 ? 1 + 0.8f * std::sin(PI * u) : 1.5f - 0.7f * u; });
  Caverne(s, 1.0f, 0.35f);
  return s;
}

// 30..33: a creature beaten: a falling moan dissolving into hiss.
Signal Vaincu(int k) {
  Signal s =
      Cri(1.6f, 30 + k, 150 + 30 * k, 600, 1300 + 200 * k, [](float u) { return 1.4f - 1.0f * u; });
  Alea a(35 + k);
  Bande grain(3000, 1);
  for (size_t i = 0; i < s.size(); ++i) {
    float u = Temps(i) / 1.6f;
    s[i] += grain(a() * 2 - 1) * 0.5f * u * (1 - u);
  }
  Caverne(s, 1.2f, 0.4f);
  return s;
}

// 50: death: a long falling drone, a last heartbeat, then the dark.
Signal Mort() {
  Signal s = Silence(3.5f);
  float phase = 0, phase2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i), u = t / 3.5f;
    float f = 110 * std::pow(0.25f, u);
    phase += 2 * PI * f / FREQUENCE;
    phase2 += 2 * PI * f * 1.5f / FREQUENCE;
    float battement = 0;
    for (float b : {0.2f, 0.45f, 1.3f})
      if (t > b) battement += std::sin(2 * PI * 50 * (t - b)) * Env(t - b, 0.005f, 0.08f);
    s[i] = (std::sin(phase) + 0.5f * std::sin(phase2)) * 0.5f * (1 - u) + battement * 0.8f;
  }
  Caverne(s, 1.5f, 0.4f);
  return s;
}

// 51: the elevator: a lock's clank, then a motor's hum that rises and fades.
Signal Ascenseur() {
  Signal s = Silence(3.0f);
  Alea a(51);
  Bande metal(900, 12), moteur(120, 3);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    float clac = 0;
    for (float b : {0.0f, 0.12f, 2.5f})
      if (t > b) clac += (a() * 2 - 1) * Env(t - b, 0.001f, 0.03f);
    float f = 60 + 25 * std::min(t, 2.0f);
    float hum = std::sin(2 * PI * f * t) * 0.3f + moteur(a() * 2 - 1) * 0.6f;
    s[i] = metal(clac) * 4 + hum * std::min(t * 2, 1.0f) * Env(3.0f - t, 0.4f, 10);
  }
  Caverne(s, 1.3f, 0.3f);
  return s;
}

// 60..64: the player's attacks: psychic sweeps of different shapes.
Signal Attaque(int k) {
  const float duree = 0.6f + 0.05f * k;
  Signal s = Silence(duree);
  float phase = 0, lfo = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i), u = t / duree;
    float f = k % 2 ? 300 + 1500 * u : 1800 - 1400 * u;
    lfo += 2 * PI * (12 + 6 * k) / FREQUENCE;
    phase += 2 * PI * f * (1 + 0.1f * std::sin(lfo)) / FREQUENCE;
    s[i] = (std::sin(phase) + 0.3f * std::sin(phase * (2 + k * 0.5f))) *
           Env(t, 0.01f, duree * 0.4f) * 0.5f;
  }
  Caverne(s, 0.8f, 0.3f);
  return s;
}

// A bell of inharmonic partials.
Signal Cloche(float duree, float f, float eclat, float pause, int notes, float intervalle) {
  Signal s = Silence(duree);
  const float partiels[] = {1, 2.76f, 5.4f, 8.93f};
  for (int n = 0; n < notes; ++n) {
    float depart = n * pause, fn = f * std::pow(intervalle, static_cast<float>(n));
    for (size_t i = static_cast<size_t>(depart * FREQUENCE); i < s.size(); ++i) {
      float t = Temps(i) - depart;
      for (int p = 0; p < 4; ++p)
        s[i] += std::sin(2 * PI * fn * partiels[p] * t) * Env(t, 0.003f, 0.6f / (1 + p * eclat)) /
                (1 + p);
    }
  }
  return s;
}

// 70..73: an inscription read: stone grinding, then a low bell.
Signal Inscription(int k) {
  Signal s = Cloche(1.4f, 220 + 40 * k, 1.5f, 0, 1, 1);
  Alea a(70 + k);
  Bande pierre(350 + 100 * k, 2);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    s[i] = s[i] * 0.5f + pierre(a() * 2 - 1) * Env(t, 0.05f, 0.15f) * 0.8f;
  }
  Caverne(s, 1.2f, 0.4f);
  return s;
}

// 80..84: something found: a short rising arpeggio, minor and metallic.
Signal Trouve(int k) {
  const float inter[] = {1.189f, 1.26f, 1.335f, 1.122f, 1.498f};
  Signal s = Cloche(1.6f, 330 + 30 * k, 0.8f, 0.09f, 3, inter[k]);
  Caverne(s, 1.0f, 0.35f);
  return s;
}

// 90..92: the safe is empty: a hollow knock and a creak.
Signal Vide(int k) {
  Signal s = Silence(0.9f);
  Alea a(90 + k);
  Bande creux(180 + 40 * k, 8), grince(1200 + 300 * k, 30);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    float coup = creux((a() * 2 - 1) * Env(t, 0.001f, 0.02f)) * 6;
    float g = t > 0.2f ? grince((a() * 2 - 1) * (0.5f + 0.5f * std::sin(2 * PI * 23 * t))) *
                             Env(t - 0.2f, 0.1f, 0.2f) * 3
                       : 0;
    s[i] = coup + g;
  }
  Caverne(s, 1.0f, 0.4f);
  return s;
}

// 100..103: a drug taken: a sharp intake, then the world warbles.
Signal Drogue(int k) {
  Signal s = Silence(1.4f);
  Alea a(100 + k);
  Bande souffle(2500, 2);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = Temps(i);
    float prise = souffle(a() * 2 - 1) * (t < 0.3f ? std::sin(PI * t / 0.3f) : 0);
    float f = (200 + 50 * k) * (1 + 0.3f * std::sin(2 * PI * (3 + k) * t) * std::min(t, 1.0f));
    phase += 2 * PI * f / FREQUENCE;
    s[i] = prise * 0.8f + std::sin(phase) * 0.4f * (t > 0.25f ? Env(t - 0.25f, 0.2f, 0.5f) : 0);
  }
  Caverne(s, 1.1f, 0.4f);
  return s;
}

void Ecrit(const Contexte& c, int numero, Signal s, float crete) {
  Normalise(s, crete);
  Fondu(s, 0.001f, 0.02f);
  char nom[16];
  std::snprintf(nom, sizeof nom, "s%03d.wav", numero);
  EcritWav(s, (c.jeu / "snd" / nom).string());
}

}  // namespace

void AjouteSons(Taches& t, const Contexte& c) {
  t.Ajoute([&c] {
    Ecrit(c, 8, Survol(), 0.3f);
    Ecrit(c, 10, Clic(), 0.5f);
    Ecrit(c, 11, Coup(), 0.9f);
    for (int k = 0; k < 4; ++k) Ecrit(c, 20 + k, Elan(k), 0.8f);
    for (int k = 0; k < 4; ++k) Ecrit(c, 30 + k, Vaincu(k), 0.8f);
    for (int k = 0; k < 7; ++k) Ecrit(c, 40 + k, Agression(k), 0.85f);
    Ecrit(c, 50, Mort(), 0.9f);
    Ecrit(c, 51, Ascenseur(), 0.7f);
    for (int k = 0; k < 5; ++k) Ecrit(c, 60 + k, Attaque(k), 0.7f);
    for (int k = 0; k < 4; ++k) Ecrit(c, 70 + k, Inscription(k), 0.6f);
    for (int k = 0; k < 5; ++k) Ecrit(c, 80 + k, Trouve(k), 0.6f);
    for (int k = 0; k < 3; ++k) Ecrit(c, 90 + k, Vide(k), 0.6f);
    for (int k = 0; k < 4; ++k) Ecrit(c, 100 + k, Drogue(k), 0.6f);
  });
}

}  // namespace vash::assetgen
