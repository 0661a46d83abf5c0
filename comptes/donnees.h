// Les données de comptes : montants, opérations, registre, fichiers, report et archive.
#pragma once
#include "comptes/echec.h"
#include "comptes/fichiers_comptes.h"
#include "comptes/operation.h"
#include "comptes/registre.h"
#include "comptes/reel6.h"
#include "comptes/report.h"
