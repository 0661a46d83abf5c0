// Banc : ouverture et sauvegarde d'un compte de 600 opérations sur de vrais
// fichiers (dossier temporaire), chacune contre son plancher fait à la main dans
// le même tour : open, fstat, une lecture du fichier entier, close ; pour la
// sauvegarde, les mêmes écritures durables (copie de secours et compte, chacun écrit
// d'un coup, mis sur disque et renommé, puis le dossier mis sur disque). La sauvegarde
// encore, avec 3000 autres fichiers dans le dossier : elle ne doit pas en dépendre.
// Usage : bench_comptes [TOURS]   (200 par défaut) ; une ligne par mesure, en µs, et les
// lignes « TABLEAU|... » que reprend banc/banc.py.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comptes/tests/essais_comptes.h"

namespace {

struct SERIE {
    std::vector<double> us;
    double Min() const { return *std::min_element(us.begin(), us.end()); }
    double Max() const { return *std::max_element(us.begin(), us.end()); }
    double Mediane() const {
        std::vector<double> v = us;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

template <class F>
double Chrono_us(F&& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
}

// Plancher de l'ouverture : open, fstat (la taille), une lecture du fichier entier, close.
void Lecture_a_la_main(const char* nom, std::string& octets) {
    const int fd = open(nom, O_RDONLY | O_CLOEXEC);
    struct stat etat {};
    fstat(fd, &etat);
    octets.resize(static_cast<std::size_t>(etat.st_size));
    const ssize_t n = read(fd, octets.data(), octets.size());
    octets.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    close(fd);
}

void Ecrit_durable(const char* provisoire, const char* nom, const std::string& octets) {
    const int fd = open(provisoire, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (write(fd, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size())) std::abort();
    fsync(fd);
    close(fd);
    rename(provisoire, nom);
}

// Plancher de la sauvegarde : l'ancien lu, la copie et le compte écrits durablement.
void Sauvegarde_a_la_main(const std::string& registre) {
    std::string ancien;
    Lecture_a_la_main("MAIN.$1", ancien);
    Ecrit_durable(".MAIN.$1s.p", "MAIN.$1s", ancien);
    Ecrit_durable(".MAIN.$1.p", "MAIN.$1", registre);
    const int d = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(d);
    close(d);
}

// Rapport des médianes, et l'étendue des rapports tour par tour.
void Ligne(const char* quoi, const SERIE& mesure, const SERIE& plancher, const char* nom_plancher, const char* objectif) {
    SERIE rapports;
    for (std::size_t i = 0; i < mesure.us.size(); ++i) rapports.us.push_back(mesure.us[i] / plancher.us[i]);
    const double rapport = mesure.Mediane() / plancher.Mediane();
    std::printf("%-44s %9.1f %9.1f %9.1f   %9.1f %9.1f %9.1f   %6.2f (%.2f–%.2f)\n", quoi, mesure.Min(), mesure.Mediane(),
                mesure.Max(), plancher.Min(), plancher.Mediane(), plancher.Max(), rapport, rapports.Min(), rapports.Max());
    std::printf("TABLEAU|%s|%.1f µs|%s %.1f µs|%.3f|%.3f|%.3f|%s\n", quoi, mesure.Mediane(), nom_plancher,
                plancher.Mediane(), rapport, rapports.Min(), rapports.Max(), objectif);
}

void Mesure_sauvegardes(int tours, const std::string& compte, SERIE& sauvegarde, SERIE& ecriture) {
    for (int t = 0; t < tours; ++t) {
        sauvegarde.us.push_back(Chrono_us([] { comptes::Sauve_compte(); }));
        ecriture.us.push_back(Chrono_us([&] { Sauvegarde_a_la_main(compte); }));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    essais::SEANCE s("BANC");
    const std::string compte = essais::Compte(600, [](int) { return "93"; });
    essais::Ecrit_fichier("BANC.$1", compte);
    essais::Ecrit_fichier("MAIN.$1", compte);
    SERIE ouverture, lecture, sauvegarde, ecriture, sauvegarde_plein, ecriture_plein;
    std::string octets;
    for (int t = 0; t < tours; ++t) {
        ouverture.us.push_back(Chrono_us([] { comptes::Charge_compte(1); }));
        lecture.us.push_back(Chrono_us([&] { Lecture_a_la_main("MAIN.$1", octets); }));
    }
    Mesure_sauvegardes(tours, compte, sauvegarde, ecriture);
    // 3000 autres fichiers à côté : une sauvegarde qui lirait le dossier le paierait.
    for (int i = 0; i < 3000; ++i) {
        char nom[32];
        std::snprintf(nom, sizeof nom, "AUTRE%04d.TXT", i);
        essais::Ecrit_fichier(nom, "x");
    }
    Mesure_sauvegardes(tours, compte, sauvegarde_plein, ecriture_plein);
    if (comptes::registre.nombre != 600 || octets != compte) {
        std::fprintf(stderr, "banc faussé : %d opérations relues\n", comptes::registre.nombre);
        return 1;
    }
    std::printf("%d tours, µs                                    %9s %9s %9s   %9s %9s %9s   %s\n", tours, "min",
                "médiane", "max", "plancher", "médiane", "max", "rapport (min–max)");
    Ligne("ouverture de 600 opérations", ouverture, lecture, "open+fstat+read+close", "≤ 1,5×");
    Ligne("sauvegarde de 600 opérations", sauvegarde, ecriture, "à la main, même durabilité", "≤ 1,3×");
    Ligne("sauvegarde, 3000 autres fichiers dans le dossier", sauvegarde_plein, ecriture_plein,
          "à la main, même durabilité", "≤ 1,3×");
    Ligne("sauvegarde avec 3000 fichiers contre sans", sauvegarde_plein, sauvegarde, "la même sans eux", "≤ 1,0×");
    return 0;
}
