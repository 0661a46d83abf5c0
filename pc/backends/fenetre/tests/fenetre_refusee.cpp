// Préchargée par un essai : aucune fenêtre ne se crée, comme sur un serveur d'affichage qui
// répond mais les refuse.
extern "C" __attribute__((visibility("default"))) void* SDL_CreateWindow(const char*, int, int, int, int, unsigned) {
    return nullptr;
}
