/*
 * Exercises the DOS-style file calls on real files in a temporary directory that serves as the
 * current one. Files are laid down and checked by their host names, while the calls under test get
 * code page 437 names, often in another case. Write failures are provoked by a trap disk wrapped
 * around the normal one. Open files share one table of 16 slots, so a test has to close or abandon
 * what it opens.
 */
#include "pc/fichiers/fichiers_dos.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "pc/tests/disque_piege.h"
#include "pc/tests/dossier_temporaire.h"

namespace {

namespace fs = std::filesystem;
using essais::Contenu;
using essais::Ecrit_fichier;

// Reads with a single Dos_lit, so at most 4096 bytes, then trims the buffer to the count obtained.
// A refused opening gives an empty text, and code tells it apart from an empty file.
std::string Lit_tout(std::string_view nom, int& code) {
    pc::FICHIER_DOS f;
    code = pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f);
    if (code) return {};
    std::string texte(4096, '\0');
    std::size_t lus = 0;
    code = pc::Dos_lit(f, texte.data(), texte.size(), lus);
    pc::Dos_ferme(f);
    texte.resize(lus);
    return texte;
}

// Dos_cree writes straight into the named file, with no replacement at closing, so the result is
// the code of the creation or of the write.
int Cree_avec(std::string_view nom, const std::string& octets) {
    pc::FICHIER_DOS f;
    if (int code = pc::Dos_cree(nom, f)) return code;
    const int code = pc::Dos_ecrit(f, octets.data(), octets.size());
    pc::Dos_ferme(f);
    return code;
}

TEST(FichiersDos, UnNomExistantSeRetrouveQuelleQueSoitSaCasse) {
    essais::DOSSIER_TEMPORAIRE d;
    Ecrit_fichier("ABC.BIB", "noms");
    Ecrit_fichier("ABC.$1", "compte");
    Ecrit_fichier("ÉTÉ.$2", "accents");  // É se trouve en tapant é
    struct CAS { const char* tape; const char* attendu; };
    // The last row is typed in page 437: 0x82, t, 0x82 folds to 0x90, T, 0x90, which is also what
    // the host name ÉTÉ gives once converted from UTF-8 and folded.
    for (CAS c : {CAS{"abc.bib", "noms"}, {"Abc.Bib", "noms"}, {"abc.$1", "compte"}, {"\x82t\x82.$2", "accents"}}) {
        int code = -1;
        EXPECT_EQ(Lit_tout(c.tape, code), c.attendu) << c.tape;
        EXPECT_EQ(code, 0) << c.tape;
    }
}

TEST(FichiersDos, LaGraphieExacteGagneEtLeNomTrouveEstRecrit) {
    essais::DOSSIER_TEMPORAIRE d;
    Ecrit_fichier("abc.$1", "minuscules");
    Ecrit_fichier("ABC.$1", "capitales");
    int code;
    // Both names fold to the same capitals. The exact spelling is tried before the directory is
    // listed, so sorting order never decides between them.
    EXPECT_EQ(Lit_tout("abc.$1", code), "minuscules");
    EXPECT_EQ(Lit_tout("ABC.$1", code), "capitales");
    // Recréer ABC.$9 tapé abc.$9 vide l'ancien au lieu d'en faire un second.
    Ecrit_fichier("ABC.$9", "ancien");
    // No exact abc.$9 exists, so the listing finds ABC.$9 and that host name replaces the typed
    // one before the file is created.
    ASSERT_EQ(Cree_avec("abc.$9", "neuf"), 0);
    EXPECT_EQ(Contenu("ABC.$9"), "neuf");
    EXPECT_FALSE(fs::exists("abc.$9"));
}

TEST(FichiersDos, UnNomNouveauDevientUnNomUtf8) {
    essais::DOSSIER_TEMPORAIRE d;
    // With no entry matching, the typed name is converted byte by byte to UTF-8 and its lower case
    // is kept.
    ASSERT_EQ(Cree_avec("\x82l\x8Ave.$1", "x"), 0);  // élève
    EXPECT_EQ(Contenu("élève.$1"), "x");
}

// The name is refused before the disk is asked anything, so even sous/x, which exists, gives code
// 3 rather than opening.
TEST(FichiersDos, UnNomAvecSeparateurNeSortJamaisDuDossier) {
    essais::DOSSIER_TEMPORAIRE d;
    fs::create_directory("sous");
    Ecrit_fichier("sous/x", "dedans");
    // Un nom propre à cet essai : un /tmp/fuite laissé par un autre ne le fait pas échouer.
    const std::string fuite = "fuite-" + d.chemin.filename().string();
    const std::string dehors = "/tmp/" + fuite;
    // The explicit length 3 keeps the nul inside the last name; built from the bare literal, it
    // would be just "a". The backslash is refused too, although Linux allows it in a file name.
    for (const std::string& nom : std::vector<std::string>{"../" + fuite, "sous/x", "sous\\x", dehors, "..\\" + fuite, std::string("a\0b", 3)}) {
        pc::FICHIER_DOS f;
        EXPECT_EQ(pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, f), pc::DOS_CHEMIN_INTROUVABLE) << nom;
        // f is left uninitialised above, so this shows that a refused opening still sets the
        // handle.
        EXPECT_EQ(f, pc::AUCUN_FICHIER);
        EXPECT_EQ(pc::Dos_cree(nom, f), pc::DOS_CHEMIN_INTROUVABLE) << nom;
        EXPECT_EQ(pc::Dos_cree_a_cote(nom, f), pc::DOS_CHEMIN_INTROUVABLE) << nom;
    }
    // This is where the "../" name would land, while dehors is the absolute one; both are checked
    // because the temporary directory may not sit directly in /tmp.
    EXPECT_FALSE(fs::exists(d.chemin.parent_path() / fuite));
    EXPECT_FALSE(fs::exists(dehors));
    EXPECT_EQ(Contenu("sous/x"), "dedans");
}

TEST(FichiersDos, CodesDesOuverturesRefusees) {
    essais::DOSSIER_TEMPORAIRE d;
    fs::create_directory("DOSSIER");
    Ecrit_fichier("LECTURE.SEU", "garde");
    fs::permissions("LECTURE.SEU", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    pc::FICHIER_DOS f;
    using pc::MODE_DOS;
    EXPECT_EQ(pc::Dos_ouvre("absent.txt", MODE_DOS::LECTURE, f), pc::DOS_FICHIER_INTROUVABLE);
    EXPECT_EQ(pc::Dos_ouvre("", MODE_DOS::LECTURE, f), pc::DOS_FICHIER_INTROUVABLE);
    // The directory is found under its capitals, hence code 5 and not 2: the name exists but
    // cannot be opened as a file.
    EXPECT_EQ(pc::Dos_ouvre("dossier", MODE_DOS::LECTURE, f), pc::DOS_ACCES_REFUSE);
    EXPECT_EQ(pc::Dos_cree("dossier", f), pc::DOS_ACCES_REFUSE);
    // Même pour root, un fichier sans droit d'écriture reste intact.
    EXPECT_EQ(pc::Dos_ouvre("lecture.seu", MODE_DOS::LECTURE_ECRITURE, f), pc::DOS_ACCES_REFUSE);
    EXPECT_EQ(pc::Dos_cree("lecture.seu", f), pc::DOS_ACCES_REFUSE);
    // Renaming over a file needs rights on the directory, not on the file, so Dos_cree_a_cote
    // first opens the existing file for writing and stops there if that is refused.
    EXPECT_EQ(pc::Dos_cree_a_cote("lecture.seu", f), pc::DOS_ACCES_REFUSE);
    EXPECT_EQ(Contenu("LECTURE.SEU"), "garde");
    int code;
    EXPECT_EQ(Lit_tout("lecture.seu", code), "garde");
    // 42 lies beyond the 16 slots, so the lookup finds no open file.
    EXPECT_EQ(pc::Dos_ferme(42), pc::DOS_POIGNEE_INVALIDE);
}

TEST(FichiersDos, EnregistrementIncompletEnFinDeFichier) {
    essais::DOSSIER_TEMPORAIRE d;
    // 151 is two records of 75 bytes plus one. The position goes 75, 150, then 151: the third read
    // gets 1 byte out of 75, hence code 100, and only then does the position reach the length.
    Ecrit_fichier("F.DAT", std::string(151, 'r'));
    pc::FICHIER_DOS f;
    ASSERT_EQ(pc::Dos_ouvre("f.dat", pc::MODE_DOS::LECTURE, f), 0);
    char tampon[75];
    bool fin = true;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(pc::Dos_fin(f, fin), 0);
        EXPECT_FALSE(fin);
        EXPECT_EQ(pc::Dos_lit_enregistrement(f, tampon, sizeof tampon), 0);
    }
    ASSERT_EQ(pc::Dos_fin(f, fin), 0);
    EXPECT_FALSE(fin);  // il reste un octet
    EXPECT_EQ(pc::Dos_lit_enregistrement(f, tampon, sizeof tampon), pc::DOS_LECTURE_COURTE);
    ASSERT_EQ(pc::Dos_fin(f, fin), 0);
    EXPECT_TRUE(fin);
    EXPECT_EQ(pc::Dos_ferme(f), 0);
}

TEST(FichiersDos, LignesDeTexte) {
    essais::DOSSIER_TEMPORAIRE d;
    // CR LF and LF both end a line, and the empty line between two LFs counts as a line, not as
    // the end. The 0x1A byte closes "mi croche" but stays unread, so the next call takes nothing
    // and sets fin; "ignore" is never returned.
    Ecrit_fichier("AIR.MUS", "do noire\r\nre blanche\n\nmi croche\x1Aignore");
    pc::FICHIER_DOS f;
    ASSERT_EQ(pc::Dos_ouvre("air.mus", pc::MODE_DOS::LECTURE, f), 0);
    std::vector<std::string> lignes;
    std::string ligne;
    bool fin = false;
    while (pc::Dos_lit_ligne(f, ligne, fin) == 0 && !fin) lignes.push_back(ligne);
    EXPECT_EQ(lignes, (std::vector<std::string>{"do noire", "re blanche", "", "mi croche"}));
    pc::Dos_ferme(f);
}

TEST(FichiersDos, EcritureACoteNeRemplaceQuUneFoisComplete) {
    essais::DOSSIER_TEMPORAIRE d;
    Ecrit_fichier("ABC.$1", "ancien");
    pc::FICHIER_DOS f;
    ASSERT_EQ(pc::Dos_cree_a_cote("abc.$1", f), 0);
    ASSERT_EQ(pc::Dos_ecrit(f, "nouveau", 7), 0);
    // The 7 bytes are in the side file at this point; only the closing gives them the name ABC.$1.
    EXPECT_EQ(Contenu("ABC.$1"), "ancien");
    ASSERT_EQ(pc::Dos_ferme(f), 0);
    EXPECT_EQ(Contenu("ABC.$1"), "nouveau");

    ASSERT_EQ(pc::Dos_cree_a_cote("abc.$1", f), 0);
    ASSERT_EQ(pc::Dos_ecrit(f, "perdu", 5), 0);
    pc::Dos_abandonne(f);
    EXPECT_EQ(Contenu("ABC.$1"), "nouveau");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // rien de provisoire
}

TEST(FichiersDos, PannesDEcriture) {
    essais::DOSSIER_TEMPORAIRE d;
    // avant_panne is how many bytes pass before the failure, with -1 in the row where writing
    // succeeds; synchronise is the code given back when the content is put on disk.
    struct CAS { const char* nom; std::int64_t avant_panne; bool defaut; int synchronise; int attendu; };
    // With 3 bytes out of 7, a full disk is a short count without an error, which Dos_ecrit turns
    // into 101, while a fault passes its own code 29 through. In the last row the write succeeds
    // and the code comes from Dos_ferme, before any replacement.
    for (CAS c : {CAS{"disque plein", 3, false, 0, pc::DOS_ECRITURE_COURTE},
                  CAS{"défaut à mi-chemin", 3, true, 0, pc::DOS_DEFAUT_ECRITURE},
                  CAS{"mise sur disque refusée", -1, false, pc::DOS_ECRITURE_COURTE, pc::DOS_ECRITURE_COURTE}}) {
        Ecrit_fichier("X.DAT", "ancien");
        // An open file keeps a pointer to its disk, so it must be closed or abandoned before the
        // trap goes out of scope at the end of the turn.
        essais::DISQUE_PIEGE piege(pc::Disque());
        piege.octets_avant_panne = c.avant_panne;
        piege.defaut_plutot_que_plein = c.defaut;
        piege.code_synchronise = c.synchronise;
        pc::FICHIER_DOS f;
        ASSERT_EQ(pc::Dos_cree_a_cote("x.dat", f), 0);
        int code = pc::Dos_ecrit(f, "nouveau", 7);
        // After a failed write the file must be abandoned: Dos_ferme does not remember the failure
        // and would put the truncated content in place.
        if (code == 0)
            code = pc::Dos_ferme(f);
        else
            pc::Dos_abandonne(f);
        EXPECT_EQ(code, c.attendu) << c.nom;
        EXPECT_EQ(Contenu("X.DAT"), "ancien") << c.nom;
        // One entry left means the side file was deleted on both paths, by Dos_abandonne directly
        // or by the closing that failed.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << c.nom;
    }
}

TEST(FichiersDos, PasPlusDeSeizeFichiersOuverts) {
    essais::DOSSIER_TEMPORAIRE d;
    Ecrit_fichier("A", "");
    std::vector<pc::FICHIER_DOS> ouverts(16);
    // Opening the same file again takes a new slot, so one file is enough to fill the table.
    for (auto& f : ouverts) ASSERT_EQ(pc::Dos_ouvre("a", pc::MODE_DOS::LECTURE, f), 0);
    pc::FICHIER_DOS f;
    EXPECT_EQ(pc::Dos_ouvre("a", pc::MODE_DOS::LECTURE, f), pc::DOS_TROP_DE_FICHIERS);
    for (auto g : ouverts) EXPECT_EQ(pc::Dos_ferme(g), 0);
    // Succeeds only if the closings gave their slots back.
    EXPECT_EQ(pc::Dos_ouvre("a", pc::MODE_DOS::LECTURE, f), 0);
    pc::Dos_ferme(f);
}

}  // namespace

namespace {

// Le fichier livré se lit depuis le dossier courant d'abord, sinon depuis le dossier
// de données installé à côté de l'exécutable (<préfixe>/share/<programme>).
TEST(FichiersDos, UnFichierLivreSeLitIciPuisDansLesDonneesInstallees) {
    namespace fs = std::filesystem;
    // Same reckoning as Dossier_donnees: for /p/bin/essai, the directory is /p/share/essai-livre.
    const fs::path installe = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "essai-livre";
    // Must exist before the first Dos_ouvre_donnee: the directory found for a program is
    // remembered for the life of the process, and without this one it would be the directory
    // chosen at build time.
    fs::create_directories(installe);
    essais::Ecrit_fichier(installe / "AIR.MUS", "installe\r\n");
    essais::DOSSIER_TEMPORAIRE d;
    struct CAS { bool copie_locale; const char* ligne; };
    // The installed copy is read first, while no local one exists; the local file then hides it,
    // even though its name is in the other case.
    for (CAS c : {CAS{false, "installe"}, CAS{true, "local"}}) {
        if (c.copie_locale) essais::Ecrit_fichier(d.chemin / "air.mus", "local\n");
        pc::FICHIER_DOS f;
        ASSERT_EQ(pc::Dos_ouvre_donnee("essai-livre", "AIR.MUS", f), pc::DOS_OK);
        std::string ligne;
        bool fin = true;
        EXPECT_EQ(pc::Dos_lit_ligne(f, ligne, fin), pc::DOS_OK);
        EXPECT_EQ(ligne, c.ligne);
        EXPECT_EQ(pc::Dos_ferme(f), pc::DOS_OK);
    }
    pc::FICHIER_DOS f;
    EXPECT_EQ(pc::Dos_ouvre_donnee("essai-livre", "AUTRE.MUS", f), pc::DOS_FICHIER_INTROUVABLE);
    // This directory lies outside the temporary one, so it has to be removed here.
    fs::remove_all(installe);
}

// L'ouverture pour lire d'un coup dit ce que disent, chacun à part, Dos_ouvre, Dos_taille
// et Dos_ecriture_possible : graphie exacte ou autre casse, absent, dossier, tube, fichier
// ou dossier en lecture seule, lien à soi, lien cassé.
TEST(FichiersDos, OuvrirPourLireDitCeQueDisentLesOuverturesAPart) {
    essais::DOSSIER_TEMPORAIRE d;
    Ecrit_fichier("COMPTE.$1", "compte");
    Ecrit_fichier("SEUL.$1", "lu");
    fs::permissions("SEUL.$1", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory("DOSSIER");
    // A plain opening of a FIFO for reading waits for a writer, so this name would also reveal an
    // opening that blocks.
    ASSERT_EQ(mkfifo("TUBE.$1", 0644), 0);
    fs::create_symlink("COMPTE.$1", "LIEN.$1");
    fs::create_symlink("NULLE-PART", "CASSE.$1");
    fs::create_directory("FERME");
    Ecrit_fichier("FERME/DEDANS.$1", "dedans");
    // "compte.$1" takes the second attempt, after a directory search; "" and "a/b" are refused
    // before the disk is reached.
    for (const char* nom : {"COMPTE.$1", "compte.$1", "SEUL.$1", "absent.$1", "dossier", "TUBE.$1", "LIEN.$1",
                            "CASSE.$1", "", "a/b"}) {
        pc::FICHIER_DOS seul = pc::AUCUN_FICHIER, ensemble = pc::AUCUN_FICHIER;
        const int code = pc::Dos_ouvre(nom, pc::MODE_DOS::LECTURE, seul);
        std::uint64_t taille = 0, taille_ensemble = 0;
        if (code == pc::DOS_OK) pc::Dos_taille(seul, taille);
        const int ecriture = pc::Dos_ecriture_possible(nom);
        // -1 is none of the DOS codes, so a value left unset would not pass for an answer.
        int ecriture_ensemble = -1;
        EXPECT_EQ(pc::Dos_ouvre_lecture(nom, ensemble, taille_ensemble, &ecriture_ensemble), code) << nom;
        // After a refusal only the codes are compared, since there is no size or open file to
        // check.
        if (code != pc::DOS_OK) continue;
        EXPECT_EQ(taille_ensemble, taille) << nom;
        EXPECT_EQ(ecriture_ensemble, ecriture) << nom;
        EXPECT_EQ(pc::Dos_taille(ensemble, taille_ensemble), pc::DOS_OK);
        EXPECT_EQ(taille_ensemble, taille) << nom;
        pc::Dos_ferme(seul);
        pc::Dos_ferme(ensemble);
    }
    // Un dossier en lecture seule : rien n'y sera remplacé.
    fs::current_path("FERME");
    // The owner keeps read and search rights, so the file still opens; the missing write right is
    // what forbids replacing it. The file itself stays writable, so code 5 below comes from the
    // directory.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    pc::FICHIER_DOS f = pc::AUCUN_FICHIER;
    std::uint64_t taille = 0;
    int ecriture = -1;
    EXPECT_EQ(pc::Dos_ouvre_lecture("DEDANS.$1", f, taille, &ecriture), pc::DOS_OK);
    EXPECT_EQ(ecriture, pc::Dos_ecriture_possible("DEDANS.$1"));
    EXPECT_EQ(ecriture, pc::DOS_ACCES_REFUSE);
    EXPECT_EQ(taille, 6u);
    pc::Dos_ferme(f);
    // Without the write right, DEDANS.$1 could not be deleted from this directory by an ordinary
    // user when the temporary files are cleared.
    fs::permissions(".", fs::perms::owner_all);
    fs::current_path("..");
}

}  // namespace
