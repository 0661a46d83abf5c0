// Le casse-briques.
#include "MAIN.h"
#include "pc/demarrage.h"

int main() {
    pc::Demarre("briques");
    briques::Joue_briques();
}
