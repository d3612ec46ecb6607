// Debian's Chromium under playwright-core, headless, with software WebGL 2 (SwiftShader through
// ANGLE) and a profile of its own that goes at the end: every test starts with empty
// IndexedDB, no cache and no settings.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.VASH_CHROMIUM || '/usr/bin/chromium';
// This folder, tests/web.
export const ICI = path.dirname(fileURLToPath(import.meta.url));

const DRAPEAUX = [
  '--headless=new',
  '--no-sandbox',
  // WebGL 2 without a GPU: ANGLE over SwiftShader ("--use-gl=swiftshader" loses WebGL).
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  // The game's sound starts without a click in the control mode.
  '--autoplay-policy=no-user-gesture-required',
  // Nothing but the page's own server is reached.
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

// The browsers still open: a test that ran out of time (its page stuck in the game) never reaches
// its own `finally`, and an open browser would keep the test file from ending.
const ouverts = new Set();

export async function fermeTout() {
  await Promise.all([...ouverts].map((n) => n.ferme()));
}

// A browser with one page. `journal` gathers what its pages print, their uncaught errors and
// their failed requests, for the test's output.
// `telephone`: a phone's touch screen (touch events, a coarse pointer, a mobile viewport).
export async function ouvreNavigateur({
  viewport = { width: 1024, height: 768 },
  args = [],
  telephone = false,
} = {}) {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'vash-chromium-'));
  const contexte = await chromium.launchPersistentContext(profil, {
    executablePath: CHROMIUM,
    headless: true,
    args: [...DRAPEAUX, ...args],
    viewport,
    ...(telephone ? { hasTouch: true, isMobile: true, deviceScaleFactor: 1 } : {}),
  });
  const journal = [];
  const suit = (page) => {
    page.on('console', (m) => journal.push(`[${m.type()}] ${m.text()}`));
    page.on('pageerror', (e) => journal.push(`[pageerror] ${e.message}`));
    page.on('requestfailed', (r) =>
      journal.push(`[requestfailed] ${r.url()} ${r.failure()?.errorText ?? ''}`),
    );
  };
  contexte.on('page', suit);
  const page = contexte.pages()[0] ?? (await contexte.newPage());
  suit(page);
  const navigateur = {
    contexte,
    page,
    journal,
    // The page's messages, at most `n`, one run of equal lines written once.
    journalTexte(n = 200) {
      const lignes = [];
      for (const l of journal) if (lignes[lignes.length - 1] !== l) lignes.push(l);
      const coupe = lignes.length > n ? [`... ${lignes.length - n} earlier lines`] : [];
      return [...coupe, ...lignes.slice(-n)].map((l) => `  page: ${l}`).join('\n');
    },
    async ferme() {
      ouverts.delete(navigateur);
      await contexte.close().catch(() => {});
      fs.rmSync(profil, { recursive: true, force: true });
    },
  };
  ouverts.add(navigateur);
  return navigateur;
}

// `promesse`, or an error naming `quoi` after `ms`: a page whose main thread never comes back
// (the game stuck in its start) answers nothing, not even Playwright's own calls.
// Long enough for the game's start on a slow machine.
export const DEMARRAGE = 90000;

export async function avant(ms, quoi, promesse) {
  let minuterie;
  const delai = new Promise((_, rejette) => {
    minuterie = setTimeout(() => rejette(new Error(`${quoi}: nothing after ${ms / 1000} s`)), ms);
  });
  try {
    return await Promise.race([promesse, delai]);
  } finally {
    clearTimeout(minuterie);
  }
}

// The site folder and the Linux build, as tests/web/run gives them.
export function dossiers() {
  const racine = path.resolve(ICI, '..', '..');
  const site = path.resolve(racine, process.env.VASH_SITE || 'build-web/site');
  const build = path.resolve(racine, process.env.VASH_BUILD || 'build');
  if (!fs.existsSync(path.join(site, 'fichiers.json'))) {
    throw new Error(`no site in ${site}: build it with scripts/build-web`);
  }
  return { racine, site, build };
}

// The site's manifest as scripts/site-web wrote it: each file's hashed name and size.
export function manifeste(site) {
  return JSON.parse(fs.readFileSync(path.join(site, 'fichiers.json'), 'utf8'));
}

// The files of the first download in `langue`: [the name the bar counts, its entry].
export function premierTelechargement(m, langue) {
  return [
    ['donnees.data', m.donnees.paquet],
    ['donnees.data.js', m.donnees.chargeur],
    [`voix-${langue}`, m.voix[langue].depart],
    ['vashmire.js', m.programme.js],
    ['vashmire.wasm', m.programme.wasm],
  ];
}
