// Ce qu'un pilote (terminal, fenêtre, simulé) fournit à la machine émulée.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

struct ECRAN_TEXTE;  // la mémoire de l'écran texte (pc/texte/ecran_texte.h)

// Heure locale de l'hôte.
struct INSTANT {
    int an = 1980, mois = 1, jour = 1, jour_semaine = 2;  // 0 dimanche
    std::int64_t microsecondes_depuis_minuit = 0;
};

class BACKEND {
public:
    virtual ~BACKEND() = default;

    // Montre la page affichée et le curseur ; n'envoie que ce qui a changé.
    virtual void Presente_texte(const ECRAN_TEXTE& ecran) = 0;

    // Attend une entrée au plus delai_us (< 0 : sans limite, 0 : simple relevé)
    // et dépose les mots obtenus par Clavier_depose.
    virtual void Attend_entree(std::int64_t delai_us) = 0;

    // Temps monotone, en microsecondes.
    virtual std::int64_t Temps_us() = 0;
    virtual INSTANT Maintenant() = 0;

    virtual void Sonnerie() = 0;
    virtual void Sortie_standard(std::string_view cp437) = 0;
    // Octets déjà en UTF-8 (un fichier exporté avec sa marque d'ordre) : par défaut
    // ramenés à la page 437 ; le pilote sans écran les écrit tels quels.
    virtual void Sortie_standard_utf8(std::string_view utf8);
    // Tout ce qui est parti vers la sortie standard est écrit : vide si oui, sinon la
    // raison (disque plein...). Seul le pilote sans écran écrit vers un fichier.
    virtual std::string Vide_sortie_standard() { return {}; }

    // Rend l'appareil (terminal, fenêtre) puis termine le processus par exit
    // (c'est pendant exit que s'écrit le rapport de Termine_sur_erreur).
    [[noreturn]] virtual void Termine(int statut) = 0;

    // Graphique 640x480 en 16 couleurs : seulement là où l'on peut le montrer.
    virtual bool Graphique_possible() { return false; }
    virtual void Ouvre_graphique() {}
    virtual void Presente_graphique(const std::uint8_t* /*pixels 640x480*/) {}
    virtual void Ferme_graphique() {}

    // Haut-parleur : fréquence en Hz, 0 pour le silence.
    virtual void Haut_parleur(double /*frequence*/) {}
};

// Le pilote en service ; la machine n'en connaît qu'un à la fois.
BACKEND& Backend();
void Installe_backend(BACKEND* backend);

// Ce que montre Rafraichit_et_attend : l'écran texte l'inscrit à sa mise en service, la
// bibliothèque graphique à l'ouverture du mode graphique ; la jointure n'en sait pas plus.
using PRESENTATION = void (*)(BACKEND&);
void Presente_par(PRESENTATION presentation);

// Montre l'écran (texte, ou graphique en mode graphique) puis attend une entrée.
void Rafraichit_et_attend(std::int64_t delai_us);

}  // namespace pc
