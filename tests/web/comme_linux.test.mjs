// The same game in the browser as on Linux: commandes.txt through the Linux binary's control
// mode and through the page's (?control=1), the same answers and pictures within a few levels.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { avant, DEMARRAGE, dossiers, fermeTout, ICI, ouvreNavigateur } from './navigateur.mjs';
import { fermeServeurs, sert } from './serveur.mjs';

const { site, build } = dossiers();
const BINAIRE = path.join(build, 'game', 'vashmire');
const DONNEES = path.join(build, 'game');
// ANGLE over SwiftShader and Mesa's llvmpipe filter and blend a few levels apart (llvmpipe's
// 8-bit path filters the magnified layers, the pointer's light and glow and the tunnel band, up
// to 4 levels from a float filter); and the faint outer texels of the text, which that path lets
// through a little (up to 58 levels) where SwiftShader keeps them black, are about a hundred
// pixels of a picture.
const NIVEAUX = 6;
const PIXELS_HORS_NIVEAUX = 200;
after(async () => {
  await fermeTout();
  await fermeServeurs();
});

// The script's commands, "@" standing for the pictures' folder; comments get no answer.
function commandes(dossierImages) {
  return fs
    .readFileSync(path.join(ICI, 'commandes.txt'), 'utf8')
    .split('\n')
    .filter((l) => l !== '')
    .map((l) => l.replaceAll('@', dossierImages));
}

function surLinux(temp) {
  const images = path.join(temp, 'linux');
  fs.mkdirSync(images);
  const lignes = commandes(images);
  return new Promise((resoud, rejette) => {
    const jeu = spawn(
      BINAIRE,
      ['--control', '--skip-launcher', '--windowed', '--seed', '1', '--lang', 'fr', '--data',
        DONNEES, '--save-dir', path.join(temp, 'sauvegardes-linux')],
      {
        env: {
          ...process.env,
          SDL_VIDEODRIVER: 'offscreen',
          SDL_AUDIODRIVER: 'dummy',
          XDG_CONFIG_HOME: path.join(temp, 'reglages'),
          XDG_DATA_HOME: path.join(temp, 'donnees-utilisateur'),
        },
        stdio: ['pipe', 'pipe', 'pipe'],
      },
    );
    let sortie = '';
    let erreurs = '';
    jeu.stdout.on('data', (d) => (sortie += d));
    jeu.stderr.on('data', (d) => (erreurs += d));
    jeu.on('error', rejette);
    jeu.on('close', (code) => {
      if (code !== 0) rejette(new Error(`the Linux game ended with ${code}:\n${erreurs}`));
      else resoud({ reponses: sortie.split('\n').filter((l) => l !== ''), images });
    });
    jeu.stdin.end(lignes.join('\n') + '\n');
  });
}

async function dansLeNavigateur(temp, navigateur, url) {
  const images = path.join(temp, 'navigateur');
  fs.mkdirSync(images);
  const page = navigateur.page;
  await page.goto(`${url}?control=1&seed=1&lang=fr`);
  const pret = page.evaluate(() => window.vashmire.pret);
  await avant(DEMARRAGE, 'the control mode started (main returned)', pret);
  await page.evaluate(() => window.Module.FS.mkdir('/captures'));
  const reponses = [];
  for (const ligne of commandes('/captures')) {
    const reponse = await page.evaluate((l) => window.vashmire.commande(l), ligne);
    if (ligne.startsWith('#')) {
      assert.equal(reponse, '', `a comment is not answered: ${ligne}`);
      continue;
    }
    reponses.push(reponse);
    const capture = /^shot (.+)$/.exec(ligne);
    if (capture && JSON.parse(reponse).ok) {
      const octets = await page.evaluate(
        (f) => Array.from(window.vashmire.lisFichier(f)),
        capture[1],
      );
      fs.writeFileSync(path.join(images, path.basename(capture[1])), Buffer.from(octets));
    }
  }
  return { reponses, images };
}

// Each side's own folders out of its answers: the data folder (the voice lines' paths) and the
// pictures' folder.
function sans(reponse, ...chemins) {
  for (const c of chemins) reponse = reponse.replaceAll(c, '<dossier>');
  return JSON.parse(reponse);
}

const DELAI = { timeout: 300000 };

test('commandes.txt plays the same game in the browser as on Linux', DELAI, async () => {
  const temp = fs.mkdtempSync(path.join(os.tmpdir(), 'vash-comme-linux-'));
  const serveur = await sert(site);
  const navigateur = await ouvreNavigateur();
  try {
    const [linux, web] = await Promise.all([
      surLinux(temp),
      dansLeNavigateur(temp, navigateur, serveur.url),
    ]);
    const nonCommentees = commandes('').filter((l) => !l.startsWith('#'));
    assert.equal(linux.reponses.length, nonCommentees.length, 'one answer a command on Linux');
    assert.equal(web.reponses.length, nonCommentees.length, 'one answer a command in the browser');
    for (let i = 0; i < nonCommentees.length; ++i) {
      const l = sans(linux.reponses[i], DONNEES, linux.images);
      const w = sans(web.reponses[i], '/donnees', web.images, '/captures');
      assert.deepEqual(w, l, `command ${i + 1}: ${nonCommentees[i]}`);
      assert.notEqual(l.ok, false, `command ${i + 1} fails on Linux: ${nonCommentees[i]}`);
    }

    const images = fs.readdirSync(linux.images).filter((f) => f.endsWith('.png')).sort();
    assert.ok(images.length >= 3, `pictures: ${images}`);
    const differences = [];
    for (const f of images) {
      const r = spawnSync('/usr/bin/python3', [
        path.join(ICI, 'images_proches.py'),
        path.join(linux.images, f),
        path.join(web.images, f),
        String(NIVEAUX),
        String(PIXELS_HORS_NIVEAUX),
      ], { encoding: 'utf8' });
      console.log(`${f}: ${(r.stdout + r.stderr).trim()}`);
      if (r.status !== 0) differences.push(f);
    }
    assert.deepEqual(differences, [], `pictures kept in ${temp}`);
    fs.rmSync(temp, { recursive: true, force: true });
  } catch (e) {
    console.log(`the two runs are in ${temp}\n${navigateur.journalTexte()}`);
    throw e;
  } finally {
    await navigateur.ferme();
    await serveur.ferme();
  }
});

