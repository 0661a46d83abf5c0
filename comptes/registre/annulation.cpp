/*
 * Keeps a stack of earlier register contents and undoes changes one at a time. An AVANT_CHANGEMENT
 * copies the operations and the view when built, and Retiens pushes that copy once the change is
 * done. Annule pops the latest state, restores it, then recomputes balances and redraws the table
 * from the restored data.
 */
#include "comptes/registre/annulation.h"

#include "comptes/donnees/donnees.h"
#include <cstring>
#include <vector>

#include "comptes/registre/messages.h"
#include "comptes/registre/modifications.h"
#include "comptes/registre/soldes.h"
#include "pc/cp437.h"

namespace comptes {
namespace {

struct ETAT {
    std::string octets;
    VUE vue;
    std::string quoi;
};

// Chaque état tient au plus 45 000 octets ; au-delà, les plus anciens s'oublient.
constexpr std::size_t ETATS_MAX = 200;
std::vector<ETAT> etats;

std::string Octets_tenus() {
    return std::string(reinterpret_cast<const char*>(&Operation(1)),
                       static_cast<std::size_t>(registre.nombre) * TAILLE_OPERATION);
}

void Remet(const ETAT& e) {
    const int ancien_nombre = registre.nombre;
    const int nombre = static_cast<int>(e.octets.size() / TAILLE_OPERATION);
    std::memcpy(&Operation(1), e.octets.data(), e.octets.size());
    // Slots beyond the restored count are emptied: undoing an addition that went from 11 to 12
    // operations clears slot 12.
    for (int i = nombre + 1; i <= ancien_nombre; ++i) Vide_operation(i);
    registre.nombre = static_cast<std::int16_t>(nombre);
    vue = e.vue;
}

}  // namespace

AVANT_CHANGEMENT::AVANT_CHANGEMENT() : octets(Octets_tenus()), vue_avant(vue) {}

void AVANT_CHANGEMENT::Retiens(const std::string& quoi) const {
    // Only the operations are compared, so moving the view alone adds no undo step.
    if (Octets_tenus() == octets) return;
    if (etats.size() >= ETATS_MAX) etats.erase(etats.begin());
    etats.push_back({octets, vue_avant, quoi});
}

void Annule() {
    if (etats.empty()) {
        Refus("Rien à annuler depuis la dernière sauvegarde");
        return;
    }
    // A copy, not a reference: pop_back destroys the element while Remet and the message still
    // need it.
    const ETAT e = etats.back();
    etats.pop_back();
    Remet(e);
    Calcule_soldes();
    Redessine_table();
    Note_modification();
    Message_momentane("Annulé : " + e.quoi);
}

void Oublie_annulations() { etats.clear(); }

std::string Date_de(int i) {
    if (i < 1 || i > registre.nombre) return "";
    return "du " + pc::Cp437_vers_utf8(Operation(i).date.Texte());
}

}  // namespace comptes
