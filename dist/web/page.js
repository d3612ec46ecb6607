// The page of the browser build: the launcher while the game downloads, the save folder kept in
// the browser, then the game on the canvas once the player clicks "Jouer". `?control=1` starts
// the control mode at once for the tests; `?lang=fr|en` chooses the language, `?seed=N` the
// world.
'use strict';

(function () {
  const parametres = new URLSearchParams(location.search);
  const controle = parametres.get('control') === '1';
  // A finger is the pointer: a phone or a tablet.
  const tactile = window.matchMedia('(pointer: coarse)').matches;
  // A connection the player pays by the byte, or asks to spare: nothing big comes before "Jouer".
  const connexion = navigator.connection || {};
  const economise = !controle && (connexion.saveData === true || connexion.type === 'cellular');

  // What the site holds (scripts/site-web): each file's hashed name and size.
  const SITE = self.VASH_SITE;

  // "fr-CA" -> "fr"; null for a language the game does not speak.
  function codeLangue(etiquette) {
    const m = /^[a-z]+/i.exec(etiquette || '');
    const code = m ? m[0].toLowerCase() : '';
    return SITE.langues.includes(code) ? code : null;
  }

  // As the game reads the system's languages: the first it speaks, English when the list names
  // only others, French when it names none.
  function langueDesPreferences(liste) {
    for (const etiquette of liste) {
      const code = codeLangue(etiquette);
      if (code) return code;
    }
    return liste.length ? 'en' : 'fr';
  }

  const langueDemandee = codeLangue(parametres.get('lang'));
  const preferences = navigator.languages || (navigator.language ? [navigator.language] : []);
  const langueDuNavigateur = langueDesPreferences(preferences);
  // The control mode is French unless told, so that its answers never depend on the browser.
  // The language the player chose in the game's settings comes in once they are read back.
  let langue = langueDemandee || (controle ? 'fr' : langueDuNavigateur);

  const TEXTES = {
    fr: {
      jouer: 'Jouer',
      chargement: 'Chargement…',
      chargementMo: (a, b) => `Chargement… ${a} / ${b} Mo`,
      demarrage: 'Démarrage…',
      pret: 'Prêt à jouer.',
      aTelecharger: (mo, voix) =>
        `« Jouer » télécharge ${mo} Mo, puis les voix (${voix} Mo) pendant la partie.`,
      voixEnRetard: 'Les voix arriveront dès que la connexion le permettra ; le jeu continue.',
      tourne: 'Tournez votre téléphone pour jouer.',
      aide: 'Alt+Entrée : plein écran',
      pleinEcran: 'Plein écran (Alt+Entrée)',
      reglages: 'Réglages (Échap)',
      sansWebgl:
        "Vous avez besoin d'un navigateur gérant WebGL 2 pour jouer. Pour le mettre à jour " +
        "rendez vous sur le site de son éditeur. S'il est à jour, vérifiez que " +
        "l'accélération graphique est activée dans ses réglages.",
      tropAncien:
        'Votre navigateur est trop ancien pour ce jeu. Pour le mettre à jour rendez vous sur le ' +
        'site de son éditeur.',
      echecTelechargement: (detail) =>
        `Le téléchargement du jeu a échoué (${detail}). Vérifiez votre connexion, puis ` +
        'rechargez la page.',
      echecJeu: (detail) =>
        `Le jeu s'est arrêté sur une erreur (${detail}). Rechargez la page pour le relancer.`,
      fin: 'La partie est terminée. « Jouer » en commence une autre.',
    },
    en: {
      jouer: 'Play',
      chargement: 'Loading…',
      chargementMo: (a, b) => `Loading… ${a} / ${b} MB`,
      demarrage: 'Starting…',
      pret: 'Ready to play.',
      aTelecharger: (mo, voix) =>
        `“Play” downloads ${mo} MB, then the voices (${voix} MB) while you play.`,
      voixEnRetard: 'The voices will come when the connection allows; the game goes on.',
      tourne: 'Turn your phone sideways to play.',
      aide: 'Alt+Enter: full screen',
      pleinEcran: 'Full screen (Alt+Enter)',
      reglages: 'Settings (Esc)',
      sansWebgl:
        'You need a browser with WebGL 2 to play. To update it, go to the website of its ' +
        'maker. If it is up to date, check that hardware acceleration is turned on in its ' +
        'settings.',
      tropAncien:
        'Your browser is too old for this game. To update it, go to the website of its maker.',
      echecTelechargement: (detail) =>
        `Downloading the game failed (${detail}). Check your connection, then reload the page.`,
      echecJeu: (detail) =>
        `The game stopped on an error (${detail}). Reload the page to restart it.`,
      fin: 'The game is over. “Play” starts another one.',
    },
  };
  let t = TEXTES[langue];

  const $ = (id) => document.getElementById(id);
  const scene = $('scene');
  const canvas = $('canvas');
  const lanceur = $('lanceur');
  const barre = $('barre');
  const avance = $('avance');
  const statut = $('statut');
  const message = $('message');
  const jouer = $('jouer');
  const imageJouer = $('image-jouer');
  const pleinEcran = $('plein-ecran');
  const boutonReglages = $('reglages');
  const voixAvance = $('voix-avance');
  const voixMessage = $('voix-message');

  if (controle) document.body.classList.add('controle');
  imageJouer.addEventListener('error', () => {
    jouer.textContent = t.jouer;
  });
  // The page's own words, in `langue`.
  function ecritTextes() {
    t = TEXTES[langue];
    document.documentElement.lang = langue;
    // The button's word is in its picture, one per language; a plain button when it is missing.
    imageJouer.alt = t.jouer;
    imageJouer.src = (langue === 'fr' ? '' : langue + '/') + 'lanceur/jouer1.bmp';
    $('aide').textContent = t.aide;
    pleinEcran.title = t.pleinEcran;
    pleinEcran.setAttribute('aria-label', t.pleinEcran);
    boutonReglages.title = t.reglages;
    boutonReglages.setAttribute('aria-label', t.reglages);
    $('tourne').textContent = t.tourne;
    voixMessage.textContent = t.voixEnRetard;
    statut.textContent = t.chargement;
  }
  ecritTextes();

  // --- What the tests (and a curious player's console) see of the game.

  let resoudPret, rejettePret;
  const pret = new Promise((resoud, rejette) => {
    resoudPret = resoud;
    rejettePret = rejette;
  });
  pret.catch(() => {}); // a failure is shown on the page; nobody need wait on it
  const vashmire = {
    pret,
    etat: () => JSON.parse(Module.ccall('vash_etat', 'string', [], [])),
  };
  if (controle) {
    vashmire.commande = (ligne) => Module.ccall('vash_commande', 'string', ['string'], [ligne]);
    vashmire.lisFichier = (chemin) => Module.FS.readFile(chemin);
  }
  window.vashmire = vashmire;

  // --- The page's states.

  let moduleInitialise = false;
  let clique = controle;
  let demarre = false;
  let echoue = false;
  let fini = false;
  let derniereErreur = '';

  function montreEchec(texte) {
    if (echoue) return;
    echoue = true;
    console.error('vashmire: ' + texte);
    message.textContent = texte;
    message.hidden = false;
    barre.hidden = true;
    statut.textContent = '';
    // Nothing left to start.
    jouer.disabled = true;
    jouer.hidden = true;
    $('aide').hidden = true;
    lanceur.hidden = false;
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    rejettePret(new Error(texte));
  }

  // The runtime cannot start twice: "Jouer" reloads the page.
  function montreFin() {
    if (fini || echoue) return;
    fini = true;
    barre.hidden = true;
    statut.textContent = t.fin;
    jouer.disabled = false;
    lanceur.hidden = false;
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    jouer.focus();
  }

  // --- The download. The first download is the program, the data package (made by
  // emscripten's file packager: its loader and its contents) and the first voice package of the
  // page's language; the other voice packages come while the game runs (voix.js). Every file
  // travels gzipped under a name that carries its hash: the page keeps what it downloads in the
  // browser's Cache Storage, so that a second visit downloads nothing, and a new version of the
  // site, whose files are named anew, never mixes with an old one. The page fetches the contents
  // itself, counting the first download's bytes and inflating them as they come, and hands them
  // to the data's loader (getPreloadedPackage); the module is compiled while it downloads.

  // Each file's bytes received and announced; null until its answer has come.
  const telechargements = {};
  let telechargementFini = false;
  const paquetsRecus = {};

  function megaoctets(octets, total) {
    const chiffres = total < 10e6 ? 1 : 0;
    return new Intl.NumberFormat(langue, {
      minimumFractionDigits: chiffres,
      maximumFractionDigits: chiffres,
    }).format(octets / 1e6);
  }

  // What the first download is in `langue`.
  const premierTelechargement = () => ({
    'donnees.data': SITE.donnees.paquet,
    [`voix-${langue}`]: SITE.voix[langue].depart,
    'vashmire.wasm': SITE.programme.wasm,
  });

  // The bytes "Jouer" downloads in `langue`, and the voices that come during the game.
  function aTelecharger() {
    const somme = (entrees) => entrees.reduce((n, e) => n + e.taille, 0);
    return {
      premier: somme(Object.values(premierTelechargement())),
      voix: somme(Object.values(SITE.voix[langue].zones)),
    };
  }

  function montreProgression() {
    if (echoue || demarre) return;
    const suivis = Object.values(telechargements);
    // The total only once every file has told its size, so that it never grows.
    if (suivis.some((d) => !d)) return;
    let charge = 0;
    let total = 0;
    for (const d of suivis) {
      charge += d.charge;
      total += Math.max(d.total, d.charge); // a server may announce fewer bytes than it sends
    }
    const part = total ? Math.min(100, (100 * charge) / total) : 100;
    avance.style.width = part.toFixed(1) + '%';
    barre.setAttribute('aria-valuenow', String(Math.round(part)));
    telechargementFini = suivis.every((d) => d.fini);
    if (moduleInitialise) return;
    statut.textContent = telechargementFini
      ? t.demarrage
      : t.chargementMo(megaoctets(charge, total), megaoctets(total, total));
  }

  class ErreurTelechargement extends Error {}

  // The site's files kept by the browser, one store for the page's address; null where the
  // browser has none (a page on plain http away from this machine), which then relies on its
  // HTTP cache.
  const NOM_CACHE = 'vashmire ' + location.pathname;
  let cache;
  function ouvreCache() {
    if (cache === undefined) {
      cache = self.caches ? caches.open(NOM_CACHE).catch(() => null) : Promise.resolve(null);
    }
    return cache;
  }

  // The answer for a file of the site: the one kept (`gardee`), else the server's, kept as it
  // comes.
  async function demande(nom) {
    const garde = await ouvreCache();
    if (garde) {
      const reponse = await garde.match(nom).catch(() => null);
      if (reponse) return { reponse, gardee: true };
    }
    const reponse = await fetch(nom);
    if (!reponse.ok) {
      throw new ErreurTelechargement(`${nom} : ${reponse.status} ${reponse.statusText}`);
    }
    // A file cut off on its way is not kept; a full storage keeps nothing.
    if (garde) garde.put(nom, reponse.clone()).catch(() => {});
    return { reponse, gardee: false };
  }

  async function oublieFichier(nom) {
    const garde = await ouvreCache();
    if (garde) await garde.delete(nom).catch(() => {});
  }

  // `lecture` of the answer for a file of the site. A kept file that does not read (a damaged
  // store, a failing disk) leaves the store and comes again from the server.
  async function lis(nom, lecture) {
    const { reponse, gardee } = await demande(nom);
    try {
      return await lecture(reponse);
    } catch (erreur) {
      await oublieFichier(nom);
      if (gardee) return lis(nom, lecture);
      throw erreur;
    }
  }

  // What an earlier version of the site left in the store goes, once this one runs.
  async function oublieAnciensFichiers() {
    const garde = await ouvreCache();
    if (!garde) return;
    const actuels = new Set([SITE.programme.js.url, SITE.programme.wasm.url]);
    actuels.add(SITE.donnees.paquet.url).add(SITE.donnees.chargeur.url);
    for (const v of Object.values(SITE.voix)) {
      actuels.add(v.depart.url);
      for (const z of Object.values(v.zones)) actuels.add(z.url);
    }
    for (const requete of await garde.keys()) {
      const nom = new URL(requete.url).pathname.split('/').pop();
      if (!actuels.has(nom)) await garde.delete(requete);
    }
  }

  // The body of `reponse`, its bytes counted under `nom` as they pass.
  function compte(nom, reponse) {
    const suivi = { charge: 0, total: Number(reponse.headers.get('Content-Length')) || 0 };
    telechargements[nom] = suivi;
    montreProgression();
    const lecteur = reponse.body.getReader();
    return new ReadableStream({
      async pull(sortie) {
        const { done, value } = await lecteur.read();
        if (done) {
          suivi.fini = true;
          suivi.total = suivi.charge;
          montreProgression();
          sortie.close();
          return;
        }
        suivi.charge += value.byteLength;
        montreProgression();
        sortie.enqueue(value);
      },
      cancel: (raison) => lecteur.cancel(raison),
    });
  }

  // The body of a gzipped file, inflated as it comes, its bytes counted under `nom` when one is
  // given. A server that says it sends the file gzipped has the browser inflate it already.
  function inflate(nom, reponse) {
    const flux = nom ? compte(nom, reponse) : reponse.body;
    if (/gzip/.test(reponse.headers.get('Content-Encoding') || '')) return flux;
    return flux.pipeThrough(new DecompressionStream('gzip'));
  }

  // The inflated bytes of a file of the site, counted in the bar under `compteur` when one is
  // given.
  const octetsDe = (nom, compteur = null) =>
    lis(nom, (reponse) => new Response(inflate(compteur, reponse)).arrayBuffer());

  // A package of the first download, counted in the bar, kept under `nom` for its reader.
  async function telechargePaquet(nom, entree) {
    paquetsRecus[nom] = await octetsDe(entree.url, nom);
  }

  const voix = VashVoix({
    manifeste: SITE.voix,
    // A voice package of the game's background: not counted, nothing shown but its failure.
    telecharge: (entree) => octetsDe(entree.url),
    oublie: (entree) => oublieFichier(entree.url),
    FS: () => Module.FS,
    surEchec: () => {
      voixMessage.hidden = false;
      setTimeout(() => {
        voixMessage.hidden = true;
      }, 10000);
    },
    surAvance: (recus, total) => {
      voixAvance.style.width = total ? `${(100 * recus) / total}%` : '100%';
      voixAvance.hidden = controle || recus >= total;
    },
  });
  vashmire.voix = () => voix.etat();
  // The lines the game has said, waited for or forgotten, in order: [state, path], the latest
  // thousand at most.
  vashmire.voixDites = [];

  // Started once the browser is known to show the game.
  let moduleCompile = null;
  // On a connection to spare, the download waits for "Jouer": what starts it then.
  let attendJouer = null;
  const compileModule = () =>
    lis(SITE.programme.wasm.url, (reponse) =>
      WebAssembly.compileStreaming(
        new Response(inflate('vashmire.wasm', reponse), {
          headers: { 'Content-Type': 'application/wasm' },
        }),
      ),
    );

  // Saves, the first-start marker and the settings live in the browser's IndexedDB: read back
  // before the game starts. The game writes them back itself after each change.
  function monteSauvegardes() {
    const FS = Module.FS;
    const IDBFS = (FS.filesystems && FS.filesystems.IDBFS) || window.IDBFS;
    try {
      FS.mkdir('/sauvegardes');
    } catch (e) {
      // already there
    }
    FS.mount(IDBFS, {}, '/sauvegardes');
    Module.addRunDependency('sauvegardes');
    FS.syncfs(true, (erreur) => {
      // Without IndexedDB (some private windows) the game still plays, its saves lasting
      // as long as the tab.
      if (erreur) console.warn('vashmire: the saves kept by the browser could not be read', erreur);
      reglagesDUnTelephone();
      appliqueAspect();
      Module.removeRunDependency('sauvegardes');
    });
  }

  // The language of the settings the game wrote in the browser (emscripten's IDBFS keeps each
  // file under its path), read before the voices are chosen; nothing when there is none.
  function lisLangueReglee() {
    return new Promise((resoud) => {
      let ouverture;
      try {
        ouverture = indexedDB.open('/sauvegardes');
      } catch (e) {
        resoud();
        return;
      }
      // No saves yet: the game makes the store itself.
      ouverture.onupgradeneeded = () => ouverture.transaction.abort();
      ouverture.onerror = () => resoud();
      ouverture.onsuccess = () => {
        const base = ouverture.result;
        const fin = (contenu) => {
          base.close();
          const code = langueDuFichier(contenu);
          if (code && code !== langue) {
            langue = code;
            ecritTextes();
          }
          resoud();
        };
        try {
          const lecture = base
            .transaction(['FILE_DATA'], 'readonly')
            .objectStore('FILE_DATA')
            .get('/sauvegardes/vashmire.ini');
          lecture.onsuccess = () => fin(lecture.result && lecture.result.contents);
          lecture.onerror = () => fin(null);
        } catch (e) {
          fin(null);
        }
      };
    });
  }

  // "language = en" of a settings file's bytes; null for "auto" or none.
  function langueDuFichier(contenu) {
    if (!contenu) return null;
    const m = /^\s*language\s*=\s*([a-z]+)\s*$/m.exec(new TextDecoder().decode(contenu));
    return m ? codeLangue(m[1]) : null;
  }

  // The settings file as the game has it now; null when there is none.
  function reglagesDuJeu() {
    try {
      return Module.FS.readFile('/sauvegardes/vashmire.ini');
    } catch (e) {
      return null;
    }
  }

  // "fit" keeps the 4:3 design with bars around it: the page sizes the canvas so.
  function appliqueAspect() {
    const contenu = reglagesDuJeu();
    const m = contenu && /^\s*aspect\s*=\s*(\w+)\s*$/m.exec(new TextDecoder().decode(contenu));
    scene.classList.toggle('ajuste', !!m && m[1] === 'fit');
  }

  // A first visit from a phone or a tablet keeps the design's shape: a wide phone would stretch
  // it out of all proportion. The player may choose "stretch" in the settings.
  function reglagesDUnTelephone() {
    if (!tactile || controle || reglagesDuJeu()) return;
    try {
      Module.FS.writeFile('/sauvegardes/vashmire.ini', '# Vashmire settings\naspect = fit\n');
    } catch (e) {
      // the game's own defaults, then
    }
  }

  // A language chosen in the game's settings: its voices come from then on.
  function chargeVoixReglees() {
    const contenu = reglagesDuJeu();
    if (contenu) voix.choisitLangue(langueDuFichier(contenu) || langueDuNavigateur);
  }

  window.Module = {
    canvas,
    preRun: [
      monteSauvegardes,
      // What the game's setting "the system's language" stands for in a page.
      () => {
        Module.ENV.LANGUAGE = langueDuNavigateur;
      },
      // The first voice package, before the game looks for its lines.
      () => {
        VashVoix.ecrit(Module.FS, '/donnees', paquetsRecus[`voix-${langue}`]);
        delete paquetsRecus[`voix-${langue}`];
      },
    ],
    // The zones in the order the game wants their voices, the player's own first.
    vashZones: (zones) => voix.ordonne(zones),
    // A line the game says ("joue"), waits for ("attend") or forgets ("oublie").
    vashVoix: (etat, chemin) => {
      if (vashmire.voixDites.push([etat, chemin]) > 1000) vashmire.voixDites.splice(0, 500);
    },
    // The settings screen's "Plein écran": the page's full screen.
    vashPleinEcran: (plein) => {
      if (plein !== !!document.fullscreenElement) basculePleinEcran();
    },
    // The game has written a file of the saves folder (the settings among them).
    vashEcrit: () => {
      chargeVoixReglees();
      appliqueAspect();
    },
    print: (texte) => console.log(texte),
    printErr: (texte) => {
      derniereErreur = texte;
      console.warn(texte);
    },
    // Each loader takes its package from here, once.
    getPreloadedPackage: (nom) => {
      const contenu = paquetsRecus[nom];
      delete paquetsRecus[nom];
      return contenu;
    },
    instantiateWasm: (imports, recoit) => {
      moduleCompile
        .then((module) => WebAssembly.instantiate(module, imports).then((i) => recoit(i, module)))
        .catch(echecChargement);
      return {}; // instantiated later
    },
    onRuntimeInitialized: () => {
      moduleInitialise = true;
      if (echoue) return;
      avance.style.width = '100%';
      barre.setAttribute('aria-valuenow', '100');
      statut.textContent = clique ? t.demarrage : t.pret;
      essaieDeLancer();
    },
    onAbort: (raison) => montreEchec(t.echecJeu(String(raison || derniereErreur || '?'))),
    onExit: (code) => {
      if (code) montreEchec(t.echecJeu(derniereErreur || String(code)));
      else montreFin();
    },
    // The game calls it when the player has quit.
    vashFin: () => montreFin(),
  };

  function echecChargement(erreur) {
    const detail = String((erreur && erreur.message) || erreur)
      .replace(/^Uncaught (Error: )?/, '')
      .replace(/https?:\/\/\S*\/([^/\s]+)/g, '$1'); // the file's name is enough
    const reseau =
      erreur instanceof ErreurTelechargement ||
      erreur instanceof TypeError || // fetch's network failure
      /NetworkError|\.data|\.wasm/.test(detail);
    montreEchec(reseau ? t.echecTelechargement(detail) : t.echecJeu(detail));
  }

  // What goes wrong outside the runtime's own reports: a file that does not come (the data
  // package throws from its request's handlers), a script that does not run.
  window.addEventListener('error', (e) => {
    const texte = String(e.message || (e.error && e.error.message) || '');
    if (texte.startsWith('ResizeObserver loop')) return;
    echecChargement(e.error instanceof Error ? e.error : texte);
  });
  window.addEventListener('unhandledrejection', (e) => {
    if (!demarre) echecChargement(e.reason);
  });

  // --- Start.

  function essaieDeLancer() {
    if (!moduleInitialise || !clique || demarre || echoue) return;
    demarre = true;
    lanceur.hidden = true;
    canvas.hidden = false;
    document.body.classList.add('en-jeu');
    pleinEcran.hidden = controle;
    boutonReglages.hidden = controle;
    canvas.focus();
    const args = ['--lang', langue];
    if (controle) args.unshift('--control');
    // The same world again, for the tests and for a bug report.
    const graine = parametres.get('seed');
    if (graine && /^\d+$/.test(graine)) args.push('--seed', graine);
    let code;
    try {
      code = Module.callMain(args);
    } catch (e) {
      console.error(e); // its stack, for a bug report
      montreEchec(t.echecJeu(String((e && e.message) || e)));
      return;
    }
    // main returns at once, the game running its frames in the browser's loop; a status
    // other than 0 is the game refusing to start, having said why on its error stream.
    if (code) {
      montreEchec(t.echecJeu(derniereErreur || String(code)));
      return;
    }
    resoudPret();
    // Once the game has drawn its first frame (its own animation frame comes before this one):
    // the rest of the voices come now, and what an older site left goes.
    requestAnimationFrame(() => {
      voix.demarre(langue);
      oublieAnciensFichiers().catch(() => {});
    });
  }

  jouer.addEventListener('click', () => {
    if (fini) {
      location.reload();
      return;
    }
    if (clique) return;
    clique = true;
    // A phone plays in full screen, held sideways; asked inside the tap, as browsers require.
    if (tactile && !document.fullscreenElement) {
      basculePleinEcran();
      if (screen.orientation && screen.orientation.lock) {
        screen.orientation.lock('landscape').catch(() => {});
      }
    }
    if (attendJouer) {
      statut.textContent = t.chargement;
      attendJouer();
    }
    if (!moduleInitialise) {
      jouer.disabled = true;
      if (telechargementFini) statut.textContent = t.demarrage;
    }
    essaieDeLancer();
  });

  // A controller in hand presses "Jouer" with A or Start (the standard mapping's buttons 0 and
  // 9); in the game, SDL reads it.
  let guetteLance = false;
  function guetteManette() {
    if (demarre || echoue) {
      guetteLance = false;
      return;
    }
    for (const m of navigator.getGamepads ? navigator.getGamepads() : []) {
      const appuye = (i) => m && m.buttons[i] && m.buttons[i].pressed;
      if ((appuye(0) || appuye(9)) && !jouer.disabled && !jouer.hidden && !clique) jouer.click();
    }
    requestAnimationFrame(guetteManette);
  }
  window.addEventListener('gamepadconnected', () => {
    if (guetteLance) return;
    guetteLance = true;
    requestAnimationFrame(guetteManette);
  });

  // --- Full screen: the button and Alt+Enter, which the page keeps from the game.

  function basculePleinEcran() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (scene.requestFullscreen) {
      scene.requestFullscreen({ navigationUI: 'hide' }).catch((e) => {
        console.warn('vashmire: no full screen', e);
      });
    } else if (scene.webkitRequestFullscreen) {
      scene.webkitRequestFullscreen();
    }
  }

  const estAltEntree = (e) =>
    e.altKey && (e.key === 'Enter' || e.code === 'Enter' || e.code === 'NumpadEnter');
  for (const genre of ['keydown', 'keypress', 'keyup']) {
    window.addEventListener(
      genre,
      (e) => {
        if (!estAltEntree(e)) return;
        e.preventDefault();
        e.stopImmediatePropagation();
        if (genre === 'keydown' && !e.repeat) basculePleinEcran();
      },
      true,
    );
  }
  pleinEcran.addEventListener('click', () => {
    basculePleinEcran();
    if (demarre) canvas.focus();
  });
  boutonReglages.addEventListener('click', () => {
    Module.ccall('vash_reglages', null, [], []);
    canvas.focus();
  });
  document.addEventListener('fullscreenchange', () => {
    if (demarre && !fini && !echoue) canvas.focus();
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // --- Loading: nothing big comes before the browser is known to show the game.

  function gereWebgl2() {
    try {
      const gl = document.createElement('canvas').getContext('webgl2');
      if (!gl) return false;
      const perte = gl.getExtension('WEBGL_lose_context');
      if (perte) perte.loseContext();
      return true;
    } catch (e) {
      return false;
    }
  }

  // A small gzipped file of the site (not counted in the progress), inflated, as an address the
  // page can use.
  const adresse = (octets, type) => URL.createObjectURL(new Blob([octets], { type }));
  const inflee = async (chemin, type) => adresse(await octetsDe(chemin), type);

  function chargeScript(src) {
    return new Promise((resoud, rejette) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resoud;
      s.onerror = () => rejette(new ErreurTelechargement(src));
      document.body.appendChild(s);
    });
  }

  if (!gereWebgl2()) {
    montreEchec(t.sansWebgl);
    return;
  }
  if (
    typeof DecompressionStream === 'undefined' ||
    typeof WebAssembly === 'undefined' ||
    !WebAssembly.compileStreaming
  ) {
    montreEchec(t.tropAncien);
    return;
  }
  // The launcher's pictures first: on a slow line they would wait behind the game.
  function commence() {
    if (economise && !clique) {
      // The size first; the player chooses.
      const { premier, voix } = aTelecharger();
      statut.textContent = t.aTelecharger(megaoctets(premier, premier), megaoctets(voix, voix));
      attendJouer = commence;
      return;
    }
    attendJouer = null;
    const premier = premierTelechargement();
    for (const nom of Object.keys(premier)) telechargements[nom] = null;
    moduleCompile = compileModule();
    moduleCompile.catch(echecChargement);
    const paquets = Object.entries(premier).filter(([nom]) => nom !== 'vashmire.wasm');
    // The data's loader and the program's script, small, come alongside; they run once the
    // packages are in.
    const scripts = [SITE.donnees.chargeur, SITE.programme.js].map((e) =>
      inflee(e.url, 'text/javascript'),
    );
    Promise.all([...paquets.map(([nom, entree]) => telechargePaquet(nom, entree)), ...scripts])
      .then(async () => {
        for (const script of scripts) await chargeScript(await script);
      })
      .catch(echecChargement);
  }
  // The launcher's picture keeps its name from version to version: left to the HTTP cache.
  const fond = fetch('lanceur/fond1.bmp.gz')
    .then((r) => (r.ok ? new Response(inflate(null, r)).arrayBuffer() : Promise.reject()))
    .then((octets) => {
      $('carte').style.backgroundImage = `url("${adresse(octets, 'image/bmp')}")`;
    })
    .catch(() => {}); // the launcher without its picture
  const pageChargee = new Promise((resoud) => {
    if (document.readyState === 'complete') resoud();
    else window.addEventListener('load', resoud, { once: true });
  });
  const reglages = langueDemandee || controle ? Promise.resolve() : lisLangueReglee();
  Promise.all([fond, pageChargee, reglages]).then(commence);
})();
