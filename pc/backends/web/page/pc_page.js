// La page des quatre programmes : le <canvas> de l'écran, le clavier, le haut-parleur
// (WebAudio), les fichiers du dossier /dos gardés dans IndexedDB, dépôt et téléchargement.
'use strict';

const PcPage = (() => {
  const p = {
    touches: [], images: 0, premiere_image_ms: null, journal_son: [], sortie_texte: '',
    fini: null, programme: null, module: null,
  };
  const DOSSIER = '/dos';
  let reveil = null, minuterie = null;

  // Position de la touche (KeyboardEvent.code) vers son code de balayage PC ; genre 1 : bloc
  // gris des déplacements, 2 : pavé numérique qui dépend de Verr Num.
  const POSITIONS = {
    Escape: 0x01, Digit1: 0x02, Digit2: 0x03, Digit3: 0x04, Digit4: 0x05, Digit5: 0x06,
    Digit6: 0x07, Digit7: 0x08, Digit8: 0x09, Digit9: 0x0A, Digit0: 0x0B, Minus: 0x0C,
    Equal: 0x0D, Backspace: 0x0E, Tab: 0x0F, KeyQ: 0x10, KeyW: 0x11, KeyE: 0x12, KeyR: 0x13,
    KeyT: 0x14, KeyY: 0x15, KeyU: 0x16, KeyI: 0x17, KeyO: 0x18, KeyP: 0x19, BracketLeft: 0x1A,
    BracketRight: 0x1B, Enter: 0x1C, NumpadEnter: 0x1C, KeyA: 0x1E, KeyS: 0x1F, KeyD: 0x20,
    KeyF: 0x21, KeyG: 0x22, KeyH: 0x23, KeyJ: 0x24, KeyK: 0x25, KeyL: 0x26, Semicolon: 0x27,
    Quote: 0x28, Backquote: 0x29, Backslash: 0x2B, KeyZ: 0x2C, KeyX: 0x2D, KeyC: 0x2E,
    KeyV: 0x2F, KeyB: 0x30, KeyN: 0x31, KeyM: 0x32, Comma: 0x33, Period: 0x34, Slash: 0x35,
    NumpadDivide: 0x35, NumpadMultiply: 0x37, Space: 0x39, IntlBackslash: 0x56,
    F1: 0x3B, F2: 0x3C, F3: 0x3D, F4: 0x3E, F5: 0x3F, F6: 0x40, F7: 0x41, F8: 0x42, F9: 0x43,
    F10: 0x44, NumpadSubtract: 0x4A, NumpadAdd: 0x4E,
    Home: 0x147, ArrowUp: 0x148, PageUp: 0x149, ArrowLeft: 0x14B, ArrowRight: 0x14D,
    End: 0x14F, ArrowDown: 0x150, PageDown: 0x151, Insert: 0x152, Delete: 0x153,
    Numpad7: 0x247, Numpad8: 0x248, Numpad9: 0x249, Numpad4: 0x24B, Numpad5: 0x24C,
    Numpad6: 0x24D, Numpad1: 0x24F, Numpad2: 0x250, Numpad3: 0x251, Numpad0: 0x252,
    NumpadDecimal: 0x253,
  };
  const ALT_GAUCHE = 0x100, REPETITION = 0x200;
  const tenues = new Set();

  // Le programme reprend là où il dormait ; s'il finit (exit), la fin remonte jusqu'ici.
  function relance(r) {
    try {
      r();
    } catch (e) {
      if (!(e && e.name === 'ExitStatus')) throw e;
    }
  }

  function reveille() {
    if (minuterie !== null) clearTimeout(minuterie);
    minuterie = null;
    const r = reveil;
    reveil = null;
    if (r) relance(r);
  }

  // La page qui part donne au programme un court moment sans dormir pour ranger ses
  // fichiers : ses attentes rendent la main tout de suite, jusqu'à cette limite.
  let limite_depart = 0;
  p.attend = (delai_ms, rendre) => {
    if (p.touches.length || performance.now() < limite_depart) return rendre();
    reveil = rendre;
    if (delai_ms >= 0) minuterie = setTimeout(reveille, delai_ms);
  };

  p.pousse = (balayage, etat, caractere) => {
    p.touches.push({ balayage, etat, caractere });
    demarre_son();
    reveille();
  };

  function etat_de(e) {
    let etat = 0;
    if (tenues.has('ShiftRight')) etat |= 0x01;
    if (tenues.has('ShiftLeft') || (e.shiftKey && !tenues.has('ShiftRight'))) etat |= 0x02;
    const altgr = e.getModifierState && e.getModifierState('AltGraph');
    if (e.ctrlKey && !altgr) etat |= 0x04;
    if (e.altKey && !altgr) etat |= 0x08;
    if (e.getModifierState && e.getModifierState('ScrollLock')) etat |= 0x10;
    if (e.getModifierState && e.getModifierState('NumLock')) etat |= 0x20;
    if (e.getModifierState && e.getModifierState('CapsLock')) etat |= 0x40;
    if (tenues.has('AltLeft') && !altgr) etat |= ALT_GAUCHE;
    if (e.repeat) etat |= REPETITION;
    return etat;
  }

  function au_clavier(e) {
    if (e.type === 'keyup') { tenues.delete(e.code); return; }
    tenues.add(e.code);
    if (!p.programme || p.fini !== null || e.metaKey) return;
    const saisie = e.target && e.target.id === 'saisie';
    if (!saisie && e.target && (e.target.tagName === 'INPUT' || e.target.tagName === 'SELECT')) return;
    const seul = [...e.key].length === 1 ? e.key.codePointAt(0) : 0;
    // Sans position connue (clavier virtuel, méthode de saisie), le caractère seul.
    const balayage = POSITIONS[e.code] ?? (seul ? 0 : undefined);
    if (balayage === undefined) return;
    // F1, F5, Ctrl+F et les autres vont au programme, pas au navigateur.
    e.preventDefault();
    p.pousse(balayage, etat_de(e), seul);
  }

  // Le clavier d'un téléphone n'apparaît que sur un champ de saisie, et n'y donne souvent
  // que du texte (touche « Unidentified ») : ce texte arrive ici, caractère par caractère.
  function au_texte(e) {
    if (!p.programme || p.fini !== null) return;
    for (const c of e.target.value) p.pousse(0, 0, c.codePointAt(0));
    e.target.value = '';
  }

  // --- l'écran ---
  let canvas = null, contexte = null;
  function ajuste() {
    if (!canvas) return;
    const place = canvas.parentElement.getBoundingClientRect();
    const haut = window.innerHeight - place.top - 8;
    // Un facteur entier : chaque point de l'écran fait autant de pixels, l'image reste nette.
    // Plus étroit que l'écran (un téléphone) : réduit juste assez pour tenir.
    const px = devicePixelRatio;
    const tient = Math.min(place.width * px / canvas.width, Math.max(haut, 200) * px / canvas.height);
    const k = tient >= 1 ? Math.floor(tient) : tient;
    canvas.style.width = (canvas.width * k / px) + 'px';
    canvas.style.height = (canvas.height * k / px) + 'px';
  }

  p.image = (octets, largeur, hauteur, premiere, rangees) => {
    if (canvas.width !== largeur || canvas.height !== hauteur) {
      canvas.width = largeur;
      canvas.height = hauteur;
      ajuste();
    }
    contexte.putImageData(new ImageData(new Uint8ClampedArray(octets), largeur, rangees), 0, premiere);
    if (p.premiere_image_ms === null) p.premiere_image_ms = performance.now();
    p.images++;
  };

  // --- le haut-parleur : une onde carrée, ouverte à la première touche (règle des navigateurs) ---
  let audio = null, onde = null, volume = null, frequence = 0;
  const VOLUME = 0.15, RAMPE_S = 0.002;
  function demarre_son() {
    if (audio) return;
    const Contexte = window.AudioContext || window.webkitAudioContext;
    if (!Contexte) return;
    audio = new Contexte();
    onde = audio.createOscillator();
    onde.type = 'square';
    volume = audio.createGain();
    volume.gain.value = 0;
    onde.connect(volume).connect(audio.destination);
    onde.start();
    if (frequence > 0) p.haut_parleur(frequence);
  }
  p.haut_parleur = (f) => {
    frequence = f;
    p.journal_son.push({ ms: performance.now(), frequence: f, audio: !!audio });
    if (!audio) return;
    const t = audio.currentTime;
    if (f > 0) onde.frequency.setValueAtTime(f, t);
    volume.gain.cancelScheduledValues(t);
    volume.gain.setTargetAtTime(f > 0 ? VOLUME : 0, t, RAMPE_S);
  };
  // Ce que les essais relisent du son : la forme de l'onde et l'état du contexte.
  p.etat_audio = () => ({ type: onde ? onde.type : null, contexte: audio ? audio.state : null });
  p.bip = (f, duree) => {
    p.journal_son.push({ ms: performance.now(), frequence: f, bip: true, audio: !!audio });
    if (!audio || frequence > 0) return;
    const t = audio.currentTime;
    onde.frequency.setValueAtTime(f, t);
    volume.gain.setTargetAtTime(VOLUME, t, RAMPE_S);
    volume.gain.setTargetAtTime(0, t + duree, RAMPE_S);
  };

  p.sortie = (texte) => {
    p.sortie_texte += texte;
    const pre = document.getElementById('sortie');
    if (pre) pre.textContent = p.sortie_texte;
  };

  // --- les fichiers : /dos dans IndexedDB, rangé dès qu'un fichier écrit se ferme ---
  // version : changements faits dans /dos ; rangee : ceux qu'IndexedDB a reçus.
  let rangement = null, a_ranger = false, version = 0, rangee = 0, echecs = 0;
  p.range = () => {
    const FS = p.module && p.module.FS;
    if (!FS) return Promise.resolve();
    if (rangement) { a_ranger = true; return rangement; }
    const v = version;
    rangement = new Promise((fini) => FS.syncfs(false, (erreur) => {
      // Un fichier qui disparaît pendant le rangement (l'écriture sûre renomme son
      // fichier temporaire) le fait échouer : il est repris aussitôt.
      if (!erreur) {
        rangee = Math.max(rangee, v);
        echecs = 0;
      } else if (++echecs < 5) {
        a_ranger = true;
      } else {
        console.error('IndexedDB :', String(erreur));
      }
      fini();
    })).then(() => {
      rangement = null;
      affiche_fichiers();
      if (a_ranger) { a_ranger = false; return p.range(); }
    });
    return rangement;
  };

  function surveille(FS) {
    const ferme = FS.close, renomme = FS.rename, efface = FS.unlink;
    const dans_dos = (chemin) => typeof chemin === 'string' && chemin.startsWith(DOSSIER + '/');
    const change = () => { ++version; p.range(); };
    FS.close = function (flux) {
      const r = ferme.apply(this, arguments);
      if (dans_dos(flux.path) && (flux.flags & 3)) change();
      return r;
    };
    FS.rename = function (ancien, nouveau) {
      const r = renomme.apply(this, arguments);
      if (dans_dos(FS.lookupPath(nouveau).path)) change();
      return r;
    };
    FS.unlink = function () { const r = efface.apply(this, arguments); change(); return r; };
  }

  // Une page qui part n'attend pas IndexedDB : ce qu'il n'a pas encore reçu part dans
  // localStorage (qui écrit tout de suite) et y est repris au chargement suivant.
  const JOURNAL = 'pc-dos-journal';
  function en_base64(octets) {
    let texte = '';
    for (let i = 0; i < octets.length; i += 0x8000) texte += String.fromCharCode(...octets.subarray(i, i + 0x8000));
    return btoa(texte);
  }
  function journalise() {
    if (version === rangee || !p.module) return;
    const FS = p.module.FS, photo = {};
    for (const nom of p.fichiers()) photo[nom] = en_base64(FS.readFile(DOSSIER + '/' + nom));
    try {
      localStorage.setItem(JOURNAL, JSON.stringify(photo));
    } catch (e) {
      console.error('localStorage :', e);
    }
  }
  // Au chargement : le dossier devient la photo laissée par la page précédente.
  function reprend_journal(FS, fini) {
    const texte = localStorage.getItem(JOURNAL);
    if (!texte) return fini();
    const photo = JSON.parse(texte);
    for (const nom of FS.readdir(DOSSIER)) {
      const chemin = DOSSIER + '/' + nom;
      if (!nom.startsWith('.') && FS.isFile(FS.stat(chemin).mode) && !(nom in photo)) FS.unlink(chemin);
    }
    for (const [nom, b64] of Object.entries(photo)) {
      FS.writeFile(DOSSIER + '/' + nom, Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
    }
    FS.syncfs(false, (erreur) => {
      if (erreur) console.error('IndexedDB :', erreur);
      else localStorage.removeItem(JOURNAL);
      fini();
    });
  }

  // Prépare un module : /dos monté et relu d'IndexedDB avant main.
  p.prepare = (Module) => {
    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
      const FS = Module.FS;
      FS.mkdir(DOSSIER);
      FS.mount(FS.filesystems.IDBFS, {}, DOSSIER);
      Module.addRunDependency('dos');
      FS.syncfs(true, (erreur) => {
        if (erreur) console.error('IndexedDB :', erreur);
        FS.chdir(DOSSIER);
        reprend_journal(FS, () => Module.removeRunDependency('dos'));
      });
    });
    return Module;
  };

  p.fichiers = () => {
    const FS = p.module && p.module.FS;
    if (!FS) return [];
    return FS.readdir(DOSSIER).filter((n) => !n.startsWith('.'))
      .filter((n) => FS.isFile(FS.stat(DOSSIER + '/' + n).mode)).sort();
  };
  p.lit = (nom) => p.module.FS.readFile(DOSSIER + '/' + nom);

  function telecharge(nom, octets) {
    const lien = document.createElement('a');
    lien.href = URL.createObjectURL(new Blob([octets], { type: 'application/octet-stream' }));
    lien.download = nom;
    document.body.appendChild(lien);
    lien.click();
    setTimeout(() => { URL.revokeObjectURL(lien.href); lien.remove(); }, 1000);
  }
  p.telecharge = (nom) => telecharge(nom, p.lit(nom));

  // Un fichier d'une disquette : écrit sous son nom ; le disque du DOS retrouve son nom
  // sans égard à la casse.
  p.depose = async (fichiers) => {
    for (const f of fichiers) {
      const octets = new Uint8Array(await f.arrayBuffer());
      p.module.FS.writeFile(DOSSIER + '/' + f.name, octets);
    }
    await p.range();
  };

  // Un export : comptes lancé une seconde fois, en ligne de commande, sur les mêmes fichiers.
  p.exporte = async (format, usager, compte) => {
    await p.range();
    let texte = '';
    const args = ['--exporte', format, usager];
    if (compte) args.push(String(compte));
    const statut = await new Promise((fini) => {
      const M = p.prepare({
        noInitialRun: false, arguments: args,
        print: (l) => { texte += l + '\n'; }, printErr: (l) => { texte += l + '\n'; },
        onExit: fini, pc_page_muette: true,
      });
      PcProgramme(M);
    });
    const extension = { csv: 'csv', qif: 'qif', ledger: 'ledger' }[format];
    return { statut, texte, nom: usager + (compte ? '-' + compte : '') + '.' + extension };
  };

  function affiche_fichiers() {
    const liste = document.getElementById('liste-fichiers');
    if (!liste) return;
    liste.replaceChildren(...p.fichiers().map((nom) => {
      const li = document.createElement('li');
      const b = document.createElement('button');
      b.textContent = nom;
      b.title = 'Télécharger ' + nom;
      b.onclick = () => p.telecharge(nom);
      li.appendChild(b);
      return li;
    }));
  }

  p.fin = (statut, rendre) => {
    p.haut_parleur(0);
    p.range().then(() => {
      p.fini = statut;
      const etat = document.getElementById('etat');
      if (etat) etat.textContent = p.programme + ' a fini (statut ' + statut + ').';
      relance(rendre);
    });
  };

  // Quitter la page pendant que comptes tourne : il sauve comme quand on ferme sa fenêtre
  // (le programme endormi reprend ici même, le temps d'écrire ses fichiers), puis le journal.
  function quitte() {
    if (p.programme === 'comptes' && p.fini === null && p.module && p.module._pc_web_ferme) {
      p.module._pc_web_ferme();
      limite_depart = performance.now() + 500;
      reveille();
      limite_depart = 0;
    }
    journalise();
  }

  // --- la page ---
  p.lance = (nom) => {
    p.programme = nom;
    canvas = document.getElementById('ecran');
    contexte = canvas.getContext('2d');
    ajuste();
    document.title = nom;
    document.getElementById('etat').textContent = nom;
    for (const id of ['fichiers']) document.getElementById(id).hidden = nom !== 'comptes';
    window.addEventListener('resize', ajuste);
    document.addEventListener('keydown', au_clavier, true);
    document.addEventListener('keyup', au_clavier, true);
    window.addEventListener('pagehide', quitte);
    const script = document.createElement('script');
    script.src = nom + '.js';
    script.onload = () => {
      const M = p.prepare({ arguments: [], print: (l) => p.sortie(l + '\n'), printErr: (l) => console.error(l) });
      p.module = M;
      PcProgramme(M).then(() => { surveille(M.FS); affiche_fichiers(); });
    };
    document.body.appendChild(script);
    canvas.focus();
  };

  p.installe_boutons = () => {
    const rangee = document.getElementById('touches');
    for (let i = 1; i <= 10; ++i) {
      const b = document.createElement('button');
      b.textContent = 'F' + i;
      b.dataset.touche = 'F' + i;
      // Pour un écran tactile et les touches qu'un navigateur ne rend pas.
      b.onpointerdown = (e) => { e.preventDefault(); p.pousse(0x3A + i, 0, 0); };
      rangee.appendChild(b);
    }
    document.getElementById('depot').onchange = (e) => p.depose(e.target.files);
    const saisie = document.getElementById('saisie');
    saisie.addEventListener('input', au_texte);
    document.getElementById('clavier').onclick = () => saisie.focus();
    document.getElementById('exporte').onclick = async () => {
      const r = await p.exporte(document.getElementById('format').value,
                                document.getElementById('usager').value.trim(),
                                document.getElementById('compte').value.trim());
      if (r.statut === 0) telecharge(r.nom, new TextEncoder().encode(r.texte));
      else p.sortie(r.texte);
    };
  };

  return p;
})();

window.addEventListener('DOMContentLoaded', () => {
  const nom = new URLSearchParams(location.search).get('programme');
  const choix = ['comptes', 'biorythme', 'briques', 'yams'];
  if (!choix.includes(nom)) return;
  document.getElementById('choix').classList.add('discret');
  PcPage.installe_boutons();
  PcPage.lance(nom);
});
