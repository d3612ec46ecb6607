/*
 * Answers each request for a piece of game text with an empty string. The functions share no state
 * and do not call one another, so they can be called in whatever order suits the caller. Where a
 * generator is taken, its parameter is unnamed and no number is drawn, so the caller's random
 * sequence is left as it was.
 */
#include "characters/texte_jeu.h"

#include "shell/jeu.h"

namespace vash {

// Filled in by its own change; empty until then so that the frame loop runs.
std::string NomEspece(Aleatoire&) {
  // Braces build a valid string of length zero, which can be measured or joined.
  return {};
}
std::string NomZone(Aleatoire&) {
  return {};
}
std::string NomMasque(Aleatoire&) {
  return {};
}
std::string NomDrogue(Aleatoire&) {
  return {};
}
std::string IndiceIntelligent(Aleatoire&) {
  return {};
}
std::string IndiceHeureux(Aleatoire&) {
  return {};
}
std::string IndiceCourageux(Aleatoire&) {
  return {};
}
std::string IndiceConfiant(Aleatoire&) {
  return {};
}
std::string IndiceFragile(Aleatoire&) {
  return {};
}
std::string IndiceStupide(Aleatoire&) {
  return {};
}
std::string IndiceLache(Aleatoire&) {
  return {};
}
std::string IndiceTriste(Aleatoire&) {
  return {};
}
std::string IndiceCrainte(Aleatoire&) {
  return {};
}
std::string IndiceSuppositoireAugmente() {
  return {};
}
std::string IndiceAvaleAugmente() {
  return {};
}
std::string IndicePicureAugmente() {
  return {};
}
std::string IndiceRenifletteAugmente() {
  return {};
}
std::string IndiceSuppositoireSansEffet() {
  return {};
}
std::string IndiceOraleSansEffet() {
  return {};
}
std::string IndicePicureSansEffet() {
  return {};
}
std::string IndiceRenifletteSansEffet() {
  return {};
}
std::string Prophetie(Aleatoire&) {
  return {};
}

}  // namespace vash
