# Dernière règle d'installation : la liste des fichiers posés sous ce préfixe. Une
# installation dans DESTDIR (celle de cpack) prépare un paquet : rien à noter.
if("$ENV{DESTDIR}" STREQUAL "")
  string(REPLACE "/" "%" nom "${CMAKE_INSTALL_PREFIX}")
  string(REPLACE ";" "\n" liste "${CMAKE_INSTALL_MANIFEST_FILES}")
  file(WRITE "${DOSSIER_INSTALLATIONS}/${nom}.txt" "${liste}\n")
endif()
