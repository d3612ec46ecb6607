// A static server for the site folder, on the loopback only, at a port the system chooses.
// The tests give it a folder; `options.refuse` names files it answers 404 for and
// `options.lent` files it sends slowly, a megabyte at a time, to watch the download's progress.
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
  const refuse = new Set(options.refuse || []);
  const lent = new Set(options.lent || []);
  const demandes = [];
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
    if (nom.startsWith('..') || path.isAbsolute(nom) || refuse.has(nom)) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    fs.stat(fichier, (erreur, infos) => {
      if (erreur || !infos.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': typeDe(fichier),
        'Content-Length': infos.size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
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
  });
  return new Promise((resoud, rejette) => {
    serveur.on('error', rejette);
    serveur.listen(0, '127.0.0.1', () => {
      const { port } = serveur.address();
      const s = {
        url: `http://127.0.0.1:${port}/`,
        demandes,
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
