#include "pc/demarrage.h"
#include "pc/programme.h"
#include "yams/deroulement.h"

int main() {
    pc::Demarre("yams");
    yams::Joue_yams();
    pc::Termine(0);
}
