// Banc de la page (pas un essai) : du chargement à la première image, tailles compressées,
// part d'un cœur du fil principal de la page (onglet au repos, caché, briques en jeu).
// Usage : NODE_PATH=tests/web/node_modules node pc/backends/web/banc/banc_web.js build-web/page [tours] [secondes]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const n = require('../../../../tests/web/navigateur');

const [dossier = 'build-web/page', tours_texte = '5', secondes_texte = '5'] = process.argv.slice(2);
const TOURS = Number(tours_texte), SECONDES = Number(secondes_texte);
const PROGRAMMES = ['comptes', 'biorythme', 'briques', 'yams'];
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const mediane = (v) => { const t = [...v].sort((a, b) => a - b); return t[Math.floor(t.length / 2)]; };

// Temps du fil principal de la page pendant SECONDES, en part d'un cœur.
async function part_cpu(page) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const duree = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const avant = await duree();
  await pause(SECONDES * 1000);
  return (await duree() - avant) / SECONDES;
}

(async () => {
  const racine = path.resolve(dossier);
  console.log('taille compressée (gzip -9), en Ko : programme (WebAssembly dedans, en base64) ; page');
  for (const p of PROGRAMMES) {
    const brut = fs.readFileSync(path.join(racine, p + '.js'));
    console.log(`  ${p.padEnd(10)} ${(zlib.gzipSync(brut, { level: 9 }).length / 1024).toFixed(1)} (brut ${(brut.length / 1024).toFixed(0)})`);
  }
  const page_seule = ['index.html', 'pc_page.js'].map((f) => zlib.gzipSync(fs.readFileSync(path.join(racine, f)), { level: 9 }).length);
  console.log(`  page       ${(page_seule.reduce((a, b) => a + b) / 1024).toFixed(1)}`);

  const serveur = await n.serveur(racine);
  const url = `http://127.0.0.1:${serveur.address().port}/?programme=`;
  const b = await n.navigateur();
  console.log(`chargement → première image, ms (médiane de ${TOURS}, serveur local)`);
  for (const p of PROGRAMMES) {
    const temps = [];
    for (let i = 0; i < TOURS; ++i) {
      const contexte = await b.createIncognitoBrowserContext();
      const page = await contexte.newPage();
      await page.goto(url + p);
      await page.waitForFunction(() => PcPage.premiere_image_ms !== null, { timeout: 20000 });
      temps.push(await page.evaluate(() => PcPage.premiere_image_ms));
      await contexte.close();
    }
    console.log(`  ${p.padEnd(10)} ${mediane(temps).toFixed(0)} (min ${Math.min(...temps).toFixed(0)}, max ${Math.max(...temps).toFixed(0)})`);
  }

  console.log(`part d'un cœur du fil de la page, sur ${SECONDES} s`);
  const comptes = await n.ouvre(b, url + 'comptes');
  await n.tape(comptes, 'banc{Enter}oCourant{Enter}');  // o : « Nouvel usager BANC (O/N) ? »
  await pause(500);
  console.log(`  comptes au repos, onglet montré : ${(await part_cpu(comptes)).toFixed(4)}`);
  const devant = await b.newPage();
  await devant.bringToFront();
  const visibilite = await comptes.evaluate(() => document.visibilityState);
  console.log(`  comptes au repos, onglet ${visibilite} : ${(await part_cpu(comptes)).toFixed(4)}`);
  await devant.close();
  await comptes.close();
  const briques = await n.ouvre(b, url + 'briques');
  await briques.bringToFront();
  await n.tape(briques, ' ');
  console.log(`  briques en jeu : ${(await part_cpu(briques)).toFixed(3)} (${await briques.evaluate(() => PcPage.images)} images)`);
  await b.close();
  serveur.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
