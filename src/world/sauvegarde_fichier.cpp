#include "world/sauvegarde_fichier.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/codes.h"
#include "base/jeu.h"

namespace vash {

namespace {

// Appends the fields of one record after another; a record starts on its 32000-byte boundary.
class Ecrivain {
 public:
  void Enregistrement(size_t numero) {
    debut_ = (numero - 1) * TAILLE_ENREGISTREMENT;
    octets.resize(debut_, '\0');
  }
  bool Deborde() const { return octets.size() - debut_ > TAILLE_ENREGISTREMENT; }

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
  void Objet_(const Objet& o) {
    Entier(o.genre);
    Entier(o.numero);
    Entier(o.porte);
  }

  std::string octets;

 private:
  void Brut(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) octets.push_back(char((v >> (8 * i)) & 0xFF));
  }
  size_t debut_ = 0;
};

// Reads the fields of one record; any read past the record or past the file's end fails.
class Lecteur {
 public:
  explicit Lecteur(const std::string& octets) : octets_(octets) {}
  void Enregistrement(size_t numero) {
    pos_ = (numero - 1) * TAILLE_ENREGISTREMENT;
    fin_ = std::min(pos_ + TAILLE_ENREGISTREMENT, octets_.size());
    if (pos_ > octets_.size()) ok = false;
  }

  Integer Entier() { return Integer(Brut(2)); }
  Long Long_() { return Long(uint32_t(Brut(4))); }
  Byte Octet() { return Byte(Brut(1)); }
  double Reel() {
    const uint64_t b = Brut(8);
    double v = 0;
    std::memcpy(&v, &b, 8);
    return v;
  }
  std::string Texte() {
    const size_t n = size_t(uint16_t(Brut(2)));
    if (!ok || pos_ + n > fin_) {
      ok = false;
      return {};
    }
    std::string t = octets_.substr(pos_, n);
    pos_ += n;
    return t;
  }
  Objet Objet_() {
    Objet o;
    o.genre = Entier();
    o.numero = Entier();
    o.porte = Entier();
    return o;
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

bool Entre(int v, int bas, int haut) {
  return v >= bas && v <= haut;
}

// An entry of the inventory or a safe: its number must name a drug or a species.
bool ObjetSain(const Objet& o) {
  if (!Entre(o.genre, GenreObjet::Vide, GenreObjet::Piege)) return false;
  if (o.genre == 0) return Entre(o.numero, 0, 100);
  if (o.genre == 1) return Entre(o.numero, 0, 14);
  return true;
}

void EcritJoueur(Ecrivain& e, const EtatJoueur& j) {
  for (Integer v :
       {j.clef1, j.clef2, j.pretresVaincus, j.etapeAstrale, j.compteurFinDialogue, j.salleX,
        j.salleY, j.salleChargeeX, j.salleChargeeY, j.zoneCourante, j.personnageChoisi})
    e.Entier(v);
  for (Long v : {j.moral, j.courage, j.intellect, j.confiance, j.moralMax, j.courageMax,
                 j.intellectMax, j.confianceMax, Long(0), Long(0)})
    e.Long_(v);
  e.Entier(1);  // one dimension
  e.Long_(Long(j.inventaire.size()));
  e.Long_(0);  // lower bound
  for (const Objet& o : j.inventaire) e.Objet_(o);
  e.Entier(j.nbObjets);
  e.Entier(0);
}

void LitJoueur(Lecteur& l, EtatJoueur& j) {
  for (Integer* v :
       {&j.clef1, &j.clef2, &j.pretresVaincus, &j.etapeAstrale, &j.compteurFinDialogue, &j.salleX,
        &j.salleY, &j.salleChargeeX, &j.salleChargeeY, &j.zoneCourante, &j.personnageChoisi})
    *v = l.Entier();
  for (Long* v : {&j.moral, &j.courage, &j.intellect, &j.confiance, &j.moralMax, &j.courageMax,
                  &j.intellectMax, &j.confianceMax})
    *v = l.Long_();
  l.Long_();
  l.Long_();
  l.Exige(l.Entier() == 1);
  const Long nombre = l.Long_();
  l.Exige(l.Long_() == 0);
  l.Exige(Entre(nombre, 0, int(MAX_OBJETS)));
  j.inventaire.clear();
  for (Long k = 0; l.ok && k < nombre; ++k) {
    j.inventaire.push_back(l.Objet_());
    l.Exige(ObjetSain(j.inventaire.back()));
  }
  j.nbObjets = l.Entier();
  l.Entier();
  l.Exige(Entre(j.nbObjets, 0, nombre));
  l.Exige(Entre(j.zoneCourante, 0, NB_ZONES) && Entre(j.salleX, 1, 4) && Entre(j.salleY, 1, 4));
  l.Exige(Entre(j.salleChargeeX, 0, 4) && Entre(j.salleChargeeY, 0, 4));
}

void EcritTransition(Ecrivain& e, const EtatTransition& t) {
  e.Reel(t.luminosite);
  e.Entier(t.transitionRetour);
  e.Entier(t.transitionAction);
  e.Reel(t.vitesseTransition);
  e.Long_(t.typeTransition);
  e.Entier(t.transitionInversee);
}

void LitTransition(Lecteur& l, EtatTransition& t) {
  t.luminosite = l.Reel();
  t.transitionRetour = l.Entier();
  t.transitionAction = l.Entier();
  t.vitesseTransition = l.Reel();
  t.typeTransition = l.Long_();
  t.transitionInversee = l.Entier();
  l.Exige(std::isfinite(t.luminosite));
  // The game never writes such a speed; a fade that never moves would keep the screen black.
  if (!(t.vitesseTransition > 0) || !std::isfinite(t.vitesseTransition)) t.vitesseTransition = 0.5;
}

void EcritSalle(Ecrivain& e, const Salle& s) {
  e.Texte(s.nom);
  e.Entier(s.contenu);
  e.Entier(s.espece);
  e.Octet(s.reserve);
  e.Texte(s.inscription);
  e.Entier(s.imageInscription);
  e.Octet(s.panorama);
  e.Objet_(s.coffre);
  e.Entier(s.imageCoffre);
  e.Entier(s.visitee);
  e.Entier(s.passageEst);
  e.Entier(s.passageOuest);
  e.Entier(s.passageNord);
  e.Entier(s.passageSud);
  e.Entier(s.ascenseur);
  e.Entier(s.destinationForcee);
}

void LitSalle(Lecteur& l, Salle& s) {
  s.nom = l.Texte();
  s.contenu = l.Entier();
  s.espece = l.Entier();
  s.reserve = l.Octet();
  s.inscription = l.Texte();
  s.imageInscription = l.Entier();
  s.panorama = l.Octet();
  s.coffre = l.Objet_();
  s.imageCoffre = l.Entier();
  s.visitee = l.Entier();
  s.passageEst = l.Entier();
  s.passageOuest = l.Entier();
  s.passageNord = l.Entier();
  s.passageSud = l.Entier();
  s.ascenseur = l.Entier();
  s.destinationForcee = l.Entier();
  l.Exige(Entre(s.contenu, Contenu::Rien, Contenu::Personnage) && Entre(s.espece, -1, 14) &&
          ObjetSain(s.coffre));
  l.Exige(Entre(s.ascenseur, 0, NB_ZONES) && Entre(s.destinationForcee, 0, NB_ZONES));
}

// The cells go row after row: x varies fastest.
void EcritZone(Ecrivain& e, const Zone& z) {
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 5; ++x) EcritSalle(e, z.salle(x, y));
  e.Entier(z.accueil);
  e.Entier(z.guide);
}

void LitZone(Lecteur& l, Zone& z) {
  for (int y = 0; y <= 5; ++y)
    for (int x = 0; x <= 5; ++x) LitSalle(l, z.salle(x, y));
  z.accueil = l.Entier();
  z.guide = l.Entier();
  l.Exige(Entre(z.guide, 0, 7));
}

}  // namespace

std::optional<std::string> EcritSauvegarde(const Jeu& jeu) {
  Ecrivain e;
  e.octets.reserve(NB_ENREGISTREMENTS * TAILLE_ENREGISTREMENT);
  bool deborde = false;
  auto fin = [&] { deborde = deborde || e.Deborde(); };
  e.Enregistrement(1);
  EcritJoueur(e, jeu.joueur);
  fin();
  e.Enregistrement(2);
  e.Entier(jeu.modeJeu);
  e.Enregistrement(3);
  EcritTransition(e, jeu.transition);
  e.Enregistrement(4);
  for (const Espece& s : jeu.especes) {
    e.Entier(s.force);
    e.Entier(s.faiblesse);
    e.Entier(s.niveau);
    e.Texte(s.nom);
    e.Texte(s.masque);
  }
  fin();
  e.Enregistrement(5);
  for (const Drogue& d : jeu.drogues) {
    e.Texte(d.nom);
    for (Integer v : {d.voieBonne, d.voieMauvaise, d.voieNeutre, d.voieMax, d.attribut,
                      d.attributMax, d.dose, d.ordreAstral, d.astrale})
      e.Entier(v);
  }
  fin();
  for (int z = 1; z <= NB_ZONES; ++z) {
    e.Enregistrement(size_t(5 + z));
    EcritZone(e, jeu.zones[size_t(z)]);
    fin();
  }
  if (deborde) return std::nullopt;
  return std::move(e.octets);
}

std::unique_ptr<Sauvegarde> LitSauvegarde(const std::string& octets) {
  auto s = std::make_unique<Sauvegarde>();
  Lecteur l(octets);
  l.Enregistrement(1);
  LitJoueur(l, s->joueur);
  l.Enregistrement(2);
  s->modeJeu = l.Entier();
  l.Exige(Entre(s->modeJeu, Mode::Aucun, Mode::Fin));
  l.Enregistrement(3);
  LitTransition(l, s->transition);
  l.Enregistrement(4);
  for (Espece& e : s->especes) {
    e.force = l.Entier();
    e.faiblesse = l.Entier();
    e.niveau = l.Entier();
    e.nom = l.Texte();
    e.masque = l.Texte();
    l.Exige(Entre(e.force, 0, 3) && Entre(e.faiblesse, 0, 3));
  }
  l.Enregistrement(5);
  for (Drogue& d : s->drogues) {
    d.nom = l.Texte();
    for (Integer* v :
         {&d.voieBonne, &d.voieMauvaise, &d.voieNeutre, &d.voieMax, &d.attribut, &d.attributMax}) {
      *v = l.Entier();
      l.Exige(Entre(*v, 0, 3));
    }
    d.dose = l.Entier();
    d.ordreAstral = l.Entier();
    d.astrale = l.Entier();
  }
  for (int z = 1; l.ok && z <= NB_ZONES; ++z) {
    l.Enregistrement(size_t(5 + z));
    LitZone(l, s->zones[size_t(z)]);
  }
  if (!l.ok) return nullptr;
  return s;
}

}  // namespace vash
