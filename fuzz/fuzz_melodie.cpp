// Fichier de mélodie : chaque ligne lisible doit sonner sa note le nombre de tops de sa
// durée, dans l'ordre, et rien d'autre ne doit sortir du haut-parleur.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "NOTES.h"
#include "outils_fuzz.h"
#include "pc/backends/simule/simule.h"

namespace {

struct NOTE_ATTENDUE {
    double frequence;  // celle que donne le diviseur de la minuterie
    int tops;
};

// Le diviseur n'a que 16 bits ; 0 vaut 65536.
double Frequence_jouee(unsigned hertz) {
    unsigned diviseur = (1193180u / hertz) & 0xFFFF;
    return 1193180.0 / (diviseur ? diviseur : 65536);
}

// Les lignes jusqu'à la fin du texte (Ctrl+Z), sans leur retour chariot final ; deux mots
// au moins, pas plus longs que leurs champs, pris aux tables.
std::vector<NOTE_ATTENDUE> Attendues(std::string texte) {
    if (auto z = texte.find('\x1A'); z != std::string::npos) texte.resize(z);
    std::vector<NOTE_ATTENDUE> notes;
    std::istringstream lignes(texte);
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream mots(ligne);
        std::string note, duree;
        if (!(mots >> note >> duree) || note.size() > 5 || duree.size() > 4) continue;
        const briques::NOTE_NOMMEE* n = nullptr;
        for (const auto& e : briques::NOTE)
            if (!n && note == e.nom) n = &e;
        const briques::DUREE_NOMMEE* d = nullptr;
        for (const auto& e : briques::DUREE)
            if (!d && duree == e.nom) d = &e;
        if (n && d) notes.push_back({Frequence_jouee(n->valeur), static_cast<int>(d->valeur * 18.206f)});
    }
    return notes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Chemins_absolus(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    fuzz::Dossier_de_travail_vide();
    fuzz::Ecrit("MARSEILL.MUS", texte);
    const std::vector<NOTE_ATTENDUE> attendues = Attendues(texte);

    pc::simule::SIMULE s;
    ATTENDU(pc::simule::Execute(s, [] { briques::MUSIQUE("MARSEILL.MUS"); }) == 0, "la mélodie ne finit pas");
    ATTENDU(s.sortie_standard.empty(), "message inattendu");
    // Chaque note : le son à sa fréquence, puis le silence après ses tops.
    ATTENDU(s.haut_parleur.size() == 2 * attendues.size(), "%zu changements du haut-parleur pour %zu notes",
            s.haut_parleur.size(), attendues.size());
    for (std::size_t k = 0; k < attendues.size(); ++k) {
        auto [debut, frequence] = s.haut_parleur[2 * k];
        auto [fin, silence] = s.haut_parleur[2 * k + 1];
        ATTENDU(frequence == attendues[k].frequence, "note %zu : %g Hz, attendu %g", k + 1, frequence,
                attendues[k].frequence);
        ATTENDU(silence == 0, "note %zu pas éteinte", k + 1);
        // Au top près : l'attente commence n'importe où dans un top.
        double tops = (fin - debut) * 18.2065 / 1e6;
        ATTENDU(std::fabs(tops - attendues[k].tops) <= 1.0, "note %zu : %g tops, attendu %d", k + 1, tops,
                attendues[k].tops);
    }
    return 0;
}
