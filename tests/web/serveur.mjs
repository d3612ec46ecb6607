// A static server for the site folder, on the loopback only, at a port the system chooses.
// The tests give it a folder; `options.refuse` names files it answers 404 for (a list, or a
// test of the name), `options.lent` files it sends slowly, a megabyte at a time, to watch the
// download's progress, and `options.retient` (a test of the name) files whose answers wait until
// the test no longer holds them and calls `libere()`. Like the usual static hosts it gives each
// file an ETag and answers 304 to a request that names it.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.gz': 'application/gzip',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

export function typeDe(fichier) {
  return TYPES[path.extname(fichier).toLowerCase()] || 'application/octet-stream';
}

const ouverts = new Set();

// Closes the servers of the tests that ran out of time.
export async function fermeServeurs() {
  await Promise.all([...ouverts].map((s) => s.ferme()));
}

// Resolves to { url, demandes, ferme() }: `demandes` lists the paths asked for, in order.
export function sert(dossier, options = {}) {
  const racine = path.resolve(dossier);
  const refuse =
    typeof options.refuse === 'function'
      ? options.refuse
      : ((liste) => (nom) => liste.has(nom))(new Set(options.refuse || []));
  const lent = new Set(options.lent || []);
  const retient = options.retient || (() => false);
  const demandes = [];
  // Each answer: its path, its status and the bytes of its body.
  const reponses = [];
  // The answers held back: [name, the function that sends it].
  let retenues = [];
  const serveur = http.createServer((req, res) => {
    let chemin;
    try {
      chemin = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    demandes.push(chemin);
    if (chemin.endsWith('/')) chemin += 'index.html';
    const fichier = path.join(racine, chemin);
    const nom = path.relative(racine, fichier);
    const introuvable = () => {
      reponses.push({ chemin, statut: 404, octets: 0 });
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    };
    if (nom.startsWith('..') || path.isAbsolute(nom) || refuse(nom)) {
      introuvable();
      return;
    }
    const envoie = () => fs.stat(fichier, (erreur, infos) => {
      if (erreur || !infos.isFile()) {
        introuvable();
        return;
      }
      const etiquette = `"${infos.size.toString(16)}-${Math.floor(infos.mtimeMs).toString(16)}"`;
      const entetes = {
        'Cache-Control': 'no-cache',
        ETag: etiquette,
        'Last-Modified': infos.mtime.toUTCString(),
      };
      if (req.headers['if-none-match'] === etiquette) {
        reponses.push({ chemin, statut: 304, octets: 0 });
        res.writeHead(304, entetes).end();
        return;
      }
      res.writeHead(200, {
        ...entetes,
        'Content-Type': typeDe(fichier),
        'Content-Length': infos.size,
      });
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      reponses.push({ chemin, statut: 200, octets: infos.size });
      if (!lent.has(nom)) {
        fs.createReadStream(fichier).pipe(res);
        return;
      }
      const flux = fs.createReadStream(fichier, { highWaterMark: 1 << 20 });
      flux.on('data', (morceau) => {
        flux.pause();
        res.write(morceau);
        setTimeout(() => flux.resume(), 60);
      });
      flux.on('end', () => res.end());
    });
    if (retient(nom)) retenues.push([nom, envoie]);
    else envoie();
  });
  return new Promise((resoud, rejette) => {
    serveur.on('error', rejette);
    serveur.listen(0, '127.0.0.1', () => {
      const { port } = serveur.address();
      const s = {
        url: `http://127.0.0.1:${port}/`,
        demandes,
        reponses,
        // The names of the answers held back now.
        retenues: () => retenues.map(([nom]) => nom),
        // Sends the answers held back that the test no longer holds.
        libere() {
          const parties = retenues.filter(([nom]) => !retient(nom));
          retenues = retenues.filter(([nom]) => retient(nom));
          for (const [, envoie] of parties) envoie();
        },
        ferme: () =>
          new Promise((fin) => {
            ouverts.delete(s);
            serveur.closeAllConnections();
            serveur.close(() => fin());
          }),
      };
      ouverts.add(s);
      resoud(s);
    });
  });
}
