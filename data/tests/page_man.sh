#!/usr/bin/env bash
# Une page de manuel se rend sans un seul avertissement de man ou de groff, avec ses parties.
# Usage : page_man.sh PAGE.gz VERSION
set -u
page=$1 version=$2
avertissements=$(LANG=C.UTF-8 MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null)
texte=$(LANG=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
echec=0
if [ -n "$avertissements" ]; then
  echo "avertissements pour $page :"; echo "$avertissements"; echec=1
fi
for partie in NOM SYNOPSIS DESCRIPTION OPTIONS TOUCHES FICHIERS ENVIRONNEMENT "ÉTAT DE SORTIE" EXEMPLES ANOMALIES DROITS; do
  grep -q "^$partie\$" <<<"$texte" || { echo "$page : partie « $partie » absente"; echec=1; }
done
for variable in TERM COLORTERM DISPLAY PC_GRAPHIQUE PC_POLICES SDL_AUDIODRIVER; do
  grep -q "^       $variable" <<<"$texte" || { echo "$page : variable $variable absente"; echec=1; }
done
grep -q "pc-dos $version" <<<"$texte" || { echo "$page : version $version absente"; echec=1; }
grep -q "Licence MIT" <<<"$texte" || { echo "$page : licence absente"; echec=1; }
exit $echec
