// Appelé par la page qui part (pagehide), le programme endormi.
#include <emscripten/emscripten.h>

#include "pc/backends/web/web.h"

extern "C" EMSCRIPTEN_KEEPALIVE void pc_web_ferme() { pc::web::Demande_fermeture_page(); }
