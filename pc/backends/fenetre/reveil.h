// Réveille l'attente de la fenêtre quand le terminal de contrôle a de quoi lire (ou un
// autre descripteur du pilote texte, ses signaux) : un fil qui dort dans poll() et
// pousse un événement SDL, une fois par armement. Il ne lit rien : c'est le pilote du
// terminal qui lit, sur ses propres descripteurs.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

struct pollfd;

namespace pc::fenetre {

class REVEIL {
public:
    explicit REVEIL(std::vector<int> autres);
    ~REVEIL();
    REVEIL(const REVEIL&) = delete;
    REVEIL& operator=(const REVEIL&) = delete;

    // La prochaine fois que l'un est lisible, un événement de ce type arrive.
    void Arme();
    static std::uint32_t Type_evenement();

private:
    void Veille();
    bool Lisible(const std::vector<pollfd>& attentes);

    int terminal;             // ouvert par nous
    std::vector<int> autres;  // au pilote texte
    int tube[2] = {-1, -1};   // pour tirer le fil de poll() à la fin
    std::mutex verrou;
    std::condition_variable signal;
    bool arme = false, fin = false;
    std::thread fil;
};

}  // namespace pc::fenetre
