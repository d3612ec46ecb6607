// Plays the game on the page as a player does, in real time: the real pointer on the canvas at
// the places of the game's 1024 x 768 screen that tests/commun/ecran.h gives (the action lines,
// their scroll row, the compass), the game's state read to know where it stands.
import fs from 'node:fs';
import path from 'node:path';

// The hot areas of tests/commun/ecran.h, read from it so that every test points at the same
// places.
export function lisEcran(racine) {
  const texte = fs.readFileSync(path.join(racine, 'tests/commun/ecran.h'), 'utf8');
  const ligne = /Ligne\(int k\)\s*\{\s*return \{[^}]*?(\d+), (\d+) \+ (\d+) \* k\};/.exec(texte);
  const defile = /DEFILE_BAS\{\d+, \d+, \d+, \d+, (\d+), (\d+)\}/.exec(texte);
  const fleches = [
    ...texte.matchAll(
      /\{'(\w)', \{\d+, \d+, \d+, \d+, (\d+), (\d+)\}, (-?\d+), (-?\d+), "(\w+)"\}/g,
    ),
  ].map((m) => ({
    nom: m[1],
    x: Number(m[2]),
    y: Number(m[3]),
    dx: Number(m[4]),
    dy: Number(m[5]),
    passage: m[6],
  }));
  if (!ligne || !defile || fleches.length !== 4) {
    throw new Error('tests/commun/ecran.h no longer reads as expected');
  }
  return {
    ligne: (k) => ({ x: Number(ligne[1]), y: Number(ligne[2]) + Number(ligne[3]) * k }),
    defileBas: { x: Number(defile[1]), y: Number(defile[2]) },
    fleches,
  };
}

export const position = (e) => ({
  zone: e.joueur.zoneCourante,
  salleX: e.joueur.salleX,
  salleY: e.joueur.salleY,
});

export class JeuSurPage {
  constructor(page, ecran) {
    this.page = page;
    this.ecran = ecran;
  }

  etat() {
    return this.page.evaluate(() => window.vashmire.etat());
  }

  // Until `n` more frames have been drawn.
  async images(n = 1) {
    const { frame } = await this.etat();
    await this.page.waitForFunction((f) => window.vashmire.etat().frame >= f, frame + n, {
      polling: 'raf',
      timeout: 30000,
    });
  }

  // The point of the page over the game's pixel (x, y): the game fills the canvas.
  async pointDuJeu(x, y) {
    const r = await this.page.locator('#canvas').boundingBox();
    return { x: r.x + ((x + 0.5) * r.width) / 1024, y: r.y + ((y + 0.5) * r.height) / 768 };
  }

  async pointe(x, y) {
    const p = await this.pointDuJeu(x, y);
    await this.page.mouse.move(p.x, p.y);
    await this.images(2);
  }

  async clic({ x, y }) {
    await this.pointe(x, y);
    await this.page.mouse.down();
    await this.images(1);
    await this.page.mouse.up();
    await this.images(2);
  }

  // Until the fade under way is over.
  async attendsTransition(delai = 120000) {
    await this.page.waitForFunction(
      () => {
        const e = window.vashmire.etat();
        return e.luminosite >= 1 && e.transitionAction === 0 && e.transitionRetour === 0;
      },
      null,
      { polling: 100, timeout: delai },
    );
    return this.etat();
  }

  // Scrolls the action panel until the line shows, then clicks it; false when it never shows.
  async clicLigne(texte) {
    for (let essai = 0; essai < 12; ++essai) {
      await this.images(1);
      const { lignes } = await this.etat();
      const k = lignes.indexOf(texte);
      if (k >= 0) {
        await this.clic(this.ecran.ligne(k));
        return true;
      }
      await this.clic(this.ecran.defileBas);
    }
    return false;
  }

  // Walks the zone by the arrows, depth first as tests/e2e/menus_pilote.h does, until a room
  // with an elevator to `ascenseur` (or a character that stops the player). Every arrow taken
  // must lead into the room beside. Returns the state there and the rooms walked through.
  async explore(ascenseur) {
    let e = await this.attendsTransition();
    const vues = new Set();
    const chemin = [];
    const salles = [];
    const cle = (e) => `${e.joueur.salleX},${e.joueur.salleY}`;
    for (let pas = 0; pas < 80; ++pas) {
      vues.add(cle(e));
      salles.push(position(e));
      if (e.modeJeu === 4 || e.salle.ascenseur === ascenseur) return { etat: e, salles };
      let d = this.ecran.fleches.findIndex(
        (f) =>
          e.salle[f.passage] !== 0 &&
          !vues.has(`${e.joueur.salleX + f.dx},${e.joueur.salleY + f.dy}`),
      );
      if (d >= 0) {
        chemin.push(d);
      } else if (chemin.length) {
        d = (chemin.pop() + 2) % 4; // back the way it came
      } else {
        return { etat: e, salles };
      }
      const f = this.ecran.fleches[d];
      const attendue = { x: e.joueur.salleX + f.dx, y: e.joueur.salleY + f.dy };
      await this.clic(f);
      e = await this.attendsTransition();
      if (e.modeJeu === 3 && (e.joueur.salleX !== attendue.x || e.joueur.salleY !== attendue.y)) {
        throw new Error(
          `arrow ${f.nom} from ${JSON.stringify(salles.at(-1))} led to ` +
            `${JSON.stringify(position(e))}`,
        );
      }
    }
    return { etat: e, salles };
  }
}

// Until the browser's IndexedDB holds the file as the game's file system has it: the game
// writes its saves back to the browser after each change.
export function attendsPersistance(page, chemin) {
  return page.evaluate(async (chemin) => {
    // The file as the browser keeps it; null while there is no such base, store or file.
    const lisBase = () =>
      new Promise((resoud) => {
        const demande = indexedDB.open('/sauvegardes');
        demande.onupgradeneeded = () => demande.transaction.abort(); // no base: make none
        demande.onerror = () => resoud(null);
        demande.onsuccess = () => {
          const base = demande.result;
          try {
            const lecture = base
              .transaction('FILE_DATA', 'readonly')
              .objectStore('FILE_DATA')
              .get(chemin);
            lecture.onsuccess = () => resoud(lecture.result ? lecture.result.contents : null);
            lecture.onerror = () => resoud(null);
          } catch {
            resoud(null);
          } finally {
            base.close();
          }
        };
      });
    const attendu = window.Module.FS.readFile(chemin);
    for (let essai = 0; essai < 100; ++essai) {
      const garde = await lisBase();
      if (garde && garde.length === attendu.length && garde.every((o, i) => o === attendu[i])) {
        return true;
      }
      await new Promise((r) => setTimeout(r, 200));
    }
    return false;
  }, chemin);
}
