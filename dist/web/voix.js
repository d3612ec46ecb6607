// The voice lines of the page. The first download brings, for the page's language, the text of
// every line, the header of every line's sound (what the game times a line by) and the first
// line a new game says; the rest comes while the game runs, one package a guide zone, in the
// order the game asks for: the zone the player is in at once, then the zones ahead. A line whose
// bytes have not come is said silently, its subtitle shown; the game plays it when it comes, if
// the conversation is still on. A package that does not come is asked for again later.
'use strict';

(function () {
  // How long the page waits before asking again for a package that did not come: doubled at
  // each failure in a row.
  const PREMIER_DELAI = 5000;
  const DERNIER_DELAI = 60000;
  // At most this many packages at once: one in the background, one for the zone just entered.
  const EN_VOL = 2;

  // A voice package's files written into the game's file system under `dossier`: a 32-bit
  // length, a JSON index ([path, start, end], ...) of that many bytes, then the files' bytes.
  function ecrit(FS, dossier, octets) {
    const vue = new DataView(octets);
    const longueur = vue.getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(new Uint8Array(octets, 4, longueur)));
    const debut = 4 + longueur;
    const dossiers = new Set();
    for (const [chemin, de, a] of index) {
      const complet = `${dossier}/${chemin}`;
      const parent = complet.slice(0, complet.lastIndexOf('/'));
      if (!dossiers.has(parent)) {
        creeDossiers(FS, parent);
        dossiers.add(parent);
      }
      // The file takes the package's bytes as they are, without a copy.
      FS.writeFile(complet, new Uint8Array(octets, debut + de, a - de), { canOwn: true });
    }
    return index.length;
  }

  function creeDossiers(FS, chemin) {
    let courant = '';
    for (const partie of chemin.split('/').filter(Boolean)) {
      courant += '/' + partie;
      try {
        FS.mkdir(courant);
      } catch (e) {
        // already there
      }
    }
  }

  // `manifeste`: VASH_SITE.voix, each language's first package and its zones' packages.
  // `telecharge(entree)` resolves to a package's inflated bytes, `oublie(entree)` drops a
  // package that came but did not read from what the browser keeps; `FS()` gives the game's
  // file system once it exists; `surEchec()` is called once, at the first package that does
  // not come; `surAvance(recus, total)` after each package.
  function VashVoix({ manifeste, telecharge, oublie, FS, surEchec, surAvance }) {
    const langues = {};
    let langue = null;
    let actif = false;
    // The zones in the order the game wants their voices; until it says, their numbers.
    let ordre = [];
    let attente = null;
    let delai = PREMIER_DELAI;
    let echecSignale = false;

    function etatDe(code) {
      if (!langues[code]) langues[code] = { depart: false, zones: new Set(), enCours: new Set() };
      return langues[code];
    }
    const enVol = () => Object.values(langues).reduce((n, e) => n + e.enCours.size, 0);
    const zonesDe = (code) => Object.keys(manifeste[code].zones).map(Number);

    function ordreComplet(code) {
      const zones = zonesDe(code);
      const vues = ordre.filter((z) => zones.includes(z));
      return [...vues, ...zones.filter((z) => !vues.includes(z)).sort((a, b) => a - b)];
    }

    function avance() {
      if (!langue) return;
      const e = etatDe(langue);
      surAvance(e.zones.size, zonesDe(langue).length);
    }

    function charge(code, quoi) {
      const e = etatDe(code);
      const entree = quoi === 'depart' ? manifeste[code].depart : manifeste[code].zones[quoi];
      e.enCours.add(quoi);
      telecharge(entree)
        .then((octets) => {
          try {
            ecrit(FS(), '/donnees', octets);
          } catch (erreur) {
            oublie(entree);
            throw erreur;
          }
          if (quoi === 'depart') e.depart = true;
          else e.zones.add(quoi);
          delai = PREMIER_DELAI;
          avance();
        })
        .catch((erreur) => {
          console.warn(`vashmire: the voices (${entree.url}) did not come`, erreur);
          if (!echecSignale) {
            echecSignale = true;
            surEchec();
          }
          if (attente === null) {
            attente = setTimeout(() => {
              attente = null;
              pompe();
            }, delai);
            delai = Math.min(DERNIER_DELAI, delai * 2);
          }
        })
        .finally(() => {
          e.enCours.delete(quoi);
          pompe();
        });
    }

    // Starts what should be downloading now.
    function pompe() {
      if (!actif || attente !== null || !langue || !manifeste[langue]) return;
      const e = etatDe(langue);
      if (!e.depart) {
        if (!e.enCours.has('depart')) charge(langue, 'depart');
        return;
      }
      const aFaire = (z) => manifeste[langue].zones[z] && !e.zones.has(z) && !e.enCours.has(z);
      // The zone the player has just entered, at once.
      const ici = ordre[0];
      if (ici !== undefined && aFaire(ici) && enVol() < EN_VOL) charge(langue, ici);
      if (enVol() === 0) {
        const suivante = ordreComplet(langue).find(aFaire);
        if (suivante !== undefined) charge(langue, suivante);
      }
    }

    window.addEventListener('online', () => {
      if (attente === null) return;
      clearTimeout(attente);
      attente = null;
      delai = PREMIER_DELAI;
      pompe();
    });

    return {
      // The game runs: the background downloads start, in `code`, whose first package the first
      // download brought.
      demarre(code) {
        etatDe(code).depart = true;
        langue = code;
        actif = true;
        avance();
        pompe();
      },
      // The player chose another language: its first package, then its zones.
      choisitLangue(code) {
        if (!manifeste[code]) return;
        langue = code;
        avance();
        pompe();
      },
      // The game's order of the zones, the player's own first.
      ordonne(zones) {
        ordre = Array.from(zones, Number);
        pompe();
      },
      // What has come and what is coming, for the tests and a curious player's console.
      etat() {
        const e = langue ? etatDe(langue) : null;
        return {
          langue,
          depart: e ? e.depart : false,
          recues: e ? [...e.zones].sort((a, b) => a - b) : [],
          enCours: e ? [...e.enCours] : [],
          total: langue ? zonesDe(langue).length : 0,
          enAttente: attente !== null,
        };
      },
    };
  }

  VashVoix.ecrit = ecrit;
  self.VashVoix = VashVoix;
})();
