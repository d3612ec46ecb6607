// A bot that plays the game to its end through the control mode only: pointer moves, clicks,
// steps and the `state` answer. It plays as a player who has been through the game before: it
// knows the way the elevators join the zones, the order of the astral drugs, how the black
// priests fall and where the two keys lie (all fixed by the game's design), and learns the rest
// as it goes: the rooms of each zone, the creatures' weaknesses, the drugs' routes. It walks the
// cheapest known way, wears the mask that spares it most, heals and raises its ceilings with
// the drugs it finds, saves at the guides and loads a save after a death. Every command goes to
// a log so that a failure can be replayed.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "base/catalogue.h"
#include "bot/connexion.h"
#include "commun/ecran.h"
#include "world/vocabulaire.h"

namespace vash::bot {

using json = nlohmann::json;
using Position = std::pair<int, int>;

// What the player knows of a room. The layout stays true for the whole world; whether its
// creature still lives and its safe is still full goes back to the save's when a save is loaded.
struct Piece {
  int passages[4] = {0, 0, 0, 0};  // north, east, south, west
  int ascenseur = 0;
  int contenu = 0, espece = -1;
  bool vue = false;  // stood in while exploring: its passages are known
  bool creature = false, coffre = false, lue = false;
};
using Carte = std::map<int, std::map<Position, Piece>>;  // by zone, then room

// The player's attributes as the drugs number them, and the creatures' attacks by weakness.
constexpr const char* ATTRIBUTS_DROGUE[4] = {"confiance", "courage", "intellect", "moral"};
// The lines it clicks, in French: it reads them in the game's language (`T`).
constexpr const char* ATTAQUES[4] = {"Attaquer moral", "Attaquer intellect", "Attaquer courage",
                                     "Attaquer confiance"};

// The elevators join the zones in a fixed tree.
inline std::vector<std::pair<int, int>> Ascenseurs() {
  std::vector<std::pair<int, int>> p = {{1, 2},   {2, 3},   {3, 4},   {4, 5},   {6, 7},   {6, 13},
                                        {6, 19},  {6, 25},  {31, 32}, {31, 41}, {31, 50}, {59, 60},
                                        {59, 66}, {72, 73}, {72, 82}, {72, 91}};
  for (int a : {7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29,
                32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53,
                54, 55, 56, 57, 60, 61, 62, 63, 64, 66, 67, 68, 69, 70, 73, 74, 75, 76, 77, 78,
                79, 80, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98})
    p.push_back({a, a + 1});
  return p;
}

// The next zone on the elevator tree from `depuis` towards `vers`; 0 when there is no way.
inline int ZoneSuivante(int depuis, int vers) {
  static const auto paires = Ascenseurs();
  std::map<int, int> precedent{{depuis, depuis}};
  std::queue<int> file;
  file.push(depuis);
  while (!file.empty()) {
    const int z = file.front();
    file.pop();
    for (auto [a, b] : paires)
      for (auto [u, v] : {std::pair{a, b}, std::pair{b, a}})
        if (u == z && !precedent.count(v)) {
          precedent[v] = z;
          file.push(v);
        }
  }
  if (!precedent.count(vers)) return 0;
  int z = vers;
  while (precedent[z] != depuis) z = precedent[z];
  return z;
}

// The three species of a zone (low, middle, high; -1 for none), as its creatures show.
inline std::array<int, 3> EspecesZone(int zone) {
  struct Bande {
    int derniere, bas, milieu, haut;
  };
  static const Bande bandes[] = {{1, -1, -1, -1},  {3, -1, 0, 1},   {10, 0, 1, 2},  {15, 1, 2, 3},
                                 {25, 2, 3, 4},    {32, 3, 4, 5},   {38, 4, 5, 6},  {45, 5, 6, 7},
                                 {53, 6, 7, 8},    {59, 7, 8, 9},   {65, 8, 9, 10}, {72, 9, 10, 11},
                                 {86, 10, 11, 12}, {93, 11, 12, 0}, {99, 11, 12, 1}};
  for (const Bande& b : bandes)
    if (zone <= b.derniere) return {b.bas, b.milieu, b.haut};
  return {-1, -1, -1};
}

inline std::string SansBlancFinal(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

class Joueur {
 public:
  // `journal`: where every command goes (empty: nowhere).
  Joueur(std::unique_ptr<Connexion> jeu, uint64_t graine, const std::string& journal)
      : jeu_(std::move(jeu)) {
    if (!journal.empty()) log_.open(journal, std::ios::app);
    Note("=== seed " + std::to_string(graine));
    langue_ = LangueDuCode(Commande("state")["langue"].get<std::string>()).value_or(langue_);
  }

  // A point of the game to stop at, read from each settled state.
  using Arret = std::function<bool(const json&)>;

  // Plays until the closing sentence (or `arret`, when given, holds), or until the frame budget
  // or the wall-clock budget runs out; it can be called again to play on. True when the game
  // was finished or the point reached.
  bool Joue(long maxImages, double maxSecondes = 1e9, const Arret& arret = nullptr) {
    const auto debut = std::chrono::steady_clock::now();
    while (images_ < maxImages) {
      const double ecoule =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
      if (ecoule > maxSecondes || bloque_ > 30) return false;
      json e = Attend();
      if (arret && arret(e)) {
        Note("reached the point asked for, frame " + std::to_string(images_));
        return true;
      }
      if (e["modeJeu"] == 5) {
        Note("finished: the closing of zone 100, frame " + std::to_string(images_));
        return true;
      }
      if (e["modeJeu"] == 4)
        Face(e);
      else if (e["modeJeu"] == 3)
        Explore(e);
      else
        Pas(10, 0.1);
    }
    return false;
  }

  long images() const { return images_; }
  int morts() const { return morts_; }
  int zoneMax() const { return zoneMax_; }
  const std::vector<double>& tempsImages() const { return tempsImages_; }

 private:
  // --- commands, all logged ---
  // A text of the game in its language (the state's texts are UTF-8).
  std::string T(const char* francais) const { return TraduitUtf8(langue_, francais); }

  json Commande(const std::string& c) {
    if (log_) log_ << c << '\n';
    return jeu_->Commande(c);
  }
  void Note(const std::string& s) {
    if (log_) log_ << "# " << s << '\n' << std::flush;
  }
  json Etat() {
    json e = Commande("state");
    Surveille(e);
    return e;
  }
  void Pas(int n, double dt = 1.0 / 60) {
    const auto t0 = std::chrono::steady_clock::now();
    char c[64];
    std::snprintf(c, sizeof c, "step %d %g", n, dt);
    Commande(c);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    tempsImages_.push_back(s / n);
    images_ += n;
  }
  void Clic(const ecran::Cible& c) {
    Commande("mouse " + std::to_string(c.clicX) + " " + std::to_string(c.clicY));
    Pas(1);
    Commande("click");
    Pas(1);
  }

  // Watches for a death: the slow fade of kind 10 starts a new game at black.
  void Surveille(const json& e) {
    if (e["typeTransition"] == 10 && e["transitionAction"] != 0 && !mortVue_) {
      mortVue_ = true;
      ++morts_;
      Note("death in zone " + e["joueur"]["zoneCourante"].dump() + " carrying " +
           std::to_string(Drogues(e["joueur"]).size()) + " drugs");
    }
    // Zones 101 and 102 are passages of the quest, not depth.
    if (const int z = e["joueur"]["zoneCourante"]; z <= 100) zoneMax_ = std::max(zoneMax_, z);
  }

  // Steps until no transition runs and the character is not striking.
  json Attend() {
    json e = Etat();
    for (int i = 0; i < 4000; ++i) {
      const bool transition = e["luminosite"].get<double>() < 1.0 || e["transitionAction"] != 0 ||
                              e["transitionRetour"] != 0;
      const bool frappe = e["modeJeu"] == 4 && e["sousMode"] == 666;
      if (!transition && !frappe) break;
      // Long frames where nothing needs precision: frames are costly in software OpenGL.
      Pas(transition ? 2 : 4, 0.25);
      e = Etat();
    }
    if (mortVue_ && e["luminosite"].get<double>() >= 1.0 && e["transitionAction"] == 0) {
      mortVue_ = false;
      e = ApresMort(e);
    }
    return e;
  }

  // Scrolls the action panel to the line that starts with `debut`, then clicks it. A list of
  // more than four entries wraps, so scrolling on goes through all of it.
  bool ClicLigne(const std::string& debut) {
    Pas(1);
    json e = Etat();
    const size_t n = e["actions"].size();
    for (size_t essai = 0; essai <= n; ++essai) {
      const json& lignes = e["lignes"];
      for (int k = 0; k < 4; ++k) {
        if (lignes[size_t(k)].get<std::string>().rfind(debut, 0) != 0) continue;
        Clic(ecran::Ligne(k));
        return true;
      }
      // The lines are drawn before the widgets take the click: they show the scroll a frame
      // later.
      Clic(ecran::DEFILE_BAS);
      Pas(1);
      e = Etat();
    }
    Note("no line " + debut + " in " + e["actions"].dump());
    return false;
  }

  void RetourMenu() {
    Attend();
    for (int i = 0; i < 3 && Etat()["sousMode"] != 0; ++i) ClicLigne(T("Retour"));
  }

  // --- saves: the four slots in turn, so that a save made in a bad way can be given up ---
  struct Sauvegarde {
    int slot = 0, zone = 0, morts = 0;
    std::map<std::pair<int, Position>, std::pair<bool, bool>> pieces;  // creature, safe
    std::map<std::string, int> routes;
  };

  void Sauve(int zone) {
    const int slot = sauvegardes_.empty() ? 1 : sauvegardes_.back().slot % 4 + 1;
    if (!ClicLigne(T("Sauvegarder la partie")) || !ClicLigne(T("SLOT ") + std::to_string(slot)))
      return;
    Sauvegarde s;
    s.slot = slot;
    s.zone = zone;
    for (const auto& [z, salles] : carte_)
      for (const auto& [p, piece] : salles) s.pieces[{z, p}] = {piece.creature, piece.coffre};
    sauvegardes_.push_back(s);
    if (sauvegardes_.size() > 4) sauvegardes_.erase(sauvegardes_.begin());
    Note("saved in zone " + std::to_string(zone) + ", slot " + std::to_string(slot));
  }

  // After a death: the last save, or the one before when the last keeps leading to death (the
  // oldest is never given up); a new world when there is none.
  json ApresMort(json e) {
    while (sauvegardes_.size() > 1 && ++sauvegardes_.back().morts > 10) {
      Note("the save of zone " + std::to_string(sauvegardes_.back().zone) + " is given up");
      sauvegardes_.pop_back();
    }
    if (sauvegardes_.empty()) {
      Note("no save: a new world");
      Oublie();
      return e;
    }
    const Sauvegarde& s = sauvegardes_.back();
    if (e["modeJeu"] == 4) {
      ClicLigne(T("Terminer la conversation"));
      e = Attend();
    }
    ClicLigne(T("Charger une partie"));
    ClicLigne(T("SLOT ") + std::to_string(s.slot));
    Note("loaded slot " + std::to_string(s.slot) + " (zone " + std::to_string(s.zone) + ")");
    zoneChargee_ = s.zone;
    // The layout learnt since stays known; what lives and what is full is the save's again.
    for (auto& [z, salles] : carte_)
      for (auto& [p, piece] : salles) {
        const auto it = s.pieces.find({z, p});
        piece.creature = it != s.pieces.end() ? it->second.first : piece.contenu == 3;
        piece.coffre = it != s.pieces.end() ? it->second.second : piece.contenu == 2;
      }
    return Attend();
  }

  void Oublie() {
    carte_.clear();
    nomsDrogues_.clear();
    routesParNom_.clear();
    voieBonne_.clear();
    sauvegardes_.clear();
  }

  // --- face to face ---
  void Face(json e) {
    if (e["personnage"]["agressif"] != 0) {
      Combat(e);
      return;
    }
    if (e["sousMode"] != 0) {
      ClicLigne(T("Retour"));
      return;
    }
    const int zone = e["joueur"]["zoneCourante"];
    // A guide: save, unless the game is about to end or has just begun, the save was just loaded
    // here (a save that led to death is not made again) or the player is too weak to go on.
    if (zone != 100 && zone != 1 && zone <= 100 && zone != zoneChargee_ &&
        (sauvegardes_.empty() || Robuste(e))) {
      Sauve(zone);
      e = Attend();
      if (e["modeJeu"] != 4 || e["sousMode"] != 0) return;
    }
    ClicLigne(T("Terminer la conversation"));
  }

  bool Robuste(const json& e, int quarts = 3) const {
    const int danger = Danger(e["joueur"]["zoneCourante"], e["especes"]);
    for (const char* a : ATTRIBUTS_DROGUE)
      if (e["joueur"][a].get<int>() < quarts * danger / 4) return false;
    return true;
  }

  // Attacks by the species' weakness; a black priest by courage, confiance, then moral.
  void Combat(json e) {
    const int espece = e["salle"]["espece"];
    const int zone = e["joueur"]["zoneCourante"];
    static const int PRETRE[3] = {2, 3, 0};
    int etapePretre = 0;
    Piece& piece = carte_[zone][{e["joueur"]["salleX"], e["joueur"]["salleY"]}];
    piece.espece = espece;
    piece.creature = true;
    piece.contenu = 3;
    for (int tour = 0; tour < 60; ++tour) {
      if (e["modeJeu"] != 4 || e["personnage"]["agressif"] == 0) return;
      if (e["transitionAction"] != 0) return;
      if (e["sousMode"] != 1) {
        e = Attend();
        continue;
      }
      const int attaque = espece == 13 && zone != 5
                              ? PRETRE[etapePretre++ % 3]
                              : e["especes"][size_t(std::max(espece, 0))]["faiblesse"].get<int>();
      Note("attack " + std::string(ATTAQUES[attaque]) + " on species " + std::to_string(espece));
      ClicLigne(T(ATTAQUES[attaque]));
      e = Attend();
    }
  }

  // --- exploring ---
  void Explore(json e) {
    if (e["sousMode"] != 0) {
      ClicLigne(T("Retour"));
      return;
    }
    const int zone = e["joueur"]["zoneCourante"];
    const Position ici{e["joueur"]["salleX"], e["joueur"]["salleY"]};
    if (zone != zoneCourante_) {
      if (zoneCourante_ > 0 && zone != zoneChargee_) zoneChargee_ = -1;
      zoneCourante_ = zone;
      const auto& j = e["joueur"];
      std::string etat = "zone " + std::to_string(zone) + ", frame " + std::to_string(images_);
      for (const char* a : {"moral", "courage", "intellect", "confiance"})
        etat += std::string(", ") + a + " " + j[a].dump() + "/" + j[std::string(a) + "Max"].dump();
      Note(etat);
    }
    Piece& piece = Observe(zone, ici, e["salle"]);
    if (piece.contenu == 1 && !piece.lue) {
      piece.lue = true;
      if (ClicLigne(T("Lire l'inscription"))) Apprend(Etat()["messageCourant"]);
      return;
    }
    if (piece.coffre && FouilleSure(zone, ici)) {
      piece.coffre = false;
      if (ClicLigne(T("Fouiller le coffre"))) RetientTrouvaille(Etat());
      e = Attend();
      if (zone == 12 || zone == 18 || zone == 24 || zone == 30) PrendAstrale(e);
      return;
    }
    if (Soigne(e)) return;

    const int but = But(e);
    const int masque = MasqueDeLaZone(zone);
    // A zone that hides a mask is walked whole until it is found: the mask halves the fights of
    // the zones ahead.
    bool parcourt = masque >= 0 && !PossedeMasque(e["joueur"], masque) && Inconnues(zone) > 0;
    // Too weak to live long: what is learnt of the zone makes the next try from the save cheap.
    if (!sauvegardes_.empty() && !Robuste(e, 1) && Inconnues(zone) > 0) parcourt = true;
    if (but > 0 && piece.ascenseur == but && !parcourt) {
      // The elevator lands in the room at the same place of the next zone: its creature, when
      // one is known there, is met with its mask on.
      const auto arrivee = carte_[but].find(ici);
      if (arrivee != carte_[but].end() && arrivee->second.creature &&
          PorteMasque(e, arrivee->second.espece, but))
        return;
      Note("elevator to " + std::to_string(but));
      ClicLigne(T("Prendre ascensseur"));
      return;
    }
    const int vers = Chemin(zone, ici, parcourt ? 0 : but);
    if (vers < 0) {
      std::string d = "nothing left to explore in zone " + std::to_string(zone) + ", looking for " +
                      std::to_string(but) + ":";
      for (const auto& [p, q] : carte_[zone])
        d += " (" + std::to_string(p.first) + "," + std::to_string(p.second) + ") elevator " +
             std::to_string(q.ascenseur) + " creature " + std::to_string(q.creature) +
             " passages " + std::to_string(q.passages[0]) + std::to_string(q.passages[1]) +
             std::to_string(q.passages[2]) + std::to_string(q.passages[3]) + ";";
      Note(d);
      bloque_++;
      Pas(10, 0.1);
      return;
    }
    // Into a room whose creature is known, with its species' mask.
    const Position suivante = ecran::Voisine(ici, vers);
    const auto it = carte_[zone].find(suivante);
    const int attendue = it != carte_[zone].end() && it->second.creature ? it->second.espece : -1;
    if (PorteMasque(e, attendue, zone)) return;
    Clic(ecran::FLECHES[vers].cible);
  }

  // Rooms of the zone not seen yet that the known passages reach.
  int Inconnues(int zone) {
    std::set<Position> vues, atteintes;
    for (const auto& [p, piece] : carte_[zone]) {
      if (!piece.vue) continue;
      vues.insert(p);
      for (int d = 0; d < 4; ++d)
        if (piece.passages[d]) atteintes.insert(ecran::Voisine(p, d));
    }
    int n = 0;
    for (const Position& p : atteintes) n += vues.count(p) ? 0 : 1;
    return n;
  }

  Piece& Observe(int zone, Position ici, const json& s) {
    Piece& piece = carte_[zone][ici];
    piece.vue = true;
    for (int d = 0; d < 4; ++d) piece.passages[d] = s[ecran::FLECHES[d].passage];
    piece.ascenseur = s["ascenseur"];
    const int contenu = s["contenu"];
    if (contenu != 0 || piece.contenu == 0) piece.contenu = contenu;
    piece.creature = contenu == 3;
    piece.coffre = contenu == 2 && s["coffre"]["genre"] >= 0;
    return piece;
  }

  // A safe's message names what was found; a drug's number is the new inventory entry's.
  void RetientTrouvaille(const json& e) {
    const std::string m = e["messageCourant"];
    Note(m);
    const std::string modele = T("Vous trouvez :%s");
    const std::string debut = modele.substr(0, modele.find("%s"));
    const int n = e["joueur"]["nbObjets"];
    if (m.rfind(debut, 0) != 0 || n < 1) return;
    const auto& o = e["joueur"]["inventaire"][size_t(n - 1)];
    if (o["genre"] != 0) return;
    const int numero = o["numero"];
    const std::string nom = m.substr(debut.size());
    nomsDrogues_[numero] = nom;
    if (const auto it = routesParNom_.find(Majuscules(nom)); it != routesParNom_.end())
      voieBonne_[numero] = it->second;
  }

  // In the key zones only the rooms the riddles point at are opened; every other safe is fine.
  bool FouilleSure(int zone, Position s) const {
    if (zone == 65) return s == Position{1, 3};
    if (zone == 71) return s == Position{3, 2};
    return true;
  }

  // The zone to ride to next, from where the quest stands; 0 when the goal is in this zone.
  int But(const json& e) {
    const auto& j = e["joueur"];
    const int zone = j["zoneCourante"];
    int cible;
    if (zone <= 5)
      cible = 5;  // the priest of zone 5 carries the player off
    else if (zone <= 30) {
      const int etape = j["etapeAstrale"];
      cible = 12 + 6 * std::min(etape, 3);
    } else if (zone <= 58) {
      const int vus = j["compteurFinDialogue"];
      cible = vus == 0 ? 40 : vus == 1 ? 49 : 58;
    } else if (zone <= 71) {
      cible = j["clef1"] == 0 ? 65 : 71;
    } else {
      const int p = j["pretresVaincus"];
      cible = p == 0 ? 81 : p == 1 ? 90 : 99;
    }
    if (cible == zone) return 0;
    return ZoneSuivante(zone, cible);
  }

  // The mask whose safe lies in this zone, or -1.
  static int MasqueDeLaZone(int zone) {
    static const std::map<int, int> masques = {{1, 0},   {2, 1},   {4, 2},  {10, 3}, {16, 4},
                                               {26, 5},  {33, 6},  {39, 7}, {46, 8}, {53, 9},
                                               {59, 10}, {66, 11}, {73, 12}};
    const auto it = masques.find(zone);
    return it == masques.end() ? -1 : it->second;
  }

  bool PossedeMasque(const json& j, int espece) const {
    const int n = j["nbObjets"];
    for (int k = 0; k < n; ++k)
      if (j["inventaire"][size_t(k)]["genre"] == 1 &&
          j["inventaire"][size_t(k)]["numero"] == espece)
        return true;
    return false;
  }

  // The room to look for in this zone: the elevator on the way, the key's safe, the black
  // priest when the goal is in this zone, or nothing known (then the cheapest room not seen yet).
  std::optional<Position> Objectif(int zone, int but) {
    if (zone == 65 && !carte_[zone].count({1, 3})) return Position{1, 3};
    if (zone == 71 && !carte_[zone].count({3, 2})) return Position{3, 2};
    for (const auto& [p, piece] : carte_[zone]) {
      if (but > 0 && piece.ascenseur == but) return p;
      // A black priest met before (and lived through a load) waits in his room.
      if (but == 0 && piece.creature && piece.espece == 13) return p;
    }
    return std::nullopt;
  }

  // The cheapest way over the known passages, a live creature counting for many rooms and an
  // unseen room for a few: to a full safe that no known creature guards, else to the goal when it
  // is known, else to the best room not seen yet. Returns the first direction, or -1.
  int Chemin(int zone, Position depart, int but) {
    auto& salles = carte_[zone];
    const std::optional<Position> objectif = Objectif(zone, but);
    std::map<Position, int> cout{{depart, 0}}, premier{{depart, -1}};
    using Noeud = std::pair<int, Position>;
    std::priority_queue<Noeud, std::vector<Noeud>, std::greater<>> file;
    file.push({0, depart});
    std::optional<Position> inconnue, coffre;
    int coutInconnue = 1 << 30, coutCoffre = 1 << 30;
    while (!file.empty()) {
      const auto [c, s] = file.top();
      file.pop();
      if (c != cout[s]) continue;
      const auto it = salles.find(s);
      const Piece* q = it == salles.end() || !it->second.vue ? nullptr : &it->second;
      if (s != depart) {
        if (!q && c < coutInconnue) inconnue = s, coutInconnue = c;
        if (q && q->coffre && FouilleSure(zone, s) && c < coutCoffre) coffre = s, coutCoffre = c;
      }
      if (!q) continue;  // not seen: its passages are unknown
      for (int d = 0; d < 4; ++d) {
        if (q->passages[d] == 0) continue;
        const Position t = ecran::Voisine(s, d);
        if (t.first < 1 || t.first > 4 || t.second < 1 || t.second > 4) continue;
        const auto jt = salles.find(t);
        const int pas = jt == salles.end() ? 6 : jt->second.creature ? 40 : jt->second.vue ? 1 : 6;
        if (cout.count(t) && cout[t] <= c + pas) continue;
        cout[t] = c + pas;
        premier[t] = s == depart ? d : premier[s];
        file.push({c + pas, t});
      }
    }
    // A full safe that no known creature guards is always worth the walk: its drug heals more
    // than the rooms cost.
    if (coffre && coutCoffre < 40) return premier[*coffre];
    if (objectif && cout.count(*objectif)) return premier[*objectif];
    if (inconnue) return premier[*inconnue];
    if (coffre) return premier[*coffre];
    return -1;
  }

  // --- what the inscriptions teach: a drug's route ---
  void Apprend(const json& message) {
    const std::string m = message.get<std::string>();
    Note("read: " + m);
    // The routes of a drug follow each other: good, bad, neutral, ceiling. A clue names the
    // neutral route or the ceiling's, in the words of the game's language.
    const Vocabulaire& v = VocabulaireDe(langue_);
    std::vector<std::pair<std::string, int>> phrases;
    for (int voie = 0; voie < 4; ++voie) {
      phrases.emplace_back(SansBlancFinal(v.sansEffet[size_t(voie)]), (voie + 2) % 4);
      phrases.emplace_back(SansBlancFinal(v.augmente[size_t(voie)]), (voie + 1) % 4);
    }
    const std::string debut = v.debutIndice;
    for (const auto& [phrase, bonne] : phrases) {
      const size_t p = m.find(phrase);
      if (p == std::string::npos || !m.starts_with(debut)) continue;
      const std::string nom = m.substr(debut.size(), p - debut.size());
      routesParNom_[nom] = bonne;
      for (const auto& [numero, n] : nomsDrogues_)
        if (Majuscules(n) == nom) voieBonne_[numero] = bonne;
    }
  }

  // --- drugs ---
  struct Drogue {
    int numero, sorte, dose;
  };
  std::vector<Drogue> Drogues(const json& j) const {
    std::vector<Drogue> d;
    const auto& inv = j["inventaire"];
    const int n = j["nbObjets"];
    for (int k = 0; k < n; ++k) {
      const int numero = inv[size_t(k)]["numero"];
      if (inv[size_t(k)]["genre"] != 0 || numero > 55 || !nomsDrogues_.count(numero)) continue;
      d.push_back({numero, numero % 4, 10 * (numero / 4 + 1)});
    }
    return d;
  }

  // The strongest blow the zone's creatures can deal, and a whole fight's worth of them.
  static int Danger(int zone, const json& especes) {
    int niveau = 0;
    for (int s : EspecesZone(zone))
      if (s >= 0) niveau = std::max(niveau, especes[size_t(s)]["niveau"].get<int>());
    if (zone >= 72) niveau = std::max(niveau, 32);  // the black priests
    return 4 * niveau + 1;
  }

  // What an attribute is worth to the player: its points below the zone's danger (a whole fight
  // of its strongest creature) count twice, those up to three times the danger once, the rest a
  // quarter; the room under its ceiling, for later heals, 0.7 a point up to twice the danger and
  // a tenth beyond.
  static double Valeur(int v, int c, int danger) {
    auto tranche = [](int x, int bas, int haut) { return std::max(0, std::min(x, haut) - bas); };
    return 2.0 * tranche(v, 0, danger) + tranche(v, danger, 3 * danger) +
           0.25 * std::max(0, v - 3 * danger) + 0.7 * tranche(c - v, 0, 2 * danger) +
           0.1 * std::max(0, c - v - 2 * danger);
  }

  // Takes the dose that is worth most now, by its good route (the attribute up by the dose, its
  // ceiling down by half), its bad one (up by half as much again, the ceiling down by the whole
  // dose) or its ceiling's (the next attribute's ceiling up by the dose); a dose kept is worth
  // 0.4 of its amount, so that a drug waits for a better use. One dose per call.
  bool Soigne(const json& e) {
    const auto& j = e["joueur"];
    const int danger = Danger(j["zoneCourante"], e["especes"]);
    std::array<int, 4> v{}, c{};
    for (int a = 0; a < 4; ++a) {
      v[size_t(a)] = j[ATTRIBUTS_DROGUE[a]].get<int>();
      c[size_t(a)] = j[std::string(ATTRIBUTS_DROGUE[a]) + "Max"].get<int>();
    }
    const std::vector<Drogue> drogues = Drogues(j);
    for (const Drogue& d : drogues)
      if (!voieBonne_.count(d.numero)) return Essaie(d, j);
    const Drogue* choisie = nullptr;
    int role = 0;
    double meilleur = 0;
    for (const Drogue& d : drogues) {
      const size_t a = size_t(d.sorte), b = (a + 1) % 4;
      const double avant = Valeur(v[a], c[a], danger), avantB = Valeur(v[b], c[b], danger);
      const int bon = int(std::nearbyint(c[a] - d.dose / 2.0)), mauvais = c[a] - d.dose;
      const double gains[4] = {
          Valeur(std::min(v[a] + d.dose, bon), bon, danger) - avant,
          Valeur(std::min(int(std::nearbyint(v[a] + 1.5 * d.dose)), mauvais), mauvais, danger) -
              avant,
          0, Valeur(v[b], c[b] + d.dose, danger) - avantB};
      for (int r : {0, 1, 3})
        if (gains[r] - 0.4 * d.dose > meilleur)
          meilleur = gains[r] - 0.4 * d.dose, choisie = &d, role = r;
    }
    return choisie && Prend(*choisie, role);
  }

  // Takes a drug by the route `role` turns after its good one (0 good, 3 the ceiling's).
  bool Prend(const Drogue& d, int role) {
    const int voie = (voieBonne_[d.numero] + role) % 4;
    static const char* ROLES[4] = {" to heal", " to heal more", "", " for a ceiling"};
    Note("drug " + std::to_string(d.numero) + ROLES[role] + " by route " + std::to_string(voie));
    const json avant = Etat()["joueur"];
    PrendDrogue(d.numero, voie);
    const json apres = Etat()["joueur"];
    auto delta = [&](int a) {
      const std::string m = std::string(ATTRIBUTS_DROGUE[a]) + "Max";
      return apres[m].get<int>() - avant[m].get<int>();
    };
    const bool attendu = role == 3 ? delta((d.sorte + 1) % 4) == d.dose
                                   : delta(d.sorte) == (role == 0 ? -d.dose / 2 : -d.dose);
    if (!attendu)
      Note("unexpected: ceilings " + std::to_string(delta(d.sorte)) + " / " +
           std::to_string(delta((d.sorte + 1) % 4)));
    return true;
  }

  // A drug whose routes are not known yet, taken by the oral route: what it does tells them.
  bool Essaie(const Drogue& d, const json& avant) {
    Note("drug " + std::to_string(d.numero) + " tried by route 0");
    PrendDrogue(d.numero, 0);
    const json apres = Etat()["joueur"];
    auto delta = [&](int a) {
      const std::string m = std::string(ATTRIBUTS_DROGUE[a]) + "Max";
      return apres[m].get<int>() - avant[m].get<int>();
    };
    const int propre = delta(d.sorte), autre = delta((d.sorte + 1) % 4);
    int bonne = 2;             // nothing changed: route 0 is the neutral one
    if (autre > 0) bonne = 1;  // route 0 raised a ceiling
    if (propre < 0) bonne = -propre * 2 > d.dose + 1 ? 3 : 0;  // bad or good
    voieBonne_[d.numero] = bonne;
    Note("learnt: good route " + std::to_string(bonne));
    return true;
  }

  void PrendDrogue(int numero, int voie) {
    static const char* VOIES[4] = {"Voie orale", "Voie anale", "Voie nasale", "Voie sanguine"};
    const std::string nom = nomsDrogues_.count(numero) ? nomsDrogues_[numero] : "";
    if (nom.empty() || !ClicLigne(T("Equipement")) || !ClicLigne(T("Drogues"))) {
      RetourMenu();
      return;
    }
    bool trouve = false;
    const json actions = Etat()["actions"];
    for (const auto& a : actions) {
      const std::string t = a["texte"];
      const size_t p = t.find(") ");
      if (p != std::string::npos && t.substr(p + 2) == nom) {
        trouve = ClicLigne(t);
        break;
      }
    }
    if (trouve)
      ClicLigne(T(VOIES[voie]));
    else
      Note("not in the drug list: " + nom + " in " + actions.dump());
    RetourMenu();
  }

  // The astral drug just found, taken at once: they lie in the order they must be taken, by
  // the blood for the first two and the nose for the last two.
  void PrendAstrale(const json& e) {
    const int n = e["joueur"]["nbObjets"];
    if (n < 1) return;
    const auto& o = e["joueur"]["inventaire"][size_t(n - 1)];
    const int numero = o["numero"];
    if (o["genre"] != 0 || numero < 60 || numero > 63) return;
    Note("astral " + std::to_string(numero));
    PrendDrogue(numero, numero < 62 ? 3 : 2);
  }

  // Wears the mask of the creature ahead when it is known, else the one that spares the most
  // blows in this zone: a species' share of the zone's creatures times its strength.
  bool PorteMasque(const json& e, int attendue, int zone) {
    const auto especes = EspecesZone(zone);
    const auto& inv = e["joueur"]["inventaire"];
    const int n = e["joueur"]["nbObjets"];
    int meilleure = -1, porte = -1;
    double gain = 0;
    for (int k = 0; k < n; ++k) {
      if (inv[size_t(k)]["genre"] != 1) continue;
      const int s = inv[size_t(k)]["numero"];
      if (inv[size_t(k)]["porte"] != 0) porte = s;
      for (int r = 0; r < 3; ++r) {
        if (especes[size_t(r)] != s) continue;
        double g = (r == 2 ? 4 : 10) * e["especes"][size_t(s)]["niveau"].get<double>();
        if (s == attendue) g = 1e9;
        if (g > gain) gain = g, meilleure = s;
      }
    }
    if (meilleure < 0 || meilleure == porte || masquesRates_.count({zone, meilleure})) return false;
    const std::string masque = e["especes"][size_t(meilleure)]["masque"];
    if (masque.empty()) return false;
    Note("mask " + masque);
    if (ClicLigne(T("Equipement")) && ClicLigne(T("Masques"))) ClicLigne(masque);
    RetourMenu();
    const json j = Etat()["joueur"];
    for (int k = 0; k < int(j["nbObjets"]); ++k)
      if (j["inventaire"][size_t(k)]["porte"] != 0 &&
          j["inventaire"][size_t(k)]["numero"] == meilleure)
        return true;
    masquesRates_.insert({zone, meilleure});  // never again in this zone: no endless tries
    return true;
  }

  std::unique_ptr<Connexion> jeu_;
  std::ofstream log_;
  Langue langue_ = Langue::Francais;  // the game's, as its state tells
  long images_ = 0;
  int morts_ = 0, zoneMax_ = 0, zoneCourante_ = -1, zoneChargee_ = -1, bloque_ = 0;
  bool mortVue_ = false;
  Carte carte_;
  std::vector<Sauvegarde> sauvegardes_;
  // The drug menu's names, learnt from the safes' messages ("Vous trouvez :" + name).
  std::map<int, std::string> nomsDrogues_;
  std::map<std::string, int> routesParNom_;     // good routes read before the drug was found
  std::map<int, int> voieBonne_;                // good routes by drug number
  std::set<std::pair<int, int>> masquesRates_;  // masks that could not be put on, by zone
  std::vector<double> tempsImages_;
};

}  // namespace vash::bot
