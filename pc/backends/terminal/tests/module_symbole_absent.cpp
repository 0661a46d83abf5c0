// Un module au point d'entrée attendu, qui appelle une fonction que rien ne définit.
extern "C" void pc_fonction_definie_nulle_part();

extern "C" __attribute__((visibility("default"))) const void* pc_terminal_image_entrees() {
    pc_fonction_definie_nulle_part();
    return nullptr;
}
