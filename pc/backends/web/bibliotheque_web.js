// Ce que le pilote du navigateur appelle dans la page : l'objet PcPage (page/pc_page.js)
// tient le <canvas>, les touches en attente, le son et les fichiers.
mergeInto(LibraryManager.library, {
  pc_web_image: function (rgba, largeur, hauteur, premiere, rangees) {
    PcPage.image(HEAPU8.subarray(rgba, rgba + largeur * rangees * 4), largeur, hauteur, premiere, rangees);
  },
  pc_web_attend__deps: ['$Asyncify'],
  pc_web_attend: function (delai_ms) {
    return Asyncify.handleSleep(function (reveille) { PcPage.attend(delai_ms, reveille); });
  },
  pc_web_touche: function (balayage, etat, caractere) {
    var t = PcPage.touches.shift();
    if (!t) return 0;
    HEAP32[balayage >> 2] = t.balayage;
    HEAP32[etat >> 2] = t.etat;
    HEAP32[caractere >> 2] = t.caractere;
    return 1;
  },
  // fsync : le fichier est déjà dans le dossier en mémoire, que la page range dans
  // IndexedDB dès sa fermeture (pc_page.js) ; le programme ne dort pas, et une page qui
  // part peut encore le laisser sauver.
  fd_sync: function (fd) { return 0; },
  pc_web_haut_parleur: function (frequence) { PcPage.haut_parleur(frequence); },
  pc_web_bip: function (frequence, duree) { PcPage.bip(frequence, duree); },
  pc_web_sortie: function (utf8) { PcPage.sortie(UTF8ToString(utf8)); },
  pc_web_fin__deps: ['$Asyncify'],
  pc_web_fin: function (statut) {
    return Asyncify.handleSleep(function (reveille) { PcPage.fin(statut, reveille); });
  },
});
