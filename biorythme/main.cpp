#include "biorythme/biorythme.h"
#include "pc/demarrage.h"
#include "pc/programme.h"

int main() {
    pc::Demarre("biorythme");
    biorythme::Lance_biorythme();
    pc::Termine(0);
}
