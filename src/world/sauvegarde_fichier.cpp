#include "world/sauvegarde_fichier.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/codes.h"
#include "base/jeu.h"

namespace vash {

namespace {

// The save is walked once, by Champs below, with one of two archives: the writer appends each
// field, the reader fills it and checks it. A field listed there is written and read alike.

// Appends the fields of one record after another; a record starts on its 32000-byte boundary.
class Ecrivain {
 public:
  static constexpr bool LECTURE = false;
  template <class T>
  using Acces = const T&;

  void Enregistrement(size_t numero) {
    deborde_ = Deborde();
    debut_ = (numero - 1) * TAILLE_ENREGISTREMENT;
    octets.resize(debut_, '\0');
  }
  // A record has outgrown its 32000 bytes.
  bool Deborde() const { return deborde_ || octets.size() - debut_ > TAILLE_ENREGISTREMENT; }

  void Entier(Integer v) { Brut(uint16_t(v), 2); }
  void Long_(Long v) { Brut(uint32_t(v), 4); }
  void Octet(Byte v) { octets.push_back(char(v)); }
  void Reel(double v) {
    uint64_t b = 0;
    std::memcpy(&b, &v, 8);
    Brut(b, 8);
  }
  void Texte(const std::string& t) {
    Brut(uint16_t(t.size()), 2);
    octets += t;
  }
  // A number of the layout that the reader requires.
  void Constante(Integer v) { Entier(v); }
  void Constante(Long v) { Long_(v); }
  // A number of the layout that the reader skips.
  void Reserve(Integer v) { Entier(v); }
  void Reserve(Long v) { Long_(v); }
  template <class T>
  void Dimensionne(const std::vector<T>&, Long) {}
  void Exige(bool) {}

  std::string octets;

 private:
  void Brut(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) octets.push_back(char((v >> (8 * i)) & 0xFF));
  }
  size_t debut_ = 0;
  bool deborde_ = false;
};

// Reads the fields of one record; any read past the record or past the file's end fails.
class Lecteur {
 public:
  static constexpr bool LECTURE = true;
  template <class T>
  using Acces = T&;

  explicit Lecteur(const std::string& octets) : octets_(octets) {}
  void Enregistrement(size_t numero) {
    pos_ = (numero - 1) * TAILLE_ENREGISTREMENT;
    fin_ = std::min(pos_ + TAILLE_ENREGISTREMENT, octets_.size());
    if (pos_ > octets_.size()) ok = false;
  }

  void Entier(Integer& v) { v = Integer(Brut(2)); }
  void Long_(Long& v) { v = Long(uint32_t(Brut(4))); }
  void Octet(Byte& v) { v = Byte(Brut(1)); }
  void Reel(double& v) {
    const uint64_t b = Brut(8);
    std::memcpy(&v, &b, 8);
  }
  void Texte(std::string& t) {
    const size_t n = size_t(uint16_t(Brut(2)));
    if (!ok || pos_ + n > fin_) {
      ok = false;
      t.clear();
      return;
    }
    t = octets_.substr(pos_, n);
    pos_ += n;
  }
  void Constante(Integer v) { Exige(Integer(Brut(2)) == v); }
  void Constante(Long v) { Exige(Long(uint32_t(Brut(4))) == v); }
  void Reserve(Integer) { Brut(2); }
  void Reserve(Long) { Brut(4); }
  // A table read whole: its size was read and checked just before.
  template <class T>
  void Dimensionne(std::vector<T>& v, Long n) {
    v.assign(ok ? size_t(n) : 0, T{});
  }
  // Marks the file unsound unless `condition` holds.
  void Exige(bool condition) { ok = ok && condition; }

  bool ok = true;

 private:
  uint64_t Brut(int n) {
    if (!ok || pos_ + size_t(n) > fin_) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= uint64_t(uint8_t(octets_[pos_ + size_t(i)])) << (8 * i);
    pos_ += size_t(n);
    return v;
  }
  const std::string& octets_;
  size_t pos_ = 0;
  size_t fin_ = 0;
};

// A record as the archive sees it: read-only when written, filled when read.
template <class A, class T>
using Acces = typename A::template Acces<T>;

bool Entre(int v, int bas, int haut) {
  return v >= bas && v <= haut;
}

// An entry of the inventory or a safe: its number must name a drug or a species.
bool ObjetSain(const Objet& o) {
  if (!Entre(o.genre, GenreObjet::Vide, GenreObjet::Piege)) return false;
  if (o.genre == GenreObjet::Drogue) return Entre(o.numero, 0, int(NB_DROGUES) - 1);
  if (o.genre == GenreObjet::Masque) return Entre(o.numero, 0, int(NB_ESPECES) - 1);
  return true;
}

template <class A>
void Champs(A& a, Acces<A, Objet> o) {
  a.Entier(o.genre);
  a.Entier(o.numero);
  a.Entier(o.porte);
}

template <class A>
void Champs(A& a, Acces<A, EtatJoueur> j) {
  for (auto* v :
       {&j.clef1, &j.clef2, &j.pretresVaincus, &j.etapeAstrale, &j.compteurFinDialogue, &j.salleX,
        &j.salleY, &j.salleChargeeX, &j.salleChargeeY, &j.zoneCourante, &j.personnageChoisi})
    a.Entier(*v);
  for (auto* v : {&j.moral, &j.courage, &j.intellect, &j.confiance, &j.moralMax, &j.courageMax,
                  &j.intellectMax, &j.confianceMax})
    a.Long_(*v);
  a.Reserve(Long{0});
  a.Reserve(Long{0});
  // The inventory is an array of one dimension: its size, then its lower bound.
  a.Constante(Integer{1});
  Long nombre = Long(j.inventaire.size());
  a.Long_(nombre);
  a.Constante(Long{0});
  a.Exige(Entre(nombre, 0, int(MAX_OBJETS)));
  a.Dimensionne(j.inventaire, nombre);
  for (auto& o : j.inventaire) {
    Champs(a, o);
    a.Exige(ObjetSain(o));
  }
  a.Entier(j.nbObjets);
  a.Reserve(Integer{0});
  a.Exige(Entre(j.nbObjets, 0, nombre));
  a.Exige(Entre(j.zoneCourante, 0, NB_ZONES) && Entre(j.salleX, 1, 4) && Entre(j.salleY, 1, 4));
  a.Exige(Entre(j.salleChargeeX, 0, 4) && Entre(j.salleChargeeY, 0, 4));
}

template <class A>
void Champs(A& a, Acces<A, EtatTransition> t) {
  a.Reel(t.luminosite);
  a.Entier(t.transitionRetour);
  a.Entier(t.transitionAction);
  a.Reel(t.vitesseTransition);
  a.Long_(t.typeTransition);
  a.Entier(t.transitionInversee);
  a.Exige(std::isfinite(t.luminosite));
  // The game never writes such a speed; a fade that never moves would keep the screen black.
  if constexpr (A::LECTURE) {
    if (!(t.vitesseTransition > 0) || !std::isfinite(t.vitesseTransition))
      t.vitesseTransition = 0.5;
  }
}

template <class A>
void Champs(A& a, Acces<A, Espece> e) {
  a.Entier(e.force);
  a.Entier(e.faiblesse);
  a.Entier(e.niveau);
  a.Texte(e.nom);
  a.Texte(e.masque);
  a.Exige(Entre(e.force, 0, 3) && Entre(e.faiblesse, 0, 3));
}

template <class A>
void Champs(A& a, Acces<A, Drogue> d) {
  a.Texte(d.nom);
  for (auto* v :
       {&d.voieBonne, &d.voieMauvaise, &d.voieNeutre, &d.voieMax, &d.attribut, &d.attributMax}) {
    a.Entier(*v);
    a.Exige(Entre(*v, 0, 3));
  }
  a.Entier(d.dose);
  a.Entier(d.ordreAstral);
  a.Entier(d.astrale);
}

template <class A>
void Champs(A& a, Acces<A, Salle> s) {
  a.Texte(s.nom);
  a.Entier(s.contenu);
  a.Entier(s.espece);
  a.Octet(s.reserve);
  a.Texte(s.inscription);
  a.Entier(s.imageInscription);
  a.Octet(s.panorama);
  Champs(a, s.coffre);
  a.Entier(s.imageCoffre);
  a.Entier(s.visitee);
  a.Entier(s.passageEst);
  a.Entier(s.passageOuest);
  a.Entier(s.passageNord);
  a.Entier(s.passageSud);
  a.Entier(s.ascenseur);
  a.Entier(s.destinationForcee);
  a.Exige(Entre(s.contenu, Contenu::Rien, Contenu::Personnage) &&
          Entre(s.espece, -1, int(NB_ESPECES) - 1) && ObjetSain(s.coffre));
  a.Exige(Entre(s.ascenseur, 0, NB_ZONES) && Entre(s.destinationForcee, 0, NB_ZONES));
}

// The cells go row after row: x varies fastest.
template <class A>
void Champs(A& a, Acces<A, Zone> z) {
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 5; ++x) Champs(a, z.salle(x, y));
  a.Entier(z.accueil);
  a.Entier(z.guide);
  a.Exige(Entre(z.guide, 0, 7));
}

// The whole file, record after record: the running game when written, a Sauvegarde when read.
template <class A, class J>
void Fichier(A& a, J& jeu) {
  a.Enregistrement(1);
  Champs(a, jeu.joueur);
  a.Enregistrement(2);
  a.Entier(jeu.modeJeu);
  a.Exige(Entre(jeu.modeJeu, Mode::Aucun, Mode::Fin));
  a.Enregistrement(3);
  Champs(a, jeu.transition);
  a.Enregistrement(4);
  for (auto& e : jeu.especes) Champs(a, e);
  a.Enregistrement(5);
  for (auto& d : jeu.drogues) Champs(a, d);
  for (int z = 1; z <= NB_ZONES; ++z) {
    a.Enregistrement(size_t(5 + z));
    Champs(a, jeu.zones[size_t(z)]);
  }
}

}  // namespace

std::optional<std::string> EcritSauvegarde(const Jeu& jeu) {
  Ecrivain e;
  e.octets.reserve(NB_ENREGISTREMENTS * TAILLE_ENREGISTREMENT);
  Fichier(e, jeu);
  if (e.Deborde()) return std::nullopt;
  return std::move(e.octets);
}

std::unique_ptr<Sauvegarde> LitSauvegarde(const std::string& octets) {
  auto s = std::make_unique<Sauvegarde>();
  Lecteur l(octets);
  Fichier(l, *s);
  if (!l.ok) return nullptr;
  return s;
}

}  // namespace vash
