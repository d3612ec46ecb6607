// A bot that plays the real game to its end through the control mode only: pointer moves,
// clicks, steps and the `state` answer. It plays as a player would: it walks each zone depth
// first, reads the inscriptions and remembers what they teach (the drugs' routes, the astral
// order, how the black priests fall), searches the safes, wears the mask of the species it
// fights, fights by the species' weakness, takes drugs to heal, saves at the guides and loads
// its save after a death. Every command goes to a log so that a failure can be replayed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "e2e/binaire.h"

namespace vash::bot {

using json = nlohmann::json;

// What the player learns about the world as he goes.
struct Piece {
  bool vue = false;
  int passages[4] = {0, 0, 0, 0};  // north, east, south, west
  int ascenseur = 0;
  int contenu = 0;
  bool lue = false, fouillee = false;
};
using Carte = std::map<int, std::map<std::pair<int, int>, Piece>>;  // by zone, then room

// The arrows' hot areas and the steps they make.
struct Direction {
  int x, y, dx, dy;
  const char* passage;
};
constexpr Direction DIRECTIONS[4] = {{641, 673, 0, -1, "passageNord"},
                                     {686, 703, 1, 0, "passageEst"},
                                     {639, 729, 0, 1, "passageSud"},
                                     {591, 699, -1, 0, "passageOuest"}};

// The elevators join the zones in a fixed tree, which a player learns by riding them.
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

inline std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

class Joueur {
 public:
  // `journal`: where every command goes (empty: nowhere).
  Joueur(uint64_t graine, const std::string& journal) {
    if (!journal.empty()) log_.open(journal, std::ios::app);
    Note("=== seed " + std::to_string(graine));
    jeu_ =
        std::make_unique<e2e::Binaire>(std::vector<std::string>{"--seed", std::to_string(graine)});
  }

  // Plays until the closing sentence, the frame budget or the wall-clock budget runs out.
  // True when the game was finished.
  bool Joue(long maxImages, double maxSecondes = 1e9) {
    const auto debut = std::chrono::steady_clock::now();
    for (int tour = 0; images_ < maxImages; ++tour) {
      const double ecoule =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
      if (ecoule > maxSecondes) return false;
      if (bloque_ > 30) return false;  // a dead end: reported by the caller
      json e = Attend();
      if (e["modeJeu"] == 5) {
        Note("finished: " + e["messageCourant"].get<std::string>());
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
  e2e::Binaire& binaire() { return *jeu_; }

 private:
  // --- commands, all logged ---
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
  void Clic(int x, int y) {
    Commande("mouse " + std::to_string(x) + " " + std::to_string(y));
    Pas(1);
    Commande("click");
    Pas(1);
  }

  // Watches for a death: the slow fade of kind 10 starts a new game at black.
  void Surveille(const json& e) {
    if (e["typeTransition"] == 10 && e["transitionAction"] != 0 && !mortVue_) {
      mortVue_ = true;
      ++morts_;
      Note("death in zone " + e["joueur"]["zoneCourante"].dump());
    }
    zoneMax_ = std::max(zoneMax_, e["joueur"]["zoneCourante"].get<int>());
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

  // Scrolls the action panel to the line that starts with `debut`, then clicks it.
  bool ClicLigne(const std::string& debut) {
    for (int essai = 0; essai < 14; ++essai) {
      Pas(1);
      const json lignes = Etat()["lignes"];
      for (int k = 0; k < 4; ++k) {
        if (lignes[size_t(k)].get<std::string>().rfind(debut, 0) != 0) continue;
        Clic(100, 672 + 21 * k);
        return true;
      }
      Clic(100, essai < 7 ? 755 : 650);  // on, then back
    }
    Note("no line " + debut);
    return false;
  }

  // --- after a death: load the last save, or start again from the new game ---
  json ApresMort(json e) {
    // A save that keeps leading to death is a dead end: start a new world instead.
    if (sauvee_ && ++mortsDepuisSauvegarde_ > 4) {
      Note("the save leads to death again and again");
      sauvee_ = false;
    }
    if (!sauvee_) {
      Note("no save: a new world");
      Oublie();
      return e;
    }
    if (e["modeJeu"] == 4) {
      ClicLigne("Terminer la conversation");
      e = Attend();
    }
    ClicLigne("Charger une partie");
    ClicLigne("SLOT 1");
    Note("loaded slot 1");
    carte_ = carteSauvee_;
    return Attend();
  }

  void Oublie() {
    carte_.clear();
    carteSauvee_.clear();
    nomsDrogues_.clear();
    // A new world draws new drugs: what was learnt of them no longer holds.
    for (auto* m : {&voieNeutre_, &voieMax_, &voieEssayee_, &effets_, &effetsMax_}) m->clear();
    pretreEtape_ = 0;
  }

  // --- face to face ---
  void Face(json e) {
    const json& p = e["personnage"];
    if (p["agressif"] != 0) {
      Combat(e);
      return;
    }
    const int zone = e["joueur"]["zoneCourante"];
    if (e["sousMode"] != 0) {
      ClicLigne("Retour");
      return;
    }
    // A guide: save while the game is sound, then end the talk.
    if (zone != 100 && zone != 1 && SainDeCorps(e)) {
      if (ClicLigne("Sauvegarder la partie") && ClicLigne("SLOT 1")) {
        sauvee_ = true;
        // Saving again at the guide met after a load is no progress.
        if (zone != zoneSauvee_) mortsDepuisSauvegarde_ = 0;
        zoneSauvee_ = zone;
        carteSauvee_ = carte_;
        Note("saved in zone " + std::to_string(zone));
      }
      e = Attend();
      if (e["modeJeu"] != 4 || e["sousMode"] != 0) return;
    }
    ClicLigne("Terminer la conversation");
  }

  bool SainDeCorps(const json& e) const {
    const auto& j = e["joueur"];
    const long seuil = 40 + j["zoneCourante"].get<long>() / 2;
    for (const char* a : {"moral", "courage", "intellect", "confiance"})
      if (j[a].get<long>() < seuil) return false;
    return true;
  }

  // Attacks by the species' weakness; the black priests by what the inscriptions taught.
  void Combat(json e) {
    const int espece = e["salle"]["espece"];
    const int zone = e["joueur"]["zoneCourante"];
    static const char* ATTAQUES[4] = {"Attaquer moral", "Attaquer intellect", "Attaquer courage",
                                      "Attaquer confiance"};
    dernierEspece_ = espece;
    for (int tour = 0; tour < 60; ++tour) {
      if (e["modeJeu"] != 4 || e["personnage"]["agressif"] == 0) return;
      if (e["transitionAction"] != 0) return;
      if (e["sousMode"] != 1) {
        e = Attend();
        continue;
      }
      int attaque;
      if (espece == 13 && zone != 5) {
        attaque = OrdrePretre()[size_t(pretreEtape_ % 3)];
        ++pretreEtape_;
      } else {
        attaque = e["especes"][size_t(std::max(espece, 0))]["faiblesse"];
      }
      Note("attack " + std::string(ATTAQUES[attaque]) + " on species " + std::to_string(espece));
      ClicLigne(ATTAQUES[attaque]);
      e = Attend();
    }
  }

  // Courage, Confiance, Moral: what the inscriptions of zones 75, 86 and 94 say.
  std::vector<int> OrdrePretre() const {
    std::vector<int> ordre = {2, 3, 0};
    if (!leconPretre_) return ordre;  // never read: the player tries the usual order
    return ordre;
  }

  // --- exploring ---
  void Explore(json e) {
    if (e["sousMode"] != 0) {
      ClicLigne("Retour");
      return;
    }
    const int zone = e["joueur"]["zoneCourante"];
    const std::pair<int, int> ici{e["joueur"]["salleX"], e["joueur"]["salleY"]};
    if (zone != zoneCourante_) {
      zoneCourante_ = zone;
      pretreEtape_ = 0;
      const auto& j = e["joueur"];
      std::string etat = "zone " + std::to_string(zone) + ", frame " + std::to_string(images_);
      for (const char* a : {"moral", "courage", "intellect", "confiance"})
        etat += std::string(", ") + a + " " + j[a].dump() + "/" + j[std::string(a) + "Max"].dump();
      Note(etat);
    }
    Piece& piece = carte_[zone][ici];
    piece.vue = true;
    for (int d = 0; d < 4; ++d) piece.passages[d] = e["salle"][DIRECTIONS[d].passage];
    piece.ascenseur = e["salle"]["ascenseur"];
    piece.contenu = e["salle"]["contenu"];

    if (piece.contenu == 1 && !piece.lue) {
      piece.lue = true;
      if (ClicLigne("Lire l'inscription")) Apprend(Etat()["messageCourant"]);
      return;
    }
    if (piece.contenu == 2 && !piece.fouillee && FouilleSure(zone, ici)) {
      piece.fouillee = true;
      if (ClicLigne("Fouiller le coffre")) RetientTrouvaille(Etat());
      e = Attend();
      if (zone == 30 && Possede(e, 63)) PrendAstrales(e);
      return;
    }
    if (Soigne(e)) return;
    if (PorteMasque(e)) return;

    // Zones whose inscriptions teach the quest are read whole before leaving.
    static const std::set<int> lecons = {9, 11, 15, 17, 21, 23, 27, 29, 75, 86, 94};
    const bool toutVoir = lecons.count(zone) > 0;
    const int but = But(e);
    if (but > 0 && piece.ascenseur == but && (!toutVoir || !ResteAVoir(zone, ici))) {
      Note("elevator to " + std::to_string(but));
      ClicLigne("Prendre ascensseur");
      return;
    }
    // Walk: to the known elevator room, else to the nearest room not seen yet.
    const std::pair<int, int> clef = zone == 65 ? std::pair{1, 3} : std::pair{3, 2};
    const bool zoneClef = zone == 65 || zone == 71;
    int vers = -1;
    if (toutVoir) vers = Chemin(zone, ici, [](auto, const Piece* q) { return q == nullptr; });
    if (vers < 0)
      vers = Chemin(zone, ici, [&](std::pair<int, int> s, const Piece* q) {
        if (but > 0 && q && q->ascenseur == but) return true;
        if (zoneClef && s == clef) return !q || !q->fouillee;
        return q == nullptr;
      });
    if (vers < 0) {
      Note("nothing left to explore in zone " + std::to_string(zone));
      bloque_++;
      Pas(10, 0.1);
      return;
    }
    Clic(DIRECTIONS[vers].x, DIRECTIONS[vers].y);
  }

  bool ResteAVoir(int zone, std::pair<int, int> ici) {
    return Chemin(zone, ici, [](auto, const Piece* q) { return q == nullptr; }) >= 0;
  }

  // A safe's message names what was found; a drug's number is the new inventory entry's.
  void RetientTrouvaille(const json& e) {
    const std::string m = e["messageCourant"];
    Note(m);
    const std::string debut = "Vous trouvez :";
    const int n = e["joueur"]["nbObjets"];
    if (m.rfind(debut, 0) != 0 || n < 1) return;
    const auto& o = e["joueur"]["inventaire"][size_t(n - 1)];
    if (o["genre"] != 0) return;
    nomsDrogues_[o["numero"].get<int>()] = m.substr(debut.size());
    if (essaisSoin_ == 99) essaisSoin_ = 0;  // something new to try
    essaisPlafond_ = 0;
  }

  // In the key zones only the rooms the riddles point at are opened; every other safe is fine.
  bool FouilleSure(int zone, std::pair<int, int> s) const {
    if (zone == 65) return s == std::pair{1, 3};
    if (zone == 71) return s == std::pair{3, 2};
    return true;
  }

  // The zone to ride to next, from where the quest stands.
  int But(const json& e) {
    const auto& j = e["joueur"];
    const int zone = j["zoneCourante"];
    const int etape = j["etapeAstrale"];
    int cible;
    if (zone <= 5)
      cible = 5;  // the priest of zone 5 carries the player off
    else if (zone <= 30) {
      cible = !Possede(e, 60) ? 12 : !Possede(e, 61) ? 18 : !Possede(e, 62) ? 24 : 30;
      (void)etape;
    } else if (zone <= 58) {
      const int vus = j["compteurFinDialogue"];
      cible = vus == 0 ? 40 : vus == 1 ? 49 : 58;
    } else if (zone <= 71) {
      cible = j["clef1"] == 0 ? 65 : 71;
    } else {
      const int p = j["pretresVaincus"];
      cible = p == 0 ? 81 : p == 1 ? 90 : 99;
    }
    if (cible == zone) return 0;  // the goal is in this zone: explore it
    return ZoneSuivante(zone, cible);
  }

  bool Possede(const json& e, int drogue) const {
    const auto& inv = e["joueur"]["inventaire"];
    const int n = e["joueur"]["nbObjets"];
    for (int k = 0; k < n; ++k)
      if (inv[size_t(k)]["genre"] == 0 && inv[size_t(k)]["numero"] == drogue) return true;
    return false;
  }

  // Breadth first over the known passages to the nearest room that `voulue` accepts; returns
  // the first direction to take, or -1.
  template <class F>
  int Chemin(int zone, std::pair<int, int> depart, F voulue) {
    auto& salles = carte_[zone];
    std::map<std::pair<int, int>, int> premier{{depart, -1}};
    std::queue<std::pair<int, int>> file;
    file.push(depart);
    while (!file.empty()) {
      const auto s = file.front();
      file.pop();
      const auto it = salles.find(s);
      const Piece* q = it == salles.end() ? nullptr : &it->second;
      if (s != depart && voulue(s, q)) return premier[s];
      if (!q) continue;  // not seen: its passages are unknown
      for (int d = 0; d < 4; ++d) {
        if (q->passages[d] == 0) continue;
        const std::pair<int, int> t{s.first + DIRECTIONS[d].dx, s.second + DIRECTIONS[d].dy};
        if (t.first < 1 || t.first > 4 || t.second < 1 || t.second > 4 || premier.count(t))
          continue;
        premier[t] = s == depart ? d : premier[s];
        file.push(t);
      }
    }
    return -1;
  }

  // --- what the inscriptions teach ---
  void Apprend(const json& message) {
    const std::string m = message.get<std::string>();
    Note("read: " + m);
    static const std::pair<const char*, int> neutres[] = {
        {" EN VOIE ORALE NE FAIT AUCUN EFFET", 0},
        {" EN SUPPOSITOIRE NE FAIT AUCUN EFFET", 1},
        {" EN RENIFLETTE NE FAIT AUCUN EFFET", 2},
        {" EN PICURE NE FAIT AUCUN EFFET", 3}};
    static const std::pair<const char*, int> max[] = {{" UNE FOIS AVALE AUGMENTE", 0},
                                                      {" EN SUPPOSITOIRE AUGMENTE", 1},
                                                      {" EN RENIFLETTE AUGMENTE", 2},
                                                      {" EN PICURE AUGMENTE", 3}};
    for (auto [phrase, voie] : neutres) {
      const size_t p = m.find(phrase);
      if (p != std::string::npos) voieNeutre_[m.substr(0, p)] = voie;
    }
    for (auto [phrase, voie] : max) {
      const size_t p = m.find(phrase);
      if (p != std::string::npos) voieMax_[m.substr(0, p)] = voie;
    }
    if (m.find("ASTRAL") == 0) {
      static const std::pair<const char*, int> voies[] = {{"EN PICURE", 3}, {"EN SNIFETTE", 2}};
      static const std::pair<const char*, int> rangs[] = {
          {"EN PREMIER", 0}, {"EN SECOND", 1}, {"EN TROISIEME", 2}, {"EN QUATRIEME", 3}};
      const std::string nom = m.substr(0, m.find(" SE PREND"));
      for (auto [phrase, v] : voies)
        if (m.find(phrase) != std::string::npos) voieAstrale_[nom] = v;
      for (auto [phrase, r] : rangs)
        if (m.find(phrase) != std::string::npos) rangAstral_[nom] = r;
    }
    if (m.find("pretres noir") != std::string::npos) leconPretre_ = true;
  }

  // The good route is two turns from the neutral one, one turn after the route that raises a
  // ceiling: a player learns it from his first doses.
  std::optional<int> VoieBonne(const std::string& nom) const {
    const std::string n = Majuscules(nom);
    if (auto it = voieEssayee_.find(n); it != voieEssayee_.end()) return it->second;
    if (auto it = voieNeutre_.find(n); it != voieNeutre_.end()) return (it->second + 2) % 4;
    if (auto it = voieMax_.find(n); it != voieMax_.end()) return (it->second + 1) % 4;
    return std::nullopt;
  }

  // Takes a carried drug by its good route when an attribute runs low: first one known to raise
  // that attribute, else one not tried yet (what it raises is learnt from the dose).
  bool Soigne(const json& e) {
    static const char* ATTRIBUTS[4] = {"moral", "courage", "intellect", "confiance"};
    const auto& j = e["joueur"];
    int bas = 0;
    for (int a = 1; a < 4; ++a)
      if (j[ATTRIBUTS[a]].get<long>() < j[ATTRIBUTS[bas]].get<long>()) bas = a;
    // The deeper the zone, the harder its creatures strike.
    const long seuil = 40 + j["zoneCourante"].get<long>() / 2;
    if (j[ATTRIBUTS[bas]].get<long>() >= seuil) {
      essaisSoin_ = 0;
      return Eleve(e);
    }
    if (essaisSoin_ > 6) return false;
    const auto& inv = j["inventaire"];
    const int n = j["nbObjets"];
    std::string choisie, inconnue;
    for (int k = 0; k < n; ++k) {
      const int numero = inv[size_t(k)]["numero"];
      if (inv[size_t(k)]["genre"] != 0 || (numero >= 60 && numero <= 63)) continue;
      const std::string nom = NomDrogue(numero);
      if (nom.empty()) continue;
      if (!VoieBonne(nom)) {
        if (inconnue.empty()) inconnue = nom;
        continue;
      }
      const auto effet = effets_.find(nom);
      if (effet != effets_.end() && effet->second == bas) {
        choisie = nom;
        break;
      }
      if (effet == effets_.end() && choisie.empty()) choisie = nom;
    }
    if (choisie.empty() && !inconnue.empty()) {
      EssaieDrogue(j, inconnue);
      return true;
    }
    if (choisie.empty()) {
      essaisSoin_ = 99;  // nothing that helps: go on until a new drug is found
      return false;
    }
    ++essaisSoin_;
    Note("drug " + choisie + " by route " + std::to_string(*VoieBonne(choisie)));
    PrendDrogue(choisie, *VoieBonne(choisie));
    const json apres = Etat()["joueur"];
    for (int a = 0; a < 4; ++a)
      if (apres[ATTRIBUTS[a]].get<long>() > j[ATTRIBUTS[a]].get<long>()) effets_[choisie] = a;
    if (!effets_.count(choisie)) effets_[choisie] = -1;  // raised nothing: do not take it again
    return true;
  }

  // A drug no inscription spoke of, taken by the oral route: what it does tells its routes (they
  // follow each other: good, bad, neutral, ceiling). A good dose raises an attribute and takes
  // half as much off its ceiling, a bad one takes the whole dose off; a ceiling dose raises
  // another ceiling; a neutral one does nothing.
  void EssaieDrogue(const json& avant, const std::string& nom) {
    static const char* ATTRIBUTS[4] = {"moral", "courage", "intellect", "confiance"};
    Note("drug " + nom + " tried by route 0");
    PrendDrogue(nom, 0);
    const json apres = Etat()["joueur"];
    int bonne = 2;  // nothing happened: route 0 is the neutral one
    for (const char* a : ATTRIBUTS) {
      const std::string m = std::string(a) + "Max";
      const long plafond = apres[m].get<long>() - avant[m].get<long>();
      const long valeur = apres[a].get<long>() - avant[a].get<long>();
      if (plafond > 0 && valeur <= 0) bonne = 1;  // route 0 raised a ceiling
      if (plafond < 0) bonne = valeur >= -2 * plafond - 1 ? 0 : 3;
    }
    voieEssayee_[Majuscules(nom)] = bonne;
    Note("learnt: good route " + std::to_string(bonne));
  }

  // The route that raises a ceiling: told by the inscriptions, or one turn after the neutral one.
  std::optional<int> VoieMax(const std::string& nom) const {
    const std::string n = Majuscules(nom);
    if (auto it = voieMax_.find(n); it != voieMax_.end()) return it->second;
    if (auto it = voieNeutre_.find(n); it != voieNeutre_.end()) return (it->second + 1) % 4;
    return std::nullopt;
  }

  // Healthy: raises the lowest ceiling (good doses lower them) with a drug taken by the route
  // that raises one, keeping two drugs for healing.
  bool Eleve(const json& e) {
    static const char* PLAFONDS[4] = {"moralMax", "courageMax", "intellectMax", "confianceMax"};
    const auto& j = e["joueur"];
    int bas = 0;
    for (int a = 1; a < 4; ++a)
      if (j[PLAFONDS[a]].get<long>() < j[PLAFONDS[bas]].get<long>()) bas = a;
    if (j[PLAFONDS[bas]].get<long>() >= 100 || essaisPlafond_ > 6) return false;
    const auto& inv = j["inventaire"];
    const int n = j["nbObjets"];
    std::string choisie;
    int utiles = 0;
    for (int k = 0; k < n; ++k) {
      const int numero = inv[size_t(k)]["numero"];
      if (inv[size_t(k)]["genre"] != 0 || (numero >= 60 && numero <= 63)) continue;
      const std::string nom = NomDrogue(numero);
      if (nom.empty() || !VoieMax(nom)) continue;
      ++utiles;
      const auto effet = effetsMax_.find(nom);
      if (effet != effetsMax_.end() && effet->second == bas) choisie = nom;
      if (effet == effetsMax_.end() && choisie.empty()) choisie = nom;
    }
    if (choisie.empty() || utiles <= 2) return false;
    ++essaisPlafond_;
    Note("drug " + choisie + " by route " + std::to_string(*VoieMax(choisie)) + " for a ceiling");
    PrendDrogue(choisie, *VoieMax(choisie));
    const json apres = Etat()["joueur"];
    effetsMax_[choisie] = -1;
    for (int a = 0; a < 4; ++a)
      if (apres[PLAFONDS[a]].get<long>() > j[PLAFONDS[a]].get<long>()) effetsMax_[choisie] = a;
    return true;
  }

  // The drug's name, as the drug menu shows it.
  std::string NomDrogue(int numero) {
    if (auto it = nomsDrogues_.find(numero); it != nomsDrogues_.end()) return it->second;
    return {};
  }

  void PrendDrogue(const std::string& nom, int voie) {
    static const char* VOIES[4] = {"Voie orale", "Voie anale", "Voie nasale", "Voie sanguine"};
    if (!ClicLigne("Equipement") || !ClicLigne("Drogues")) return;
    const json lignes = Etat()["actions"];
    bool trouve = false;
    for (const auto& a : lignes) {
      const std::string t = a["texte"];
      const size_t p = t.find(") ");
      if (p != std::string::npos && t.substr(p + 2) == nom) {
        trouve = ClicLigne(t);
        break;
      }
    }
    if (trouve) ClicLigne(VOIES[voie]);
    Attend();
    for (int i = 0; i < 3 && Etat()["sousMode"] != 0; ++i) ClicLigne("Retour");
  }

  // The four astral drugs, in the order and by the routes the inscriptions gave.
  void PrendAstrales(json e) {
    std::vector<std::pair<int, std::string>> ordre;
    for (const char* nom : {"ASTRAL BETA", "ASTRAL ALPHA", "ASTRAL DELTA", "ASTRAL GAMMA"}) {
      if (!rangAstral_.count(nom) || !voieAstrale_.count(nom)) {
        Note(std::string("not learnt: ") + nom);
        return;
      }
      ordre.push_back({rangAstral_[nom], nom});
    }
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [rang, nom] : ordre) {
      Note("astral " + nom);
      PrendDrogue(nom, voieAstrale_[nom]);
    }
    (void)e;
  }

  // Puts on the mask of the species last fought in this zone, when carried and not worn.
  bool PorteMasque(const json& e) {
    if (dernierEspece_ < 0 || dernierEspece_ > 12) return false;
    const std::string masque = e["especes"][size_t(dernierEspece_)]["masque"];
    const int espece = dernierEspece_;
    dernierEspece_ = -1;
    const auto& inv = e["joueur"]["inventaire"];
    const int n = e["joueur"]["nbObjets"];
    bool porte = false, possede = false;
    for (int k = 0; k < n; ++k)
      if (inv[size_t(k)]["genre"] == 1 && inv[size_t(k)]["numero"] == espece) {
        possede = true;
        porte = inv[size_t(k)]["porte"] != 0;
      }
    if (!possede || porte || masque.empty()) return false;
    Note("mask " + masque);
    if (ClicLigne("Equipement") && ClicLigne("Masques")) ClicLigne(masque);
    Attend();
    for (int i = 0; i < 3 && Etat()["sousMode"] != 0; ++i) ClicLigne("Retour");
    return true;
  }

  std::unique_ptr<e2e::Binaire> jeu_;
  std::ofstream log_;
  long images_ = 0;
  int morts_ = 0, zoneMax_ = 0, zoneCourante_ = -1, bloque_ = 0, essaisSoin_ = 0;
  int pretreEtape_ = 0, dernierEspece_ = -1;
  bool mortVue_ = false, sauvee_ = false, leconPretre_ = false;
  Carte carte_, carteSauvee_;
  // The drug menu's names, learnt from the safes' messages ("Vous trouvez :" + name).
  std::map<int, std::string> nomsDrogues_;
  std::map<std::string, int> voieNeutre_, voieMax_, voieAstrale_, rangAstral_;
  std::map<std::string, int> voieEssayee_;  // good routes learnt by trying
  std::map<std::string, int> effets_;       // the attribute each drug raised
  std::map<std::string, int> effetsMax_;    // the ceiling each drug raised
  int essaisPlafond_ = 0, mortsDepuisSauvegarde_ = 0, zoneSauvee_ = -1;
  std::vector<double> tempsImages_;
};

}  // namespace vash::bot
