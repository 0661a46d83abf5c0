/*
 * Lists every unordered handful of up to five dice once, then links each to those with one die
 * more or less. A handful is known by its index in toutes, and par_cle finds that index from the
 * counts per face.
 */
#include "yams/des_multiples.h"

namespace yams::expert {
namespace {

// Reads the six counts as base 6 digits, face 1 first: a pair of sixes gives 2 and five ones give
// 5 x 7776 = 38880. Each count must stay at 5 or below.
int Cle(const std::array<std::uint8_t, 7>& nombre) {
    int cle = 0;
    for (int face = 1; face <= 6; ++face) cle = cle * 6 + nombre[face];
    return cle;
}

// Since p is a copy, each branch keeps its own counts. Only branches that place all the dice are
// kept.
void Enumere(std::vector<POIGNEE>& sortie, POIGNEE p, int face, int reste) {
    if (face > 6) {
        if (reste == 0) sortie.push_back(p);
        return;
    }
    for (int n = 0; n <= reste; ++n) {
        p.nombre[face] = static_cast<std::uint8_t>(n);
        Enumere(sortie, p, face + 1, reste - n);
    }
}

}  // namespace

POIGNEES::POIGNEES() : par_cle(6 * 6 * 6 * 6 * 6 * 6, -1) {
    for (int taille = 0; taille <= NB_DES; ++taille) {
        if (taille == NB_DES) premiere_main = static_cast<int>(toutes.size());
        POIGNEE p;
        p.taille = taille;
        Enumere(toutes, p, 1, taille);
    }
    // Every index must be recorded before the links below are looked up.
    for (int i = 0; i < Nombre(); ++i) par_cle[Cle(toutes[i].nombre)] = i;
    for (POIGNEE& p : toutes)
        for (int face = 1; face <= 6; ++face) {
            std::array<std::uint8_t, 7> n = p.nombre;
            ++n[face];
            // Five dice are never looked up with a sixth: six ones would give the key 46656, just
            // past the end of par_cle.
            p.plus[face] = p.taille < NB_DES ? Indice(n) : -1;
            n[face] = static_cast<std::uint8_t>(p.nombre[face] - 1);
            p.moins[face] = p.nombre[face] > 0 ? Indice(n) : -1;
        }
}

int POIGNEES::Indice(const std::array<std::uint8_t, 7>& nombre) const { return par_cle[Cle(nombre)]; }

int POIGNEES::Indice(const DES& des) const {
    std::array<std::uint8_t, 7> n{};
    for (std::uint8_t face : des) ++n[face];
    return Indice(n);
}

DES POIGNEES::Des(int indice) const {
    DES des{};
    int i = 0;
    for (int face = 1; face <= 6; ++face)
        for (int k = 0; k < toutes[indice].nombre[face]; ++k) des[i++] = static_cast<std::uint8_t>(face);
    return des;
}

const POIGNEES& Poignees() {
    static const POIGNEES poignees;
    return poignees;
}

}  // namespace yams::expert
