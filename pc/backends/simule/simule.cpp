/*
 * Plays a program against a scripted keyboard and a virtual clock. Tests queue events, then
 * Execute runs the program; each call to Attend_entree looks at the front of the queue and either
 * advances the time, deposits a key or serves an end request. No real time passes here: the clock
 * moves with the waits. Termine and an exhausted script leave by exception, which Execute turns
 * into a status.
 */
#include "pc/backends/simule/simule.h"

#include "pc/backends/simule/png.h"
#include "pc/texte/bios.h"
#include "pc/temps/cadence.h"
#include "pc/texte/console.h"
#include "pc/cp437.h"
#include "pc/texte/ecran_texte.h"
#include "pc/programme/fin_demandee.h"
#include "pc/graphique/graphique.h"
#include "pc/temps/horloge.h"
#include "pc/temps/ports.h"
#include "pc/programme/programme.h"
#include "pc/texte/touches_bios.h"

namespace pc::simule {
namespace {

constexpr std::int64_t JOUR_US = std::int64_t{86400} * 1000000;

bool Annee_bissextile(int an) { return (an % 4 == 0 && an % 100 != 0) || an % 400 == 0; }

int Jours_du_mois(int an, int mois) {
    constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 29 days in 2000 but 28 in 1900. The month must be 1 to 12, as it indexes the
    // table.
    return mois == 2 && Annee_bissextile(an) ? 29 : jours[mois - 1];
}

void Jour_suivant(INSTANT& i) {
    i.jour_semaine = (i.jour_semaine + 1) % 7;
    if (++i.jour <= Jours_du_mois(i.an, i.mois)) return;
    i.jour = 1;
    if (++i.mois <= 12) return;
    i.mois = 1;
    ++i.an;
}

}  // namespace

SIMULE::SIMULE() {
    Reinitialise_ecran();
    Reinitialise_console();
    Vide_tampon_clavier();
    Etat_clavier_bios() = 0;
    Installe_gestionnaire_fin(nullptr);
    Reinitialise_graphique();
    Reinitialise_ports();
    Reinitialise_cadence();
    Reinitialise_horloge();
    Installe_backend(this);
}

SIMULE::~SIMULE() { Installe_backend(nullptr); }

void SIMULE::Tape(std::string_view utf8) {
    for (char c : Utf8_vers_cp437_translittere(utf8)) Touche(bios::Caractere(static_cast<std::uint8_t>(c)));
}

// A time of -1 marks an event without a set hour, served by a wait without limit.
void SIMULE::Touche(std::uint16_t mot) { script.push_back({-1, mot}); }

void SIMULE::Demande_fin(bool temoin) { script.push_back({-1, 0, true, temoin}); }

// Comme le pilote terminal : un refus devant l'écran rend la main au programme.
void SIMULE::Sert_fin(bool temoin) {
    // Only a refusal made before a witness returns to the program; the other paths that come back
    // end in Termine.
    if (temoin && Fin_demandee(true) == SUITE_FIN::RESTER) return;
    if (!temoin)
        Fin_sans_temoin([](std::int64_t us) {
            // The lambda captures nothing, so it finds this object through Backend(), where the
            // constructor installed it. Its sleep moves the virtual clock and can throw
            // SCRIPT_EPUISE at the time limit.
            auto& s = static_cast<SIMULE&>(Backend());
            s.Avance_jusqu_a(s.temps_us + us);
        });
    Termine(STATUT_FIN_IMPOSEE);
}

// Events keep the order of the calls and are not sorted: a key for time 500 queued behind one for
// 900 has to wait until that one is gone.
void SIMULE::Touche_a(std::int64_t temps, std::uint16_t mot) { script.push_back({temps, mot}); }

void SIMULE::Presente_texte(const ECRAN_TEXTE&) { ++presentations; }

void SIMULE::Attend_entree(std::int64_t delai_us) {
    if (temps_us > temps_max_us) throw SCRIPT_EPUISE{};
    if (script.empty()) {
        // With no event left, an endless wait could not finish, while a bounded one just lets its
        // time pass.
        if (delai_us < 0) throw SCRIPT_EPUISE{};
        Avance_jusqu_a(temps_us + delai_us);
        return;
    }
    EVENEMENT e = script.front();
    // Une touche sans heure arrive quand le programme se met à l'attendre.
    if (e.temps_us < 0) {
        if (delai_us < 0) {
            script.pop_front();
            if (e.fin_demandee) return Sert_fin(e.temoin);
            Clavier_depose(e.mot);
        } else {
            // A bounded wait does not consume an untimed key; it stays at the front and holds back
            // whatever is queued behind it.
            Avance_jusqu_a(temps_us + delai_us);
        }
        return;
    }
    // At time 1000 with a delay of 500, a key set for 1200 stops the wait at 1200 and is
    // deposited; one set for 1800 stays queued and the clock reads 1500.
    Avance_jusqu_a(delai_us < 0 ? e.temps_us : std::min(temps_us + delai_us, e.temps_us));
    if (temps_us >= e.temps_us) {
        script.pop_front();
        Clavier_depose(e.mot);
    }
}

void SIMULE::Avance_jusqu_a(std::int64_t fin) {
    if (fin > temps_max_us) {
        temps_us = temps_max_us;
        throw SCRIPT_EPUISE{};
    }
    // A target already past changes nothing, so this never moves the clock back.
    if (fin > temps_us) temps_us = fin;
}

std::uint8_t IMAGE::Pixel(int x, int y) const { return pixels.at(y * LARGEUR_GRAPHIQUE + x); }

bool IMAGE::Ecrit_png(const std::string& chemin) const {
    return simule::Ecrit_png(chemin, pixels.data(), LARGEUR_GRAPHIQUE, HAUTEUR_GRAPHIQUE);
}

IMAGE SIMULE::Image_graphique() const {
    const std::uint8_t* p = Pixels_graphiques();
    // The pixels are copied, so later drawing does not alter an image already taken.
    return {std::vector<std::uint8_t>(p, p + LARGEUR_GRAPHIQUE * HAUTEUR_GRAPHIQUE)};
}

void SIMULE::Ferme_graphique() {
    graphique_ouvert = false;
    images_fermees.push_back(Image_graphique());
}

INSTANT SIMULE::Maintenant() {
    INSTANT i = origine;
    std::int64_t us = i.microsecondes_depuis_minuit + temps_us;
    // From an origin at noon, 13 hours of virtual time make 25 hours: the date moves on one day
    // and 1 hour remains.
    for (; us >= JOUR_US; us -= JOUR_US) Jour_suivant(i);
    i.microsecondes_depuis_minuit = us;
    return i;
}

void SIMULE::Termine(int statut) {
    // The report must be fetched before the throw, which ends this method.
    rapport_de_fin = Prend_rapport_de_fin();
    throw FIN_PROGRAMME{statut};
}

std::uint8_t SIMULE::Caractere(int colonne, int ligne) const {
    const ECRAN_TEXTE& e = Ecran();
    return e.memoire[e.page_affichee * TAILLE_PAGE + (ligne - 1) * OCTETS_LIGNE + (colonne - 1) * 2];
}

std::uint8_t SIMULE::Attribut(int colonne, int ligne) const {
    const ECRAN_TEXTE& e = Ecran();
    return e.memoire[e.page_affichee * TAILLE_PAGE + (ligne - 1) * OCTETS_LIGNE + (colonne - 1) * 2 + 1];
}

std::string SIMULE::Ligne(int ligne) const {
    std::string texte;
    for (int c = 1; c <= COLONNES; ++c) texte += static_cast<char>(Caractere(c, ligne));
    return Cp437_vers_utf8(texte);
}

std::string SIMULE::Texte_ecran() const {
    std::string texte;
    for (int l = 1; l <= LIGNES_AFFICHEES; ++l) texte += Ligne(l) + (l < LIGNES_AFFICHEES ? "\n" : "");
    return texte;
}

int Execute(SIMULE&, const std::function<void()>& programme) {
    // Other exceptions are not caught and reach the caller.
    try {
        programme();
    } catch (const FIN_PROGRAMME& fin) {
        return fin.statut;
    } catch (const SCRIPT_EPUISE&) {
        return -1;
    }
    return 0;
}

}  // namespace pc::simule
