// Les quatre programmes dans Chromium sans tête, sur la page construite par le préréglage
// web. Usage : node essais.js SCÉNARIO DOSSIER_PAGE REJOUE_SIMULE FIXTURES [COMPTES_NATIF]
// Statut 77 (sauté) si Chromium, puppeteer-core ou la page manquent.
'use strict';
const assert = require('assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [scenario, dossier_page, rejoue, fixtures, comptes_natif] = process.argv.slice(2);
const CHROMIUM = process.env.PC_CHROMIUM || '/usr/bin/chromium';
function saute(raison) {
  console.log('sauté : ' + raison);
  process.exit(77);
}
if (!fs.existsSync(CHROMIUM)) saute(CHROMIUM + ' absent');
try { require.resolve('puppeteer-core'); } catch { saute('puppeteer-core absent (scripts/installe-paquets.sh)'); }
if (!fs.existsSync(path.join(dossier_page, 'comptes.js'))) saute('page web non construite (emscripten absent ?)');
const n = require('./navigateur');

// La date de la page est figée à celle du pilote simulé.
const DATE_SIMULE = '2000-01-01T12:00:00';
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Le pilote simulé sur le même script, dans un dossier à lui (où l'on a pu copier des fichiers).
function simule(programme, script, fichiers = []) {
  const dossier = fs.mkdtempSync(path.join(os.tmpdir(), 'pc-web-simule-'));
  try {
    for (const f of fichiers) fs.copyFileSync(f, path.join(dossier, path.basename(f)));
    execFileSync(rejoue, [programme, script, dossier], { cwd: dossier });
    const lignes = fs.readFileSync(path.join(dossier, 'page.txt'), 'utf8').split('\n');
    const ppm = path.join(dossier, 'image.ppm');
    return {
      texte: lignes.slice(0, 25).join('\n'), attributs: lignes.slice(25, 50).join('\n'),
      image: fs.existsSync(ppm) ? fs.readFileSync(ppm).subarray('P6\n640 480\n255\n'.length) : null,
    };
  } finally {
    fs.rmSync(dossier, { recursive: true, force: true });
  }
}

// L'écran de la page quand il ne bouge plus.
async function ecran_stable(page) {
  let avant = await n.ecran(page);
  for (;;) {
    await pause(250);
    const maintenant = await n.ecran(page);
    const images = await page.evaluate(() => PcPage.images);
    if (maintenant.texte === avant.texte && maintenant.attributs === avant.attributs &&
        images === await pause(150).then(() => page.evaluate(() => PcPage.images))) return maintenant;
    avant = maintenant;
  }
}

function compare_pages(web, sim, quoi) {
  assert.equal(web.texte, sim.texte, quoi + ' : texte');
  assert.equal(web.attributs, sim.attributs, quoi + ' : attributs');
}

// (après « o » : un usager nouveau se confirme)
const TROIS_OPERATIONS =
  'Courant{Enter}{Insert}20{Enter}-45,30{Enter}CB{Enter}{Enter}Courses{Enter}Marché{Enter}{Enter}{Enter}' +
  '21{Enter}1200{Enter}VIR{Enter}{Enter}Salaire{Enter}Employeur{Enter}{Enter}{Enter}' +
  '22{Enter}-12{Enter}CHQ{Enter}1234567{Enter}Loisirs{Enter}Cinéma{Enter}{Enter}{Enter}{Escape}';

const SCENARIOS = {
  // Chaque programme lancé par son lien de la page, l'image nette (facteur entier), et les
  // touches du navigateur (F5, Ctrl+F) gardées pour le programme.
  async demarrage(b, url) {
    const attendus = { comptes: 'Utilisateur', biorythme: 'Générateur de BIORYTHMES', yams: 'Q U I N D O R' };
    const page = await b.newPage();
    page.erreurs = [];
    page.on('pageerror', (e) => page.erreurs.push(String(e)));
    for (const nom of ['comptes', 'biorythme', 'briques', 'yams']) {
      await page.goto(url);
      await Promise.all([page.waitForNavigation(), page.click(`a[href="?programme=${nom}"]`)]);
      await page.waitForFunction(() => typeof PcPage !== 'undefined' && PcPage.images > 0, { timeout: 20000 });
      if (attendus[nom]) await n.attend_texte(page, attendus[nom]);
      else await page.waitForFunction(() => document.getElementById('ecran').height === 480, { timeout: 10000 });
      const { k, largeur } = await page.evaluate(() => {
        const c = document.getElementById('ecran');
        return { k: parseFloat(c.style.width) * devicePixelRatio / c.width, largeur: c.width };
      });
      assert.equal(largeur, 640, nom);
      assert.ok(Number.isInteger(k) && k >= 1, nom + ' : facteur ' + k);
    }
    // Plus étroite que l'écran, la page le réduit pour qu'il tienne.
    await page.setViewport({ width: 400, height: 700 });
    await pause(200);
    const etroit = await page.evaluate(() => document.getElementById('ecran').getBoundingClientRect().width);
    assert.ok(etroit <= 400 && etroit > 300, 'largeur ' + etroit);
    // yams est lancé : F5 et Ctrl+F vont au programme, la page ne se recharge pas.
    await page.evaluate(() => { window.marque_essai = 1; });
    await page.keyboard.press('F5');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyF');
    await page.keyboard.up('Control');
    await pause(300);
    assert.equal(await page.evaluate(() => window.marque_essai), 1, 'F5 a rechargé la page');
    assert.deepEqual(page.erreurs, []);
  },

  // Une partie d'une personne, seule, jusqu'à la fin du programme ; le nom tapé au clavier
  // d'un écran tactile.
  async yams_partie(b, url) {
    const page = await n.ouvre(b, url + '?programme=yams');
    await n.attend_texte(page, 'PRESSE <RETOUR> POUR CONTINUER');
    await n.tape(page, '{Enter}');
    await n.attend_texte(page, 'COMBIEN DE JOUEURS?');
    await n.tape(page, '1');
    await n.attend_texte(page, 'VOULEZ-VOUS JOUER CONTRE MOI?  O/N');
    await n.tape(page, 'n');
    await n.attend_texte(page, 'JOUEUR NUMERO 1 NOM  S.V.P.');
    // Le nom vient du clavier d'un téléphone : du texte dans le champ de saisie, sans touche.
    await page.click('#clavier');
    await page.evaluate(() => {
      const saisie = document.getElementById('saisie');
      saisie.value = 'ZOE';
      saisie.dispatchEvent(new Event('input'));
    });
    await n.tape(page, '{Enter}');
    for (const c of '123456789ABCD') {
      await n.attend_texte(page, 'COMBIEN DE DES RELANCEZ-VOUS?');
      await n.tape(page, '0');
      await n.attend_texte(page, 'OU PLACER LE RESULTAT?');
      await n.tape(page, c);
    }
    const fin = await n.attend_texte(page, 'VOULEZ-VOUS REJOUER O/N');
    assert.match(fin, /GRAND TOTAL/);
    assert.match(fin, /ZOE/);
    await n.tape(page, 'N');
    await page.waitForFunction(() => PcPage.fini !== null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => PcPage.fini), 0);
    assert.deepEqual(page.erreurs, []);
  },

  // Le rapport puis le graphique, comparés au pilote simulé : la page de texte octet pour
  // octet, l'image du <canvas> pixel pour pixel.
  async biorythme_image(b, url) {
    const page = await n.ouvre(b, url + '?programme=biorythme', { date: DATE_SIMULE });
    const dates = '01/01/1950{Enter}01/01/1990{Enter}';
    await n.tape(page, dates);
    await n.attend_texte(page, 'est :14610');
    compare_pages(await ecran_stable(page), simule('biorythme', dates), 'rapport');
    await n.tape(page, ' ');
    await page.waitForFunction(() => document.getElementById('ecran').height === 480, { timeout: 10000 });
    await ecran_stable(page);
    const web = await n.pixels(page);
    const sim = simule('biorythme', dates + ' ').image;
    assert.ok(sim, 'le pilote simulé n\'a pas ouvert le graphique');
    let differents = 0, allumes = 0;
    for (let i = 0; i < 640 * 480; ++i) {
      const rvb = (sim[3 * i] << 16) | (sim[3 * i + 1] << 8) | sim[3 * i + 2];
      if (rvb !== web.rvb[i]) ++differents;
      if (rvb !== 0) ++allumes;
    }
    assert.ok(allumes > 5000, 'image simulée presque vide : ' + allumes);
    assert.equal(differents, 0, differents + ' pixels diffèrent');
  },

  // La balle bouge ; Entrée joue la mélodie, dont les notes vont au WebAudio ouvert par la
  // première touche.
  async briques_son(b, url) {
    const page = await n.ouvre(b, url + '?programme=briques');
    await page.waitForFunction(() => document.getElementById('ecran').height === 480, { timeout: 10000 });
    await n.tape(page, ' ');
    const a = await n.pixels(page);
    await pause(400);
    const c = await n.pixels(page);
    const bouges = a.rvb.filter((v, i) => v !== c.rvb[i]).length;
    assert.ok(bouges > 20, 'la balle ne bouge pas (' + bouges + ' pixels)');
    await n.tape(page, '{Enter}');
    await page.waitForFunction(() => PcPage.journal_son.filter((s) => s.frequence > 0).length >= 4, { timeout: 15000 });
    const son = await page.evaluate(() => ({
      notes: PcPage.journal_son.filter((s) => s.frequence > 0),
      etat: PcPage.etat_audio(),
    }));
    assert.ok(son.notes.every((s) => s.audio), 'une note est partie sans WebAudio');
    assert.ok(new Set(son.notes.map((s) => Math.round(s.frequence))).size >= 2, 'une seule hauteur');
    assert.equal(son.etat.type, 'square');
    assert.notEqual(son.etat.contexte, 'closed');
    assert.deepEqual(page.erreurs, []);
  },

  // Un usager, trois opérations ; la page rechargée les retrouve (sauvées en la quittant),
  // une quatrième après F10 aussi, une cinquième dans un onglet fermé ; F7 dit pourquoi il
  // n'y a pas de relevé. Deux fichiers DOS
  // déposés s'ouvrent comme dans le pilote simulé ; un téléchargement rend le fichier, un
  // export rend ce que donne comptes en ligne de commande.
  async comptes_fichiers(b, url) {
    const page = await n.ouvre(b, url + '?programme=comptes', { date: DATE_SIMULE });
    await n.tape(page, 'abc{Enter}o' + TROIS_OPERATIONS);
    const saisi = await ecran_stable(page);
    // Le bouton F9 de la page : l'aide, puis Échap revient au registre.
    await page.click('#touches button[data-touche="F9"]');
    await pause(300);
    assert.notEqual((await ecran_stable(page)).texte, saisi.texte, 'le bouton F9 ne fait rien');
    await n.tape(page, '{Escape}');
    assert.equal((await ecran_stable(page)).texte, saisi.texte);

    // Recharger sans F10 : comme une fenêtre fermée, comptes sauve avant que la page parte.
    const rouvre = async () => {
      await page.reload();
      await page.waitForFunction(() => PcPage.images > 0, { timeout: 20000 });
      await n.attend_texte(page, 'Utilisateur');
      await n.tape(page, 'abc{Enter}');
      await n.attend_texte(page, 'Compte : Courant');
      return (await ecran_stable(page)).texte.split('\n');
    };
    const rouvert = await rouvre();
    for (const l of ['Marché', 'Employeur', 'Cinéma']) assert.ok(rouvert.some((x) => x.includes(l)), l);
    // Une quatrième opération, F10, la page rechargée.
    await n.tape(page, '{End}{Insert}23{Enter}-7{Enter}{Enter}{Enter}{Enter}Boulangerie{Enter}{Enter}{Enter}{Escape}{F10}');
    await page.waitForFunction(() => PcPage.fini !== null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => PcPage.fini), 0);
    assert.ok((await rouvre()).some((x) => x.includes('Boulangerie')), 'F10 n\'a pas gardé la quatrième');
    // F7 : pas de PDF ni d'imprimante dans un navigateur, le programme le dit et continue.
    await n.tape(page, '{F7}');
    await n.attend_texte(page, 'Relevé impossible : libcairo.so.2 n\'existe pas dans un navigateur');

    // Dépôt de DUPONT.BIB et DUPONT.$1, ouverts sous le nom tapé en minuscules.
    const noms = ['DUPONT.BIB', 'DUPONT.$1'];
    const depot = await page.$('#depot');
    await depot.uploadFile(...noms.map((f) => path.join(fixtures, f)));
    await page.waitForFunction(() => PcPage.fichiers().includes('DUPONT.$1'), { timeout: 10000 });
    for (const f of noms) {
      const octets = Buffer.from(await page.evaluate((f) => Array.from(PcPage.lit(f)), f));
      assert.ok(octets.equals(fs.readFileSync(path.join(fixtures, f))), f + ' déposé');
    }
    await page.reload();
    await page.waitForFunction(() => PcPage.images > 0, { timeout: 20000 });
    await n.attend_texte(page, 'Utilisateur');
    await n.tape(page, 'dupont{Enter}');
    await n.attend_texte(page, 'Employeur');
    compare_pages(await ecran_stable(page), simule('comptes', 'dupont{Enter}', noms.map((f) => path.join(fixtures, f))),
                  'fichiers déposés');

    // Téléchargement d'un fichier du panneau, puis d'un export.
    const dossier = fs.mkdtempSync(path.join(os.tmpdir(), 'pc-web-telechargements-'));
    try {
      const cdp = await page.target().createCDPSession();
      await cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: dossier });
      const recu = async (nom) => {
        const f = path.join(dossier, nom);
        for (let i = 0; i < 100 && !fs.existsSync(f); ++i) await pause(100);
        await pause(200);
        return fs.readFileSync(f);
      };
      await page.waitForFunction(() => [...document.querySelectorAll('#liste-fichiers button')]
        .some((x) => x.textContent === 'DUPONT.$1'));
      await page.evaluate(() => [...document.querySelectorAll('#liste-fichiers button')]
        .find((x) => x.textContent === 'DUPONT.$1').click());
      assert.ok((await recu('DUPONT.$1')).equals(fs.readFileSync(path.join(fixtures, 'DUPONT.$1'))), 'téléchargement');
      if (comptes_natif) {
        await page.type('#usager', 'dupont');
        await page.select('#format', 'ledger');
        await page.click('#exporte');
        const natif = execFileSync(comptes_natif, ['--exporte', 'ledger', 'DUPONT'], { cwd: fixtures });
        assert.equal((await recu('dupont.ledger')).toString(), natif.toString(), 'export ledger');
      }
    } finally {
      fs.rmSync(dossier, { recursive: true, force: true });
    }
    assert.deepEqual(page.erreurs, []);

    // Un onglet fermé pendant la saisie : le compte est sauvé, un autre onglet le rouvre.
    const onglet = await n.ouvre(b, url + '?programme=comptes', { date: DATE_SIMULE });
    await n.tape(onglet, 'abc{Enter}');
    await n.attend_texte(onglet, 'Boulangerie');
    await n.tape(onglet, '{End}{Insert}24{Enter}-3{Enter}{Enter}{Enter}{Enter}Onglet{Enter}{Enter}{Enter}{Escape}');
    await ecran_stable(onglet);
    await onglet.close({ runBeforeUnload: true });
    const suivant = await n.ouvre(b, url + '?programme=comptes', { date: DATE_SIMULE });
    await n.tape(suivant, 'abc{Enter}');
    await n.attend_texte(suivant, 'Onglet');
    assert.deepEqual(onglet.erreurs.concat(suivant.erreurs), []);
  },

  // Les mêmes touches, les mêmes écrans que le pilote simulé, octet pour octet : le registre
  // après trois opérations, son aide (F9), ses cumuls (F4), une quatrième dont le tiers a
  // un accent tapé par une touche morte, les coches posées en se déplaçant (flèches, Début,
  // Fin, PgPréc, Suppr : le bloc gris).
  async comptes_comme_simule(b, url) {
    const suites = ['', '{F9}', '{F4}', '{Insert}23{Enter}-5{Enter}{Enter}{Enter}{Enter}F{^e}te{Enter}',
                    '{Home}{ArrowDown}{F3}{End}{ArrowUp}{F3}{F3}{PageUp}{Delete}'];
    for (const suite of suites) {
      const contexte = await b.createIncognitoBrowserContext();
      const page = await n.ouvre(contexte, url + '?programme=comptes', { date: DATE_SIMULE });
      const script = 'abc{Enter}o' + TROIS_OPERATIONS + suite;
      await n.tape(page, script);
      compare_pages(await ecran_stable(page), simule('comptes', script), 'après « ' + suite + ' »');
      assert.deepEqual(page.erreurs, []);
      await contexte.close();
    }
  },
};

(async () => {
  if (!SCENARIOS[scenario]) throw new Error('scénario inconnu : ' + scenario);
  const serveur = await n.serveur(path.resolve(dossier_page));
  const b = await n.navigateur();
  try {
    await SCENARIOS[scenario](b, `http://127.0.0.1:${serveur.address().port}/`);
    console.log(scenario + ' : réussi');
  } finally {
    await b.close();
    serveur.close();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
