// The page's start in headless Chromium, as a player on a phone's connection meets it:
//   node bench/page_web.mjs [SITE]        (default build-web/site; scripts/build-web makes it)
// Needs tests/web's test library (tests/web/run installs it). For each case, a fresh profile:
// the bytes that came before the first picture (the page's resource timings), the time from
// the click on "Jouer" (clicked as soon as it shows) to the first picture, and the time until
// every voice line is whole in the game's files. Then a second visit in the same profile: the
// bytes it downloaded (the browser's network events) and its first picture. The throttled case
// uses the browser's own emulation of a 20 Mbit/s line.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { fermeTout, ouvreNavigateur } from '../tests/web/navigateur.mjs';
import { fermeServeurs, sert } from '../tests/web/serveur.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(ici, '..', 'build-web', 'site'));

const CAS = [
  { nom: 'local server', debit: null },
  { nom: '20 Mbit/s', debit: 20e6 },
];

// In the page: the time of the click on "Jouer" and of the first frame drawn after it.
function guette() {
  window.__banc = {};
  document.getElementById('jouer').addEventListener(
    'click',
    () => {
      window.__banc.clic = performance.now();
    },
    { capture: true },
  );
  const image = () => {
    if (window.vashmire && window.Module && window.Module.calledRun) {
      try {
        if (window.vashmire.etat().frame > 0) {
          window.__banc.image = performance.now();
          return;
        }
      } catch (e) {
        // not started yet
      }
    }
    requestAnimationFrame(image);
  };
  requestAnimationFrame(image);
}

// The voice lines whose file holds less than its header announces, in the game's files.
function voixIncompletes() {
  const FS = window.Module.FS;
  let n = 0;
  const parcours = (dossier) => {
    for (const nom of FS.readdir(dossier)) {
      if (nom === '.' || nom === '..') continue;
      const chemin = `${dossier}/${nom}`;
      if (FS.isDir(FS.stat(chemin).mode)) parcours(chemin);
      else if (nom.endsWith('.wav')) {
        const octets = FS.readFile(chemin);
        const annonce = new DataView(octets.buffer, octets.byteOffset, 8).getUint32(4, true) + 8;
        if (octets.length < annonce) ++n;
      }
    }
  };
  parcours('/donnees/voice');
  return n;
}

async function visite(page, reseau, serveur) {
  let octets = 0;
  const ecoute = (e) => {
    octets += e.encodedDataLength;
  };
  reseau.on('Network.loadingFinished', ecoute);
  await page.goto(serveur.url + '?lang=fr');
  await page.evaluate(guette);
  await page.locator('#jouer').click();
  await page.waitForFunction(() => window.__banc.image, null, { timeout: 120000, polling: 50 });
  // What had come by the first frame, on the page's own clock.
  const { clic, image, avantImage } = await page.evaluate(() => {
    const { clic, image } = window.__banc;
    const entrees = [
      ...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource'),
    ];
    const avantImage = entrees
      .filter((e) => e.responseEnd <= image)
      .reduce((n, e) => n + e.transferSize, 0);
    return { clic, image, avantImage };
  });
  await page.waitForFunction(
    () => {
      const v = window.vashmire.voix();
      return v.recues.length === v.total;
    },
    null,
    { timeout: 300000, polling: 200 },
  );
  const voix = (await page.evaluate(() => performance.now())) - clic;
  const incompletes = await page.evaluate(voixIncompletes);
  reseau.off('Network.loadingFinished', ecoute);
  return { avantImage, image: image - clic, voix, incompletes, total: octets };
}

const mo = (n) => (n / 1e6).toFixed(1) + ' MB';
const s = (ms) => (ms / 1000).toFixed(1) + ' s';

for (const cas of CAS) {
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur();
  try {
    const page = navigateur.page;
    const reseau = await page.context().newCDPSession(page);
    await reseau.send('Network.enable');
    if (cas.debit) {
      await reseau.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: 40,
        downloadThroughput: cas.debit / 8,
        uploadThroughput: cas.debit / 8,
      });
    }
    const p = await visite(page, reseau, serveur);
    console.log(
      `${cas.nom}, first visit: ${mo(p.avantImage)} before the first picture, which came ` +
        `${s(p.image)} after "Jouer"; every voice line ${s(p.voix)} after it ` +
        `(${p.incompletes} incomplete); ${mo(p.total)} in all`,
    );
    const d = await visite(page, reseau, serveur);
    console.log(
      `${cas.nom}, second visit: ${mo(d.total)} downloaded, the first picture ` +
        `${s(d.image)} after "Jouer"`,
    );
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
}
await fermeTout();
await fermeServeurs();
