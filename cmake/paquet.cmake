# Le paquet Debian (cpack -G DEB depuis le dossier de construction) et la cible uninstall.

set(CPACK_PACKAGE_NAME pc-dos)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "pc-dos")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAINTENEUR_PAQUET}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PAGE_ACCUEIL}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "programmes DOS d'époque pour Linux : comptes, biorythme, briques, yams")
# La description longue en français puis en anglais ; CPack l'indente et met « . » aux
# lignes vides.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quatre programmes français de l'ère DOS, reconstruits pour Linux, dans un
terminal ou une fenêtre : comptes (registre de comptes bancaires), biorythme
(courbes des cycles), briques (casse-briques) et yams (jeu de dés).

Four French DOS-era programs rebuilt for Linux, in a terminal or a window:
comptes (bank account register), biorythme (biorhythm chart), briques
(brick-wall ball game) and yams (dice game).")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Les bibliothèques par dpkg-shlibdeps ; les polices de la fenêtre sont dans le programme.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cairo (relevé F7 de comptes) et libofx (import d'un relevé OFX) sont ouverts à l'exécution :
# dpkg-shlibdeps ne les voit pas ; les versions sont celles de Debian 12, les plus anciennes
# essayées. lp et les outils de comptabilité ne servent qu'à qui les a.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.16), libofx7 (>= 1:0.10), fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client, hledger, ledger")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Sans les informations de débogage de RelWithDebInfo : le paquet reste petit.
set(CPACK_STRIP_FILES ON)
# Des dossiers à root, quel que soit qui construit.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Désinstallation pour qui a fait « cmake --install » : chaque installation (une par préfixe)
# note ses fichiers dans build/installations/, à part du manifeste de CMake que cpack réécrit
# avec des chemins de /usr. Ces lignes doivent rester les dernières règles d'installation.
install(CODE "set(DOSSIER_INSTALLATIONS \"${CMAKE_BINARY_DIR}/installations\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/note_installation.cmake)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DDOSSIER_INSTALLATIONS=${CMAKE_BINARY_DIR}/installations
          -P ${CMAKE_CURRENT_LIST_DIR}/desinstalle.cmake
  COMMENT "Retrait des fichiers installés")
