// Le jeu : mise en place des formes puis boucle sans fin ; Échap termine le programme.
#pragma once

namespace briques {

[[noreturn]] void Joue_briques();

}  // namespace briques
