// The page on a phone held sideways, played with a finger: "Jouer" tapped, the greeting tapped
// through, the view turned by a drag that stops when the finger lifts, an arrow tapped to walk,
// the saves kept across a reload; and the page held upright, which asks to turn it. Writes the
// two screens to $VASH_ECRAN_PNG when it is set.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, test } from 'node:test';
import { JeuSurPage, lisEcran, position } from './jeu.mjs';
import { avant, DEMARRAGE, dossiers, fermeTout, ouvreNavigateur } from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { racine, site } = dossiers();
after(async () => {
  await fermeTout();
  await fermeServeurs();
});

// A finger on the page, through the browser's own touch events.
class Doigt {
  constructor(cdp, jeu) {
    this.cdp = cdp;
    this.jeu = jeu;
  }
  async envoie(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async pose(x, y) {
    const p = await this.jeu.pointDuJeu(x, y);
    await this.envoie('touchStart', [p]);
    await this.jeu.images(2);
  }
  async glisse(x, y) {
    const p = await this.jeu.pointDuJeu(x, y);
    await this.envoie('touchMove', [p]);
    await this.jeu.images(2);
  }
  async leve() {
    await this.envoie('touchEnd', []);
    await this.jeu.images(4);
  }
  async tape({ x, y }) {
    await this.pose(x, y);
    await this.leve();
  }
  // Scrolls until the line shows, then taps it.
  async tapeLigne(texte) {
    for (let essai = 0; essai < 12; ++essai) {
      const { lignes } = await this.jeu.etat();
      const k = lignes.indexOf(texte);
      if (k >= 0) return this.tape(this.jeu.ecran.ligne(k)).then(() => true);
      await this.tape(this.jeu.ecran.defileBas);
    }
    return false;
  }
}

async function photo(page, nom) {
  if (process.env.VASH_ECRAN_PNG) {
    await page.screenshot({ path: path.join(process.env.VASH_ECRAN_PNG, nom) });
  }
}

test('a phone held sideways: tapped, dragged and walked, the saves kept', {
  timeout: 6 * 60000,
}, async () => {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur({ viewport: { width: 844, height: 390 }, telephone: true });
  const page = navigateur.page;
  const jeu = new JeuSurPage(page, lisEcran(racine));
  try {
    await page.goto(serveur.url + '?lang=fr&seed=1');
    assert.equal(await page.evaluate(() => matchMedia('(pointer: coarse)').matches), true);
    const jouer = page.locator('#jouer');
    await jouer.waitFor({ state: 'visible' });
    await avant(DEMARRAGE, 'the game started by a tap on "Jouer"', (async () => {
      await jouer.tap();
      await page.evaluate(() => window.vashmire.pret);
    })());
    let e = await jeu.attendsTransition();
    assert.equal(e.modeJeu, 4, "zone 1's guide greets the player");
    // The design's shape kept, with bars, on a screen twice as wide as high.
    const cadre = await page.locator('#canvas').boundingBox();
    assert.ok(Math.abs(cadre.width / cadre.height - 4 / 3) < 0.02, JSON.stringify(cadre));
    assert.equal(e.reglages.aspect, 'fit');
    const noScroll = await page.evaluate(() => getComputedStyle(document.body).touchAction);
    assert.equal(noScroll, 'none');
    await photo(page, 'telephone-844x390.png');

    const cdp = await page.context().newCDPSession(page);
    const doigt = new Doigt(cdp, jeu);
    assert.ok(await doigt.tapeLigne('Terminer la conversation'));
    e = await jeu.attendsTransition();
    assert.equal(e.modeJeu, 3, 'exploring after the greeting');

    // A finger held on the right of the world band turns the view; lifted, the view stops.
    await doigt.pose(520, 400);
    await doigt.glisse(1000, 400);
    const avantTour = (await jeu.etat()).anglePanorama;
    await jeu.images(20);
    e = await jeu.etat();
    assert.ok(e.anglePanorama > avantTour, `the view turns (${avantTour} -> ${e.anglePanorama})`);
    await doigt.leve();
    e = await jeu.etat();
    assert.ok(e.sourisY < 128, `the pointer parked out of the band (${e.sourisX}, ${e.sourisY})`);
    const arrete = e.anglePanorama;
    await jeu.images(20);
    assert.equal((await jeu.etat()).anglePanorama, arrete, 'the view stops with the finger');

    // An arrow tapped walks into the room beside.
    const f = jeu.ecran.fleches.find((f) => e.salle[f.passage] !== 0);
    const voisine = {
      ...position(e),
      salleX: e.joueur.salleX + f.dx,
      salleY: e.joueur.salleY + f.dy,
    };
    await doigt.tape(f);
    e = await jeu.attendsTransition();
    assert.deepEqual(position(e), voisine, `arrow ${f.nom}`);

    // The first start's saves, kept by the browser, are there after a reload.
    const slots = () =>
      page.evaluate(() =>
        ['FirstRun.dat', 'save1.dat'].map((n) => window.Module.FS.analyzePath('/sauvegardes/' + n).exists),
      );
    assert.deepEqual(await slots(), [true, true]);
    await page.waitForFunction(() => !window.Module.vashStockage, null, { timeout: 30000 });
    await page.reload();
    await page.waitForFunction(() => window.Module && window.Module.calledRun, null, {
      timeout: 120000,
    });
    assert.deepEqual(await slots(), [true, true]);
  } catch (erreur) {
    console.log(navigateur.journalTexte());
    throw erreur;
  } finally {
    await navigateur.ferme();
  }
});

test('a phone held upright is asked to turn', { timeout: 4 * 60000 }, async () => {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur({ viewport: { width: 390, height: 844 }, telephone: true });
  const page = navigateur.page;
  try {
    await page.goto(serveur.url + '?lang=en&seed=1');
    const jouer = page.locator('#jouer');
    await jouer.waitFor({ state: 'visible' });
    await avant(DEMARRAGE, 'the game started by a tap on "Play"', (async () => {
      await jouer.tap();
      await page.evaluate(() => window.vashmire.pret);
    })());
    const tourne = page.locator('#tourne');
    await tourne.waitFor({ state: 'visible' });
    assert.equal(await tourne.textContent(), 'Turn your phone sideways to play.');
    await photo(page, 'telephone-390x844.png');
  } catch (erreur) {
    console.log(navigateur.journalTexte());
    throw erreur;
  } finally {
    await navigateur.ferme();
  }
});
