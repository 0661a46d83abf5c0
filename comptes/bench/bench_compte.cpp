// Banc : ouverture et sauvegarde d'un compte de 600 opérations sur de vrais
// fichiers (dossier temporaire), chacune contre son plancher fait à la main dans
// le même tour : une lecture du fichier entier ; pour la sauvegarde, les mêmes
// écritures durables (copie de secours depuis la mémoire et compte, chacun écrit
// d'un coup, mis sur disque et renommé, puis le dossier mis sur disque).
// Usage : bench_comptes [TOURS]   (200 par défaut) ; une ligne par mesure, en µs.
#include <fcntl.h>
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

// Plancher de l'ouverture : une lecture du fichier entier.
void Lecture_a_la_main(const char* nom, std::string& octets) {
    const int fd = open(nom, O_RDONLY | O_CLOEXEC);
    octets.resize(64 * 1024);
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

void Ligne(const char* quoi, const SERIE& mesure, const SERIE& plancher) {
    std::printf("%-30s %9.1f %9.1f %9.1f   %9.1f %9.1f %9.1f   %6.2f\n", quoi, mesure.Min(), mesure.Mediane(),
                mesure.Max(), plancher.Min(), plancher.Mediane(), plancher.Max(),
                mesure.Mediane() / plancher.Mediane());
}

}  // namespace

int main(int argc, char** argv) {
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    essais::SEANCE s("BANC");
    const std::string compte = essais::Compte(600, [](int) { return "93"; });
    essais::Ecrit_fichier("BANC.$1", compte);
    essais::Ecrit_fichier("MAIN.$1", compte);
    SERIE ouverture, lecture, sauvegarde, ecriture;
    std::string octets;
    for (int t = 0; t < tours; ++t) {
        ouverture.us.push_back(Chrono_us([] { comptes::Charge_compte(1); }));
        lecture.us.push_back(Chrono_us([&] { Lecture_a_la_main("MAIN.$1", octets); }));
        sauvegarde.us.push_back(Chrono_us([] { comptes::Sauve_compte(); }));
        ecriture.us.push_back(Chrono_us([&] { Sauvegarde_a_la_main(compte); }));
    }
    if (comptes::registre.nombre != 600 || octets != compte) {
        std::fprintf(stderr, "banc faussé : %d opérations relues\n", comptes::registre.nombre);
        return 1;
    }
    std::printf("%d tours, µs                      %9s %9s %9s   %9s %9s %9s   %6s\n", tours, "min", "médiane",
                "max", "plancher", "médiane", "max", "rapport");
    Ligne("ouverture de 600 opérations", ouverture, lecture);
    Ligne("sauvegarde de 600 opérations", sauvegarde, ecriture);
    return 0;
}
