// Banc : ouverture et sauvegarde d'un compte de 600 opérations sur de vrais
// fichiers (dossier temporaire), chacune contre son plancher fait à la main dans
// le même tour : open, fstat, une lecture du fichier entier, close ; pour la
// sauvegarde, les mêmes écritures durables (copie de secours et compte, chacun écrit
// d'un coup, mis sur disque et renommé, puis le dossier mis sur disque). La sauvegarde
// encore, tour par tour dans un dossier vide et dans un dossier de 3000 autres fichiers :
// elle ne doit pas en dépendre plus que le plancher.
// Usage : bench_comptes [TOURS]   (200 par défaut) ; une ligne par mesure, en µs, et les
// lignes « TABLEAU|... » que reprend banc/banc.py.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comptes/donnees/verrou_usager.h"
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

// Les tours en dix passages qui se suivent (chacun alterne projet et plancher) : un tour seul
// se mesure en µs, à la merci d'une préemption ; un passage a sa médiane.
SERIE Rapports_par_passage(const SERIE& mesure, const SERIE& plancher) {
    const std::size_t passages = std::min<std::size_t>(10, mesure.us.size());
    const std::size_t par_passage = mesure.us.size() / passages;
    SERIE rapports;
    for (std::size_t p = 0; p < passages; ++p) {
        SERIE m, r;
        m.us.assign(mesure.us.begin() + p * par_passage, mesure.us.begin() + (p + 1) * par_passage);
        r.us.assign(plancher.us.begin() + p * par_passage, plancher.us.begin() + (p + 1) * par_passage);
        rapports.us.push_back(m.Mediane() / r.Mediane());
    }
    return rapports;
}

// Rapport des médianes, et l'étendue des rapports d'un passage à l'autre.
void Ligne(const char* quoi, const SERIE& mesure, const SERIE& plancher, const char* nom_plancher, const char* objectif) {
    const SERIE rapports = Rapports_par_passage(mesure, plancher);
    const double rapport = mesure.Mediane() / plancher.Mediane();
    std::printf("%-44s %9.1f %9.1f %9.1f   %9.1f %9.1f %9.1f   %6.2f (%.2f–%.2f)\n", quoi, mesure.Min(), mesure.Mediane(),
                mesure.Max(), plancher.Min(), plancher.Mediane(), plancher.Max(), rapport, rapports.Min(), rapports.Max());
    std::printf("TABLEAU|%s|%.1f µs|%s %.1f µs|%.3f|%.3f|%.3f|%s\n", quoi, mesure.Mediane(), nom_plancher,
                plancher.Mediane(), rapport, rapports.Min(), rapports.Max(), objectif);
}

// Ce que la sauvegarde paie pour les 3000 fichiers, rapporté à ce que le système lui-même
// y fait payer au plancher : la part du programme, passage par passage.
void Ligne_part_du_programme(const SERIE (&sauvegarde)[2], const SERIE (&ecriture)[2]) {
    const SERIE projet = Rapports_par_passage(sauvegarde[1], sauvegarde[0]);
    const SERIE systeme = Rapports_par_passage(ecriture[1], ecriture[0]);
    SERIE parts;
    for (std::size_t i = 0; i < projet.us.size(); ++i) parts.us.push_back(projet.us[i] / systeme.us[i]);
    const double p = sauvegarde[1].Mediane() / sauvegarde[0].Mediane(), r = ecriture[1].Mediane() / ecriture[0].Mediane();
    const char* quoi = "3000 fichiers : part du programme";
    std::printf("%-44s %9.2f× contre %.2f× pour le système %22.2f (%.2f–%.2f)\n", quoi, p, r, p / r, parts.Min(),
                parts.Max());
    std::printf("TABLEAU|%s|%.2f×|le système %.2f×|%.3f|%.3f|%.3f|≤ 1,0×\n", quoi, p, r, p / r, parts.Min(), parts.Max());
}

// Le dossier de la sauvegarde, et l'usager repris là, hors du temps mesuré.
void Va_dans(const char* dossier) {
    if (chdir(dossier) != 0) std::abort();
    comptes::Lache_usager();
    long detenteur = 0;
    if (!comptes::Prend_usager("BANC", detenteur)) std::abort();
}

// Tour par tour, alternées : dans un dossier sans autres fichiers, puis dans un dossier
// qui en a 3000 ; chacune suivie de son plancher dans le même dossier.
void Mesure_sauvegardes(int tours, const std::string& compte, SERIE (&sauvegarde)[2], SERIE (&ecriture)[2]) {
    const char* dossiers[2] = {"vide", "plein"};
    for (int t = 0; t < tours; ++t)
        for (int k = 0; k < 2; ++k) {
            const int d = (t + k) % 2;  // l'ordre change d'un tour à l'autre : aucun ne suit toujours l'autre
            Va_dans(dossiers[d]);
            sauvegarde[d].us.push_back(Chrono_us([] { comptes::Sauve_compte(); }));
            ecriture[d].us.push_back(Chrono_us([&] { Sauvegarde_a_la_main(compte); }));
            if (chdir("..") != 0) std::abort();
        }
}

void Prepare_dossier(const char* dossier, const std::string& compte, int autres) {
    std::filesystem::create_directory(dossier);
    essais::Ecrit_fichier(std::filesystem::path(dossier) / "BANC.$1", compte);
    essais::Ecrit_fichier(std::filesystem::path(dossier) / "MAIN.$1", compte);
    // D'autres fichiers à côté : une sauvegarde qui lirait le dossier le paierait.
    for (int i = 0; i < autres; ++i) {
        char nom[32];
        std::snprintf(nom, sizeof nom, "AUTRE%04d.TXT", i);
        essais::Ecrit_fichier(std::filesystem::path(dossier) / nom, "x");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int tours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    essais::SEANCE s("BANC");
    const std::string compte = essais::Compte(600, [](int) { return "93"; });
    essais::Ecrit_fichier("BANC.$1", compte);
    essais::Ecrit_fichier("MAIN.$1", compte);
    // Comme le programme : l'usager pris d'abord, une fois, puis ses comptes ouverts.
    long detenteur = 0;
    if (!comptes::Prend_usager("BANC", detenteur)) {
        std::fprintf(stderr, "banc faussé : usager BANC tenu ailleurs (%ld)\n", detenteur);
        return 1;
    }
    SERIE ouverture, lecture, sauvegarde[2], ecriture[2];
    std::string octets;
    for (int t = 0; t < tours; ++t) {
        ouverture.us.push_back(Chrono_us([] { comptes::Charge_compte(1); }));
        lecture.us.push_back(Chrono_us([&] { Lecture_a_la_main("MAIN.$1", octets); }));
    }
    Prepare_dossier("vide", compte, 0);
    Prepare_dossier("plein", compte, 3000);
    Mesure_sauvegardes(tours, compte, sauvegarde, ecriture);
    if (comptes::registre.nombre != 600 || octets != compte) {
        std::fprintf(stderr, "banc faussé : %d opérations relues\n", comptes::registre.nombre);
        return 1;
    }
    std::printf("%d tours, µs                                    %9s %9s %9s   %9s %9s %9s   %s\n", tours, "min",
                "médiane", "max", "plancher", "médiane", "max", "rapport (min–max sur 10 passages)");
    Ligne("ouverture de 600 opérations", ouverture, lecture, "open+fstat+read+close", "≤ 1,5×");
    Ligne("sauvegarde de 600 opérations", sauvegarde[0], ecriture[0], "à la main, même durabilité", "≤ 1,3×");
    Ligne("sauvegarde, 3000 autres fichiers dans le dossier", sauvegarde[1], ecriture[1], "à la main, même durabilité",
          "≤ 1,3×");
    Ligne("sauvegarde avec 3000 fichiers contre sans", sauvegarde[1], sauvegarde[0], "la même sans eux", "≤ 1,0×");
    // Ce que le système de fichiers lui-même fait payer aux 3000 fichiers, pour juger la ligne d'avant.
    Ligne("à la main, avec 3000 fichiers contre sans", ecriture[1], ecriture[0], "la même sans eux", "(le système)");
    Ligne_part_du_programme(sauvegarde, ecriture);
    return 0;
}
