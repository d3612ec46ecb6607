// The page around the game: its language, its launcher and download, what it says when the
// browser or the network fails it, full screen.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  avant,
  DEMARRAGE,
  dossiers,
  fermeTout,
  ICI,
  manifeste,
  ouvreNavigateur,
  premierTelechargement,
} from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { site } = dossiers();
const SITE = manifeste(site);
// A page stuck in the game fails its test instead of holding the run.
const DELAI = { timeout: 120000 };
after(async () => {
  await fermeTout();
  await fermeServeurs();
});
// The files of the first download in French, as scripts/build-web lays them out.
const GROS = premierTelechargement(SITE, 'fr').map(([, e]) => e.url);
// Playwright's routes pass a URL, the server's log a path.
const estGros = (adresse) =>
  !String(adresse).includes('/lanceur/') && /\.gz$/.test(String(adresse));

// What the launcher shows.
function lanceur(page) {
  return page.evaluate(() => {
    const image = document.getElementById('image-jouer');
    const visible = (id) => !document.getElementById(id).hidden;
    return {
      lang: document.documentElement.lang,
      image: image ? new URL(image.src).pathname : null,
      alt: image ? image.alt : null,
      largeurImage: image ? image.naturalWidth : 0,
      statut: document.getElementById('statut').textContent,
      message: visible('message') ? document.getElementById('message').textContent : null,
      lanceur: visible('lanceur'),
      canvas: visible('canvas'),
      jouerActif: !document.getElementById('jouer').disabled,
    };
  });
}

// The click on "Jouer", until the game's main has returned.
const demarre = (page, clic) =>
  avant(DEMARRAGE, 'the game started by "Jouer" (main returned)', (async () => {
    await clic();
    await page.evaluate(() => window.vashmire.pret);
  })());

const attendsMessage = (page) =>
  page.waitForFunction(() => !document.getElementById('message').hidden, null, {
    timeout: 30000,
  });

describe('the page', () => {
  let navigateur;
  let serveur;
  before(async () => {
    serveur = await sert(site);
    navigateur = await ouvreNavigateur();
  });
  after(async () => {
    await navigateur?.ferme();
    await serveur?.ferme();
  });

  test("speaks the URL's language, else the browser's first French or English", DELAI, async () => {
    const cas = [
      { url: '?lang=en', langues: ['fr-FR', 'fr'], langue: 'en' },
      { url: '?lang=fr', langues: ['en-US'], langue: 'fr' },
      { url: '?lang=de', langues: ['en-GB'], langue: 'en' },
      { url: '', langues: ['fr-CA', 'en'], langue: 'fr' },
      { url: '', langues: ['de-DE', 'fr', 'en'], langue: 'fr' },
      { url: '', langues: ['en-GB', 'fr'], langue: 'en' },
      { url: '', langues: ['de-DE', 'it'], langue: 'en' },
      { url: '', langues: [], langue: 'fr' },
    ];
    for (const c of cas) {
      const page = await navigateur.contexte.newPage();
      try {
        await page.addInitScript((langues) => {
          Object.defineProperty(navigator, 'languages', { get: () => langues });
          Object.defineProperty(navigator, 'language', { get: () => langues[0] });
        }, c.langues);
        // Only the page: the game's files fail, which the page tells in its language too.
        const demandes = [];
        await page.route(estGros, (r) => {
          demandes.push(new URL(r.request().url()).pathname);
          return r.abort();
        });
        await page.goto(serveur.url + c.url);
        await attendsMessage(page);
        await page.waitForFunction(() => document.getElementById('image-jouer')?.complete);
        const l = await lanceur(page);
        const quoi = `${c.url} ${JSON.stringify(c.langues)}`;
        assert.equal(l.lang, c.langue, quoi);
        assert.equal(l.image, c.langue === 'fr' ? '/lanceur/jouer1.bmp' : '/en/lanceur/jouer1.bmp');
        assert.equal(l.alt, c.langue === 'fr' ? 'Jouer' : 'Play', quoi);
        assert.equal(l.largeurImage, 89, `the button's picture shows: ${quoi}`);
        const echec = {
          fr: /^Le téléchargement du jeu a échoué/,
          en: /^Downloading the game failed/,
        };
        assert.match(l.message, echec[c.langue], quoi);
        // The voices of its language only.
        const voix = demandes.filter((d) => d.startsWith('/voix-'));
        assert.deepEqual(voix, ['/' + SITE.voix[c.langue].depart.url], quoi);
      } finally {
        await page.close();
      }
    }
  });

  test('a file of the game that does not come is told, and nothing starts', DELAI, async () => {
    for (const fichier of GROS) {
      const refuse = await sert(site, { refuse: [fichier] });
      const page = await navigateur.contexte.newPage();
      try {
        await page.goto(refuse.url + '?lang=fr');
        await attendsMessage(page);
        const l = await lanceur(page);
        assert.match(l.message, /^Le téléchargement du jeu a échoué \(.+\)\. Vérifiez/);
        assert.ok(l.message.includes(fichier), `${fichier}: ${l.message}`);
        assert.equal(l.jouerActif, false, fichier);
        assert.equal(l.canvas, false, fichier);
        await assert.rejects(page.evaluate(() => window.vashmire.pret), fichier);
      } finally {
        await page.close();
        await refuse.ferme();
      }
    }
  });

  test('counts the download in megabytes, then starts the game on "Jouer"', DELAI, async () => {
    const comptes = [SITE.donnees.paquet, SITE.voix.fr.depart, SITE.programme.wasm];
    const lent = await sert(site, { lent: comptes.map((e) => e.url) });
    const page = await navigateur.contexte.newPage();
    try {
      await page.goto(lent.url + '?lang=fr');
      // Every text and bar width the launcher shows until the game is ready.
      const vus = await page.evaluate(
        () =>
          new Promise((resoud) => {
            const vus = [];
            const note = () => {
              const statut = document.getElementById('statut').textContent;
              const barre = document.getElementById('avance').style.width;
              const dernier = vus[vus.length - 1];
              if (!dernier || dernier.statut !== statut || dernier.barre !== barre) {
                vus.push({ statut, barre });
              }
              if (statut === 'Prêt à jouer.' || !document.getElementById('message').hidden) {
                resoud(vus);
              } else {
                setTimeout(note, 20);
              }
            };
            note();
          }),
      );
      const octets = (f) => fs.statSync(path.join(site, f)).size;
      const total = comptes.reduce((n, e) => n + octets(e.url), 0);
      const mo = (n) =>
        new Intl.NumberFormat('fr', {
          minimumFractionDigits: total < 10e6 ? 1 : 0,
          maximumFractionDigits: total < 10e6 ? 1 : 0,
        }).format(n / 1e6);
      const chargements = vus
        .map((v) => /^Chargement… (\S+) \/ (\S+) Mo$/.exec(v.statut))
        .filter(Boolean);
      assert.ok(chargements.length >= 3, JSON.stringify(vus));
      // The total is the three files' from the first count on.
      const totaux = new Set(chargements.map((m) => m[2]));
      assert.deepEqual(totaux, new Set([mo(total)]), JSON.stringify(vus));
      const charges = chargements.map((m) => Number(m[1].replace(',', '.')));
      assert.deepEqual(charges, [...charges].sort((a, b) => a - b), 'the count only grows');
      assert.equal(vus[vus.length - 1].statut, 'Prêt à jouer.');
      assert.equal(vus[vus.length - 1].barre, '100%');

      const bouton = await page.locator('#jouer').boundingBox();
      await demarre(page, () =>
        page.mouse.click(bouton.x + bouton.width / 2, bouton.y + bouton.height / 2),
      );
      const l = await lanceur(page);
      assert.equal(l.lanceur, false);
      assert.equal(l.canvas, true);
      const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        const menu = new MouseEvent('contextmenu', { cancelable: true, bubbles: true });
        c.dispatchEvent(menu);
        return {
          largeur: r.width,
          hauteur: r.height,
          focus: document.activeElement === c,
          menuEmpeche: menu.defaultPrevented,
        };
      });
      assert.deepEqual(canvas, { largeur: 1024, hauteur: 768, focus: true, menuEmpeche: true });
      await page.waitForFunction(() => window.vashmire.etat().frame > 0, null, { timeout: 60000 });
    } finally {
      await page.close();
      await lent.ferme();
    }
  });

  test('in English the game speaks English, with the English voices only', DELAI, async () => {
    const page = await navigateur.contexte.newPage();
    const demandes = [];
    page.on('request', (r) => demandes.push(new URL(r.url()).pathname));
    try {
      await page.goto(serveur.url + '?lang=en');
      await demarre(page, () => page.locator('#jouer').click());
      // The guide's greeting, once its fade is over.
      await page.waitForFunction(
        () => {
          const e = window.vashmire.etat();
          return e.modeJeu === 4 && e.luminosite >= 1 && e.transitionAction === 0;
        },
        null,
        { timeout: 60000 },
      );
      const e = await page.evaluate(() => window.vashmire.etat());
      assert.equal(e.langue, 'en');
      assert.deepEqual(e.lignes.slice(0, 3), [
        'Tell me more',
        'Save the game',
        'End the conversation',
      ]);
      assert.match(e.personnage.derniereVoix, /^\/donnees\/en\/voice\//);
      // Its first package, then its zones' in the background.
      const voix = demandes.filter((d) => d.startsWith('/voix-'));
      assert.equal(voix[0], '/' + SITE.voix.en.depart.url);
      assert.ok(voix.every((d) => d.startsWith('/voix-en')), voix.join(' '));
    } finally {
      await page.close();
    }
  });

  test('on a connection to spare, the sizes first, nothing big before "Jouer"', DELAI, async () => {
    // A server of its own: the browser keeps what it downloads for each address.
    const neuf = await sert(site);
    const page = await navigateur.contexte.newPage();
    const demandes = [];
    page.on('request', (r) => demandes.push(new URL(r.url()).pathname));
    try {
      await page.addInitScript(() => {
        Object.defineProperty(navigator, 'connection', { get: () => ({ saveData: true }) });
      });
      await page.goto(neuf.url + '?lang=fr');
      await page.waitForFunction(() => /Mo/.test(document.getElementById('statut').textContent));
      const somme = (entrees) => entrees.reduce((n, e) => n + e.taille, 0);
      const premier = somme([SITE.donnees.paquet, SITE.voix.fr.depart, SITE.programme.wasm]);
      const voix = somme(Object.values(SITE.voix.fr.zones));
      const mo = (n) => new Intl.NumberFormat('fr', { maximumFractionDigits: 0 }).format(n / 1e6);
      assert.equal(
        (await lanceur(page)).statut,
        `« Jouer » télécharge ${mo(premier)} Mo, ` +
          `puis les voix (${mo(voix)} Mo) pendant la partie.`,
      );
      assert.deepEqual(demandes.filter(estGros), []);
      await demarre(page, () => page.locator('#jouer').click());
      assert.ok(demandes.includes('/' + SITE.donnees.paquet.url));
    } finally {
      await page.close();
      await neuf.ferme();
    }
  });

  test('full screen by its button and by Alt+Enter, which the page keeps', DELAI, async () => {
    const page = await navigateur.contexte.newPage();
    try {
      await page.goto(serveur.url + '?lang=fr');
      await page.waitForFunction(
        () => document.getElementById('statut').textContent === 'Prêt à jouer.',
        null,
        { timeout: 60000 },
      );
      await demarre(page, () => page.locator('#jouer').click());
      const plein = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
      const touches = await page.evaluate(() => {
        // What a listener of the game's own would receive.
        const vues = [];
        document.getElementById('canvas').addEventListener('keydown', (e) => vues.push(e.key));
        window.addEventListener('keydown', (e) => vues.push(e.key));
        return (window.__touches = vues);
      });
      assert.deepEqual(touches, []);
      const bouton = page.locator('#plein-ecran');
      assert.equal(await bouton.getAttribute('title'), 'Plein écran (Alt+Entrée)');
      await bouton.click();
      await page.waitForFunction(() => document.fullscreenElement?.id === 'scene');
      assert.equal(await bouton.isVisible(), false, 'no button over the game in full screen');
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement === null);
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement?.id === 'scene');
      assert.equal(await plein(), 'scene');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'canvas');
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement === null);
      assert.deepEqual(
        await page.evaluate(() => window.__touches.filter((k) => k === 'Enter')),
        [],
        'the game never sees Alt+Enter',
      );
    } finally {
      await page.close();
    }
  });
});

test('without WebGL 2 the page says so in its language and loads nothing big', DELAI, async () => {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur({ args: ['--disable-webgl2'] });
  try {
    for (const [langue, debut] of [
      ['fr', "Vous avez besoin d'un navigateur gérant WebGL 2 pour jouer."],
      ['en', 'You need a browser with WebGL 2 to play.'],
    ]) {
      await navigateur.page.goto(`${serveur.url}?lang=${langue}`);
      await attendsMessage(navigateur.page);
      const l = await lanceur(navigateur.page);
      assert.ok(l.message.startsWith(debut), l.message);
      assert.equal(l.jouerActif, false);
    }
    assert.deepEqual(serveur.demandes.filter(estGros), []);
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
});

// The drawing size is a setting in the browser too: "design" draws the frame into a framebuffer
// of its own and draws that over the canvas, at the page's 1024 x 768 a texel to a pixel, so the
// picture must be the one drawn on the canvas itself.
test("drawn into its own frame at the design's size, the picture is the same", DELAI, async () => {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur();
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'vash-rendu-'));
  const page = navigateur.page;
  const url = `${serveur.url}?control=1&seed=1&lang=fr`;
  const demarre = () =>
    avant(DEMARRAGE, 'the control mode started', page.evaluate(() => window.vashmire.pret));
  const commande = (l) => page.evaluate((x) => JSON.parse(window.vashmire.commande(x)), l);
  try {
    await page.goto(url);
    await demarre();
    for (const rendu of ['design', 'native']) {
      // The settings file goes into the saves' store, read by the next start.
      await page.evaluate(async (r) => {
        window.Module.FS.writeFile('/sauvegardes/vashmire.ini', `render = ${r}\n`);
        await new Promise((fait) => window.Module.FS.syncfs(false, fait));
      }, rendu);
      await page.goto(url);
      await demarre();
      await commande('step 150');
      await commande('mouse 500 400');
      await commande('step 30');
      const etat = await commande('state');
      assert.equal(etat.reglages.rendu, rendu);
      assert.equal(etat.ecran.largeur, 1024);
      await page.evaluate(() => window.Module.FS.mkdir('/captures'));
      assert.equal((await commande('shot /captures/ecran.png')).ok, true);
      const octets = await page.evaluate(() =>
        Array.from(window.vashmire.lisFichier('/captures/ecran.png')),
      );
      fs.writeFileSync(path.join(temp, `${rendu}.png`), Buffer.from(octets));
    }
    const r = spawnSync(
      '/usr/bin/python3',
      [
        path.join(ICI, 'images_proches.py'),
        path.join(temp, 'design.png'),
        path.join(temp, 'native.png'),
        '1',
      ],
      { encoding: 'utf8' },
    );
    assert.equal(r.status, 0, `${r.stdout}${r.stderr} (pictures in ${temp})`);
    fs.rmSync(temp, { recursive: true, force: true });
  } catch (e) {
    console.log(navigateur.journalTexte());
    throw e;
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
});
