// A game played through the page as a player plays it: "Jouer" and the game's widgets clicked
// with the real pointer, a save made in zone 2, the page reloaded, the save loaded back. Prints
// the download's size, the time to the first frame and the frame rate, for information.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';
import { attendsPersistance, JeuSurPage, lisEcran, position } from './jeu.mjs';
import { avant, DEMARRAGE, dossiers, fermeTout, ouvreNavigateur } from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { racine, site } = dossiers();
const SAUVEGARDES = ['FirstRun.dat', 'save1.dat', 'save2.dat', 'save3.dat', 'save4.dat'];
after(async () => {
  await fermeTout();
  await fermeServeurs();
});

function tailleDuSite(dossier) {
  let total = 0;
  const fichiers = {};
  for (const f of fs.readdirSync(dossier, { recursive: true })) {
    const infos = fs.statSync(path.join(dossier, f));
    if (!infos.isFile()) continue;
    total += infos.size;
    fichiers[f] = infos.size;
  }
  return { total, fichiers };
}

const mo = (octets) => (octets / 1e6).toFixed(1) + ' MB';

// When the game's runtime was ready and when its first frame was drawn, in ms from the page's
// start.
function mesureLeDepart() {
  window.__mesures = {};
  const guette = () => {
    if (window.Module && window.Module.calledRun && !window.__mesures.runtime) {
      window.__mesures.runtime = performance.now();
    }
    if (window.vashmire && !window.__mesures.guette) {
      window.__mesures.guette = true;
      window.vashmire.pret.then(() => {
        const image = () => {
          if (window.vashmire.etat().frame > 0) window.__mesures.premiereImage = performance.now();
          else requestAnimationFrame(image);
        };
        image();
      });
    }
    if (!window.__mesures.premiereImage) requestAnimationFrame(guette);
  };
  requestAnimationFrame(guette);
}

// The files of the save folder, by their SHA-256.
function empreintes(page) {
  return page.evaluate(async (noms) => {
    const r = {};
    for (const n of noms) {
      const chemin = '/sauvegardes/' + n;
      if (!window.Module.FS.analyzePath(chemin).exists) continue;
      const octets = window.Module.FS.readFile(chemin);
      const h = new Uint8Array(await crypto.subtle.digest('SHA-256', octets));
      r[n] = Array.from(h, (o) => o.toString(16).padStart(2, '0')).join('');
    }
    return r;
  }, SAUVEGARDES);
}

async function cliqueJouer(page) {
  const bouton = page.locator('#jouer');
  await bouton.waitFor({ state: 'visible' });
  assert.equal(await page.locator('#image-jouer').getAttribute('alt'), 'Jouer');
  const b = await bouton.boundingBox();
  await avant(DEMARRAGE, 'the game started by "Jouer" (main returned)', (async () => {
    await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
    await page.evaluate(() => window.vashmire.pret);
  })());
}

test('a game through the page: greeting, rooms, a save in zone 2 loaded after a reload', {
  timeout: 5 * 60000,
}, async () => {
  const taille = tailleDuSite(site);
  const serveur = await sert(site);
  // A tab of another shape than the game's: the game is stretched over it.
  const navigateur = await ouvreNavigateur({ viewport: { width: 1200, height: 800 } });
  const page = navigateur.page;
  const jeu = new JeuSurPage(page, lisEcran(racine));
  try {
    await page.addInitScript(mesureLeDepart);
    await page.goto(serveur.url + '?lang=fr&seed=1');
    await cliqueJouer(page);

    let e = await jeu.attendsTransition();
    const mesures = await page.evaluate(() => window.__mesures);
    // What a French player's browser fetched: the page, the program, the data, its voices.
    const recus = new Set(serveur.demandes.map((d) => (d.endsWith('/') ? d + 'index.html' : d)));
    const telecharge = [...recus].reduce((n, d) => n + (taille.fichiers[d.slice(1)] ?? 0), 0);
    assert.equal(e.langue, 'fr');
    assert.equal(e.joueur.zoneCourante, 1);
    assert.equal(e.modeJeu, 4, "zone 1's guide greets the player");
    assert.equal(e.sousMode, 0);

    // The pointer lands on the game's pixel the page aims at, across the stretch.
    for (const [x, y] of [[500, 400], [100, 714], [1000, 20]]) {
      await jeu.pointe(x, y);
      e = await jeu.etat();
      assert.ok(
        Math.abs(e.sourisX - x) <= 1 && Math.abs(e.sourisY - y) <= 1,
        `aimed at (${x}, ${y}), the game has (${e.sourisX}, ${e.sourisY})`,
      );
    }

    // The frame rate while the guide speaks, for information.
    const rythme = await page.evaluate(async () => {
      const debut = { frame: window.vashmire.etat().frame, temps: performance.now() };
      let rafs = 0;
      const compte = () => {
        ++rafs;
        if (performance.now() - debut.temps < 10000) requestAnimationFrame(compte);
      };
      requestAnimationFrame(compte);
      await new Promise((r) => setTimeout(r, 10000));
      const secondes = (performance.now() - debut.temps) / 1000;
      return {
        images: (window.vashmire.etat().frame - debut.frame) / secondes,
        rafs: rafs / secondes,
      };
    });

    assert.ok(await jeu.clicLigne('Parle moi encore'));
    e = await jeu.etat();
    assert.notEqual(e.messageCourant, '');
    assert.ok(await jeu.clicLigne('Terminer la conversation'));
    e = await jeu.attendsTransition();
    assert.equal(e.modeJeu, 3, 'exploring after the greeting');
    // The first start filled the slots and wrote its marker.
    const premiere = await empreintes(page);
    assert.deepEqual(Object.keys(premiere).sort(), [...SAUVEGARDES].sort());

    // Through the compass into the room beside, then on to the elevator down.
    const f = jeu.ecran.fleches.find((f) => e.salle[f.passage] !== 0);
    await jeu.clic(f);
    const voisine = {
      ...position(e),
      salleX: e.joueur.salleX + f.dx,
      salleY: e.joueur.salleY + f.dy,
    };
    e = await jeu.attendsTransition();
    assert.deepEqual(position(e), voisine, `arrow ${f.nom}`);
    const { etat, salles } = await jeu.explore(2);
    assert.equal(etat.salle.ascenseur, 2, `rooms walked: ${JSON.stringify(salles)}`);
    assert.ok(await jeu.clicLigne('Prendre ascensseur'));
    e = await jeu.attendsTransition();
    assert.equal(e.joueur.zoneCourante, 2);
    assert.equal(e.modeJeu, 4, "zone 2's guide greets the player");
    assert.ok(await jeu.clicLigne('Sauvegarder la partie'));
    assert.ok(await jeu.clicLigne('SLOT 3:: ZONE 1'));
    e = await jeu.etat();
    assert.equal(e.sousMode, 0, 'back to the conversation');
    const sauvee = position(e);
    const gardee = await attendsPersistance(page, '/sauvegardes/save3.dat');
    assert.ok(gardee, 'save3.dat kept by the browser');
    const avant = await empreintes(page);
    assert.notEqual(avant['save3.dat'], premiere['save3.dat']);

    // Another visit: the browser gives the folder back before the game starts.
    await page.reload();
    await page.waitForFunction(() => window.Module && window.Module.calledRun, null, {
      timeout: 120000,
    });
    assert.deepEqual(await empreintes(page), avant, 'the saves and the marker outlive the reload');
    await cliqueJouer(page);
    e = await jeu.attendsTransition();
    assert.equal(e.joueur.zoneCourante, 1, 'a new game again');
    assert.deepEqual(await empreintes(page), avant, 'a second start leaves the slots alone');
    assert.ok(await jeu.clicLigne('Terminer la conversation'));
    e = await jeu.attendsTransition();
    assert.ok(await jeu.clicLigne('Charger une partie'));
    e = await jeu.etat();
    assert.deepEqual(
      e.actions.map((a) => a.texte),
      ['SLOT 1:: ZONE 1', 'SLOT 2:: ZONE 1', 'SLOT 3:: ZONE 2', 'SLOT 4:: ZONE 1', 'Retour'],
    );
    assert.ok(await jeu.clicLigne('SLOT 3:: ZONE 2'));
    e = await jeu.attendsTransition();
    assert.deepEqual(position(e), sauvee);

    const grands = Object.entries(taille.fichiers)
      .sort((a, b) => b[1] - a[1])
      .slice(0, 3)
      .map(([f, n]) => `${f} ${mo(n)}`)
      .join(', ');
    console.log(
      `site: ${mo(taille.total)} in ${Object.keys(taille.fichiers).length} files (${grands}); ` +
        `a French player downloads ${mo(telecharge)}`,
    );
    console.log(
      `headless Chromium, "Jouer" clicked at once: runtime ready after ` +
        `${Math.round(mesures.runtime)} ms, ` +
        `first frame after ${Math.round(mesures.premiereImage)} ms`,
    );
    console.log(
      `frame rate over 10 s of the greeting: ${rythme.images.toFixed(1)} frames/s ` +
        `(the browser's animation frames: ${rythme.rafs.toFixed(1)}/s)`,
    );
  } catch (e) {
    console.log(navigateur.journalTexte());
    throw e;
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
});
