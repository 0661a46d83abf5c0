// La table de l'ordinateur expert, calculée une fois par utilisateur et gardée dans son
// cache ($XDG_CACHE_HOME/yams/) ; une empreinte des règles et du contenu écarte une table
// d'autres règles ou abîmée, qui se recalcule.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "yams/table_expert.h"

namespace yams::expert {

std::string Serialise(const TABLE& table);
// Faux (table intacte) si le contenu n'est pas une table de ces règles, entière.
bool Deserialise(const std::string& contenu, TABLE& table);

std::filesystem::path Chemin_cache();

// La table du cache, sinon calculée (avant_calcul prévient l'utilisateur de l'attente) et
// écrite au cache ; la même pour tout le programme.
const TABLE& Table_expert(const std::function<void()>& avant_calcul = {});

}  // namespace yams::expert
