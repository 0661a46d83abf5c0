// Un dossier courant temporaire pour un essai, rendu et effacé à la fin.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class DOSSIER_TEMPORAIRE {
public:
    DOSSIER_TEMPORAIRE() : ancien(std::filesystem::current_path()) {
        // GoogleTest gives null here when no test is running, so build this object inside a test.
        const auto* essai = ::testing::UnitTest::GetInstance()->current_test_info();
        chemin = std::filesystem::temp_directory_path() /
                 ("briques_" + std::string(essai->test_suite_name()) + "_" + essai->name() + "_" +
                  std::to_string(std::random_device{}()));
        // The directory must exist before it can become the current one.
        std::filesystem::create_directories(chemin);
        std::filesystem::current_path(chemin);
    }
    ~DOSSIER_TEMPORAIRE() {
        // Leave the directory before removing it: some systems refuse to delete the current one.
        std::filesystem::current_path(ancien);
        std::filesystem::remove_all(chemin);
    }
    void Ecrit(const std::string& nom, const std::string& contenu) {
        // Binary mode keeps line endings exactly as the test wrote them.
        std::ofstream(chemin / nom, std::ios::binary) << contenu;
    }

private:
    std::filesystem::path ancien, chemin;
};
