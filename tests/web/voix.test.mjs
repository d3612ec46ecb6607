// The voices arrive while the player plays: the game starts on the first download alone, a line
// whose bytes have not come shows its subtitle silently and is said when they come, a zone's
// voices come first when the player enters it, a download that fails leaves the game playing,
// and a second visit downloads nothing.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { after, test } from 'node:test';
import { JeuSurPage, lisEcran } from './jeu.mjs';
import {
  avant,
  DEMARRAGE,
  dossiers,
  fermeTout,
  manifeste,
  ouvreNavigateur,
  premierTelechargement,
} from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { racine, site } = dossiers();
const SITE = manifeste(site);
const ECRAN = lisEcran(racine);
const DELAI = { timeout: 4 * 60000 };
after(async () => {
  await fermeTout();
  await fermeServeurs();
});

// The name of a zone's voice package, for the server's tests of a name.
const ZONE = /^voix-fr-L(\d+)\./;
const zoneDe = (nom) => Number((ZONE.exec(nom) || [])[1]) || null;
const ligne = (zone, k) => `/donnees/voice/L${zone}/i${String(k).padStart(3, '0')}.wav`;

async function joue(page) {
  await avant(DEMARRAGE, 'the game started by "Jouer"', (async () => {
    await page.locator('#jouer').click();
    await page.evaluate(() => window.vashmire.pret);
  })());
}

// Until the line has been told to the page in `etat` ("joue", "attend", "oublie").
function attendsVoix(page, etat, chemin, timeout = 30000) {
  return page.waitForFunction(
    ([e, c]) => window.vashmire.voixDites.some(([a, b]) => a === e && b === c),
    [etat, chemin],
    { timeout },
  );
}

const voixDites = (page) => page.evaluate(() => window.vashmire.voixDites);

// Until every zone's voices have come.
const attendsToutesLesVoix = (page) =>
  page.waitForFunction(
    () => {
      const v = window.vashmire.voix();
      return v.recues.length === v.total;
    },
    null,
    { timeout: 120000 },
  );

// `corps({ page, serveur })` in a browser of its own, against a server made with `options`; the
// page's messages are printed when it fails.
async function dansUnePage(options, corps) {
  const serveur = await sert(site, options);
  const navigateur = await ouvreNavigateur();
  try {
    await corps({ page: navigateur.page, serveur });
  } catch (erreur) {
    console.log(navigateur.journalTexte());
    throw erreur;
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
}

// Every zone's voices held back until the test lets the zone go (`liberees`).
function retenues() {
  const liberees = new Set();
  return { liberees, retient: (nom) => ZONE.test(nom) && !liberees.has(zoneDe(nom)) };
}

test("every downloaded file's name carries the hash of its bytes", () => {
  const entrees = [
    SITE.programme.js,
    SITE.programme.wasm,
    SITE.donnees.paquet,
    SITE.donnees.chargeur,
    ...Object.values(SITE.voix).flatMap((v) => [v.depart, ...Object.values(v.zones)]),
  ];
  for (const e of entrees) {
    const octets = fs.readFileSync(path.join(site, e.url));
    const hache = crypto.createHash('sha256').update(octets).digest('hex').slice(0, 10);
    assert.equal(e.url.split('.')[1], hache, e.url);
    assert.equal(octets.length, e.taille, e.url);
  }
  // index.html names the page's own files by their hashes too.
  const index = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  for (const m of index.matchAll(/(?:src|href)="((?:page|voix)\.[0-9a-f]{10}\.\w+)"/g)) {
    assert.ok(fs.existsSync(path.join(site, m[1])), m[1]);
  }
  assert.equal([...index.matchAll(/"(page|voix)\.[0-9a-f]{10}\.(js|css)"/g)].length, 3);
});

const PREMIER = 'the game starts on the first download; a line not come is said when it comes';
test(PREMIER, DELAI, async () => {
  const { liberees, retient } = retenues();
  await dansUnePage({ retient }, async ({ page, serveur }) => {
    const jeu = new JeuSurPage(page, ECRAN);
    await page.goto(serveur.url + '?lang=fr&seed=1');
    await joue(page);
    await page.waitForFunction(() => window.vashmire.etat().frame > 0, null, { timeout: 60000 });
    const premiers = new Set(premierTelechargement(SITE, 'fr').map(([, e]) => '/' + e.url));
    const gros = serveur.demandes.filter((d) => d.endsWith('.gz') && !d.includes('/lanceur/'));
    for (const d of premiers) assert.ok(gros.includes(d), `${d} in ${gros}`);
    assert.deepEqual(
      serveur.reponses.filter((r) => r.statut === 200 && ZONE.test(r.chemin.slice(1))),
      [],
      'no zone voice package has come',
    );

    // The greeting's first line came with the first download: said at once.
    let e = await jeu.attendsTransition();
    assert.equal(e.modeJeu, 4);
    await attendsVoix(page, 'joue', ligne(1, 0));
    assert.deepEqual(e.lignes.slice(0, 3), [
      'Parle moi encore',
      'Sauvegarder la partie',
      'Terminer la conversation',
    ]);
    // The next one waits for its bytes, its subtitle shown.
    const accueil = e.messageCourant;
    await jeu.clicLigne('Parle moi encore');
    await attendsVoix(page, 'attend', ligne(1, 1));
    e = await jeu.etat();
    assert.notEqual(e.messageCourant, accueil);
    assert.ok(e.messageCourant.length > 20, e.messageCourant);
    assert.equal(await page.locator('#voix-message').isVisible(), false, 'nothing is told');
    assert.equal(await page.locator('#message').isVisible(), false);
    assert.ok(serveur.retenues().some((n) => zoneDe(n) === 1), serveur.retenues().join(' '));

    liberees.add(1);
    serveur.libere();
    await attendsVoix(page, 'joue', ligne(1, 1));
    assert.deepEqual((await voixDites(page)).map(([etat]) => etat), ['joue', 'attend', 'joue']);
    assert.equal((await jeu.etat()).messageCourant, e.messageCourant, 'the same line');
  });
});

// The control mode's commands, answered as JSON.
function commandes(page) {
  const une = (l) => page.evaluate((x) => JSON.parse(window.vashmire.commande(x)), l);
  return {
    une,
    etat: () => une('state'),
    // The line of the action panel that starts with `texte`, scrolled to if need be, then the
    // fade it starts.
    async ligne(texte) {
      for (let essai = 0; essai < 12; ++essai) {
        const { lignes } = await une('state');
        const k = lignes.findIndex((l) => l.startsWith(texte));
        const cible = k >= 0 ? ECRAN.ligne(k) : ECRAN.defileBas;
        await une(`mouse ${cible.x} ${cible.y}`);
        await une('step 1');
        await une('click');
        await une('step 1');
        await une('step 40 0.05');
        if (k >= 0) return;
      }
      throw new Error(`no line "${texte}"`);
    },
  };
}

const CHARGEE = "a slot loaded far ahead: its zone's voices at once, its guide speaks on arrival";
test(CHARGEE, DELAI, async () => {
  const { liberees, retient } = retenues();
  const LOIN = 40; // a guardian's zone, far ahead of the first
  await dansUnePage({ retient }, async ({ page, serveur }) => {
    const c = commandes(page);
    await page.goto(serveur.url + '?control=1&seed=1&lang=fr');
    await avant(DEMARRAGE, 'the control mode started', page.evaluate(() => window.vashmire.pret));
    await c.une('step 150 0.05');
    // A save made at the greeting, then taken to the far zone: the file keeps the player's
    // zone as its tenth 16-bit number.
    await c.ligne('Sauvegarder la partie');
    await c.ligne('SLOT 1');
    const octets = await page.evaluate(() =>
      Array.from(window.vashmire.lisFichier('/sauvegardes/save1.dat')),
    );
    assert.deepEqual(octets.slice(18, 20), [1, 0], 'zone 1 where the file keeps it');
    await page.evaluate((zone) => {
      const f = window.vashmire.lisFichier('/sauvegardes/save1.dat');
      f[18] = zone;
      window.Module.FS.writeFile('/sauvegardes/save1.dat', f);
    }, LOIN);
    await c.ligne('Terminer la conversation');
    await c.une('step 40 0.05');
    assert.equal((await c.etat()).modeJeu, 3);
    const avantChargement = serveur.demandes.length;
    await c.ligne('Charger une partie');
    await c.ligne('SLOT 1');
    await c.une('step 60 0.05');

    let e = await c.etat();
    assert.equal(e.joueur.zoneCourante, LOIN);
    assert.equal(e.modeJeu, 4, "the zone's guide greets the player");
    assert.ok(e.messageCourant.length > 20, 'its subtitle shows');
    await attendsVoix(page, 'attend', ligne(LOIN, 0));
    // Asked for at once, while the background's package is still on its way.
    const ensuite = serveur.demandes.slice(avantChargement).map((d) => d.slice(1));
    assert.ok(ensuite.some((n) => zoneDe(n) === LOIN), ensuite.join(' '));
    assert.ok(serveur.retenues().some((n) => zoneDe(n) !== LOIN), serveur.retenues().join(' '));

    liberees.add(LOIN);
    serveur.libere();
    await page.waitForFunction((z) => window.vashmire.voix().recues.includes(z), LOIN, {
      timeout: 30000,
    });
    await c.une('step 1');
    await attendsVoix(page, 'joue', ligne(LOIN, 0));
    e = await c.etat();
    assert.equal(e.modeJeu, 4);
  });
});

test('voices that do not come: one calm line, and the game plays on', DELAI, async () => {
  await dansUnePage({ refuse: (nom) => ZONE.test(nom) }, async ({ page, serveur }) => {
    const jeu = new JeuSurPage(page, ECRAN);
    await page.goto(serveur.url + '?lang=fr&seed=1');
    await joue(page);
    let e = await jeu.attendsTransition();
    await page.locator('#voix-message').waitFor({ state: 'visible', timeout: 30000 });
    assert.equal(
      await page.locator('#voix-message').textContent(),
      'Les voix arriveront dès que la connexion le permettra ; le jeu continue.',
    );
    assert.equal(await page.locator('#message').isVisible(), false, 'no failure of the game');
    assert.equal(await page.locator('#canvas').isVisible(), true);

    await jeu.clicLigne('Parle moi encore');
    await attendsVoix(page, 'attend', ligne(1, 1));
    e = await jeu.etat();
    assert.ok(e.messageCourant.length > 20, 'the subtitle shows');
    await jeu.clicLigne('Terminer la conversation');
    e = await jeu.attendsTransition();
    assert.equal(e.modeJeu, 3, 'the game goes on');
    await attendsVoix(page, 'oublie', ligne(1, 1));
    assert.ok((await page.evaluate(() => window.vashmire.voix())).enAttente, 'asked again later');
  });
});

test('a second visit downloads nothing; old or damaged kept files go', DELAI, async () => {
  const nomCache = 'vashmire /';
  await dansUnePage({}, async ({ page, serveur }) => {
    await page.goto(serveur.url + '?lang=fr&seed=1');
    await joue(page);
    await attendsToutesLesVoix(page);
    // A file of an older site, kept by the same page.
    await page.evaluate(async (nom) => {
      const garde = await caches.open(nom);
      await garde.put('/donnees.0123456789.data.gz', new Response('old'));
    }, nomCache);

    const premiere = serveur.reponses.length;
    await page.reload();
    await joue(page);
    await page.waitForFunction(() => window.vashmire.etat().frame > 0, null, { timeout: 60000 });
    await attendsToutesLesVoix(page);
    const seconde = serveur.reponses.slice(premiere);
    assert.ok(seconde.length > 0, 'the page itself is asked for again');
    assert.deepEqual(
      seconde.filter((r) => r.statut !== 304),
      [],
      'every answer of the second visit is "not modified"',
    );
    // Once the game runs, the page clears the store of what this site does not name.
    const restes = await page.evaluate(async (nom) => {
      const garde = await caches.open(nom);
      let noms = [];
      for (let essai = 0; essai < 50; ++essai) {
        noms = (await garde.keys()).map((r) => new URL(r.url).pathname);
        if (!noms.includes('/donnees.0123456789.data.gz')) break;
        await new Promise((r) => setTimeout(r, 200));
      }
      return noms;
    }, nomCache);
    assert.equal(restes.includes('/donnees.0123456789.data.gz'), false, restes.join(' '));
    assert.ok(restes.includes('/' + SITE.donnees.paquet.url));

    // A kept file damaged (a failing disk): that file, and that one alone, is asked for again
    // (the browser's HTTP cache may answer), and the game starts.
    const abime = '/' + SITE.voix.fr.depart.url;
    await page.evaluate(
      async ([nom, url]) => (await caches.open(nom)).put(url, new Response('damaged')),
      [nomCache, abime],
    );
    const troisieme = serveur.demandes.length;
    await page.reload();
    await joue(page);
    await page.waitForFunction(() => window.vashmire.etat().frame > 0, null, { timeout: 60000 });
    const gros = serveur.demandes.slice(troisieme).filter((d) => /^\/[^/]+\.gz$/.test(d));
    assert.deepEqual(gros, [abime]);
    const garde = await page.evaluate(async ([nom, url]) => {
      const reponse = await (await caches.open(nom)).match(url);
      return reponse ? (await reponse.arrayBuffer()).byteLength : 0;
    }, [nomCache, abime]);
    assert.equal(garde, SITE.voix.fr.depart.taille, 'kept again, whole');
  });
});
