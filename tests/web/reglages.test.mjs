// The settings screen in the page: opened by the gear, its controls clicked with the real
// pointer, the choices kept by the browser and given back after a reload, the other language's
// voices fetched once it is chosen.
import assert from 'node:assert/strict';
import { after, test } from 'node:test';
import { attendsPersistance, JeuSurPage, lisEcran } from './jeu.mjs';
import {
  avant,
  DEMARRAGE,
  dossiers,
  fermeTout,
  manifeste,
  ouvreNavigateur,
} from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { racine, site } = dossiers();
const SITE = manifeste(site);
after(async () => {
  await fermeTout();
  await fermeServeurs();
});

// The places of the settings screen, in the design's pixels (screen/ecran_reglages.cpp).
const LANGUE_PLUS = { x: 825, y: 408 };
const MUSIQUE_CRAN_3 = { x: 596 + 2 * 21 + 8, y: 282 };
const RETOUR = { x: 512, y: 616 };

async function joue(page) {
  const bouton = page.locator('#jouer');
  await bouton.waitFor({ state: 'visible' });
  await avant(DEMARRAGE, 'the game started by its button', (async () => {
    await bouton.click();
    await page.evaluate(() => window.vashmire.pret);
  })());
}

test('the settings: the gear opens them, a choice is kept across a reload', {
  timeout: 5 * 60000,
}, async () => {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur();
  const page = navigateur.page;
  const jeu = new JeuSurPage(page, lisEcran(racine));
  try {
    await page.goto(serveur.url + '?seed=1');
    await joue(page);
    let e = await jeu.attendsTransition();
    const premiere = e.langue;
    const autre = premiere === 'fr' ? 'en' : 'fr';
    assert.equal(e.reglages.language, 'auto');

    await page.locator('#reglages').click();
    await jeu.images(2);
    e = await jeu.etat();
    assert.equal(e.reglages.ouvert, true, 'the gear opens the settings');
    const frame = e.frame;
    for (let i = 0; i < 3 && e.reglages.language !== autre; ++i) {
      await jeu.clic(LANGUE_PLUS);
      e = await jeu.etat();
    }
    assert.equal(e.reglages.language, autre);
    assert.equal(e.langue, autre, 'the texts follow at once');
    await jeu.clic(MUSIQUE_CRAN_3);
    e = await jeu.etat();
    assert.equal(e.reglages.volume_music, 30);
    assert.equal(e.volumes.musique, 30);
    assert.ok(e.frame > frame, 'the screen draws its frames');
    assert.ok(await attendsPersistance(page, '/sauvegardes/vashmire.ini'), 'kept by the browser');
    await page.waitForFunction(
      (nom) => performance.getEntriesByType('resource').some((r) => r.name.includes(nom)),
      SITE.voix[autre].depart.url,
      { timeout: 60000 },
    );
    await jeu.clic(RETOUR);
    e = await jeu.etat();
    assert.equal(e.reglages.ouvert, false);

    // Another visit starts in the language chosen, with its voices.
    await page.reload();
    await page.waitForFunction(() => window.Module && window.Module.calledRun, null, {
      timeout: 120000,
    });
    assert.equal(await page.evaluate(() => document.documentElement.lang), autre);
    await joue(page);
    e = await jeu.attendsTransition();
    assert.equal(e.langue, autre);
    assert.equal(e.reglages.language, autre);
    assert.equal(e.reglages.volume_music, 30);
    assert.equal(e.volumes.musique, 30);
  } catch (erreur) {
    console.log(navigateur.journalTexte());
    throw erreur;
  } finally {
    await navigateur.ferme();
  }
});
