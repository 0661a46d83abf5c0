// Les données de comptes : montants, opérations, registre, fichiers, report et archive.
#pragma once
#include "comptes/donnees/echec.h"
#include "comptes/donnees/fichiers_comptes.h"
#include "comptes/donnees/operation.h"
#include "comptes/donnees/registre.h"
#include "comptes/donnees/reel6.h"
#include "comptes/donnees/report.h"
