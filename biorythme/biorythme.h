// Le programme biorythme : titre, dates, rapport et graphique, jusqu'à ce qu'on choisisse Fin.
#pragma once

namespace biorythme {

void Lance_biorythme();

}  // namespace biorythme
