// Outils des essais dans le navigateur : un serveur de fichiers statiques pour la page,
// Chromium de Debian sans tête (puppeteer-core), les touches et la relecture de l'écran.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.PC_CHROMIUM || '/usr/bin/chromium';

// Sert le dossier de la page sur un port libre de la boucle locale.
function serveur(dossier) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const s = http.createServer((req, rep) => {
    const nom = path.join(dossier, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!nom.startsWith(dossier) || !fs.existsSync(nom) || fs.statSync(nom).isDirectory()) {
      const index = path.join(nom, 'index.html');
      if (fs.existsSync(index)) return rep.end(fs.readFileSync(index));
      rep.statusCode = 404;
      return rep.end();
    }
    rep.setHeader('Content-Type', types[path.extname(nom)] || 'application/octet-stream');
    rep.end(fs.readFileSync(nom));
  });
  return new Promise((ok) => s.listen(0, '127.0.0.1', () => ok(s)));
}

// Chromium sans tête, un profil vide à lui, rien qui parte sur le réseau.
async function navigateur() {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'pc-web-profil-'));
  const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run', '--user-data-dir=' + profil,
                '--autoplay-policy=no-user-gesture-required'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const b = await puppeteer.launch({ executablePath: CHROMIUM, headless: 'new', args, userDataDir: profil });
  const fermer = b.close.bind(b);
  b.close = async () => { await fermer(); fs.rmSync(profil, { recursive: true, force: true }); };
  return b;
}

// Fige la date de la page (minuit et midi comme le pilote simulé) avant ses scripts.
async function fige_date(page, iso) {
  await page.evaluateOnNewDocument((iso) => {
    const Vrai = Date, decalage = new Vrai(iso).getTime() - Vrai.now();
    function Fige(...a) { return a.length ? new Vrai(...a) : new Vrai(Vrai.now() + decalage); }
    Fige.prototype = Vrai.prototype;
    Fige.now = () => Vrai.now() + decalage;
    Fige.UTC = Vrai.UTC;
    Fige.parse = Vrai.parse;
    window.Date = Fige;
  }, iso);
}

async function ouvre(b, url, options = {}) {
  const page = await b.newPage();
  page.erreurs = [];
  page.on('pageerror', (e) => page.erreurs.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.erreurs.push(m.text()); });
  if (options.date) await fige_date(page, options.date);
  await page.goto(url);
  await page.waitForFunction(() => PcPage.images > 0, { timeout: 20000 });
  return page;
}

// La page affichée : { texte: 25 lignes, attributs: 25 lignes d'hexadécimal }.
async function ecran(page) {
  const tout = await page.evaluate(() => PcPage.module.UTF8ToString(PcPage.module._pc_web_page()));
  const lignes = tout.split('\n');
  return { texte: lignes.slice(0, 25).join('\n'), attributs: lignes.slice(25, 50).join('\n') };
}

async function attend_texte(page, cherche, delai = 15000) {
  const fin = Date.now() + delai;
  for (;;) {
    const { texte } = await ecran(page);
    if (texte.includes(cherche)) return texte;
    if (Date.now() > fin) throw new Error('pas de « ' + cherche + ' » à l\'écran :\n' + texte);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Un caractère hors de l'ASCII n'a pas de touche sur le clavier américain de puppeteer :
// il arrive comme d'une méthode de saisie, sans position.
async function tape_caractere(page, c) {
  if (c.codePointAt(0) < 0x80) return page.keyboard.type(c);
  await page.evaluate((c) => {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: c, code: '', bubbles: true }));
    document.dispatchEvent(new KeyboardEvent('keyup', { key: c, code: '', bubbles: true }));
  }, c);
}

// Une touche morte (l'accent circonflexe d'un clavier français) puis la lettre : le
// navigateur donne « Dead », puis la lettre déjà composée.
async function touche_morte(page, lettre) {
  await page.evaluate((lettre) => {
    const envoie = (type, code, key) => document.dispatchEvent(new KeyboardEvent(type, { code, key, bubbles: true }));
    envoie('keydown', 'BracketLeft', 'Dead');
    envoie('keyup', 'BracketLeft', 'Dead');
    const composee = (lettre + '\u0302').normalize('NFC');
    envoie('keydown', 'Key' + lettre.toUpperCase(), composee);
    envoie('keyup', 'Key' + lettre.toUpperCase(), composee);
  }, lettre);
}

// Tape une suite de touches ({^e} : circonflexe mort puis e) : du texte, ou des noms entre accolades ({F10}, {Enter}...).
async function tape(page, suite) {
  for (const morceau of suite.split(/(\{[^}]+\})/)) {
    if (!morceau) continue;
    const morte = /^\{\^(.)\}$/.exec(morceau);
    if (morte) await touche_morte(page, morte[1]);
    else if (morceau.startsWith('{')) await page.keyboard.press(morceau.slice(1, -1));
    else for (const c of morceau) await tape_caractere(page, c);
  }
}

// Les pixels du <canvas> en RVB.
async function pixels(page) {
  return page.evaluate(() => {
    const c = document.getElementById('ecran');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rvb = [];
    for (let i = 0; i < d.length; i += 4) rvb.push((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return { largeur: c.width, hauteur: c.height, rvb };
  });
}

module.exports = { serveur, navigateur, ouvre, ecran, attend_texte, tape, pixels, fige_date };
