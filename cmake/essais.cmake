# Les essais demandent GoogleTest, Python, X11 et des outils (tmux, Xvfb...) dont la seule
# construction se passe : s'il en manque un, les essais sont sautés, avec un message, et la
# construction ne fait que les programmes, leurs modules et leurs données. Les CMakeLists
# déclarent leurs essais sans se soucier de ce cas : ici, leurs déclarations deviennent
# sans effet.
option(PC_ESSAIS "Déclarer les essais quand leurs outils sont là" ON)

# Ce que les essais seuls demandent ; scripts/paquets-debian-essais.txt les fournit.
set(PAQUETS_CMAKE_D_ESSAI GTest Python3 X11)
set(PROGRAMMES_D_ESSAI tmux Xvfb xdotool xterm kitty desktop-file-validate appstreamcli man hledger faketime lintian)

set(ESSAIS_MANQUANTS)
if(PC_ESSAIS)
  foreach(paquet IN LISTS PAQUETS_CMAKE_D_ESSAI)
    if(paquet STREQUAL "Python3")
      find_package(Python3 QUIET COMPONENTS Interpreter)
    else()
      find_package(${paquet} QUIET)
    endif()
    if(NOT ${paquet}_FOUND)
      list(APPEND ESSAIS_MANQUANTS ${paquet})
    endif()
  endforeach()
  foreach(programme IN LISTS PROGRAMMES_D_ESSAI)
    string(MAKE_C_IDENTIFIER "OUTIL_${programme}" variable)
    find_program(${variable} ${programme})
    if(NOT ${variable})
      list(APPEND ESSAIS_MANQUANTS ${programme})
    endif()
  endforeach()
endif()

if(PC_ESSAIS AND NOT ESSAIS_MANQUANTS)
  set(PC_AVEC_ESSAIS ON)
  include(GoogleTest)
  return()
endif()

set(PC_AVEC_ESSAIS OFF)
if(PC_ESSAIS)
  list(JOIN ESSAIS_MANQUANTS ", " liste)
  message(STATUS "Essais sautés : il manque ${liste} (./scripts/installe-paquets.sh --essais les installe)")
else()
  message(STATUS "Essais sautés (PC_ESSAIS=OFF)")
endif()

function(add_test)
endfunction()
function(set_tests_properties)
endfunction()
function(gtest_discover_tests)
endfunction()
# Les paquets des essais ne sont pas cherchés ; leurs cibles existent, vides, pour les
# cibles d'essai qui les nomment et qui ne seront pas construites.
macro(find_package nom)
  if(NOT "${nom}" IN_LIST PAQUETS_CMAKE_D_ESSAI)
    _find_package(${ARGV})
  endif()
endmacro()
foreach(cible GTest::gtest GTest::gtest_main GTest::gmock X11::X11)
  add_library(${cible} INTERFACE IMPORTED)
endforeach()
# Un outil d'essai manquant n'arrête pas la configuration.
function(find_program variable)
  set(arguments ${ARGN})
  foreach(programme IN LISTS PROGRAMMES_D_ESSAI)
    if(programme IN_LIST arguments)
      list(REMOVE_ITEM arguments REQUIRED)
    endif()
  endforeach()
  _find_program(${variable} ${arguments})
endfunction()

# Après tous les dossiers : seules les cibles des programmes, de leurs modules et de leurs
# données se construisent ; les bibliothèques statiques, quand un programme les lie.
function(pc_exclut_essais dossier)
  get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(cible IN LISTS cibles)
    get_target_property(sorte ${cible} TYPE)
    if((sorte STREQUAL "EXECUTABLE" AND NOT cible IN_LIST PC_PROGRAMMES) OR sorte STREQUAL "STATIC_LIBRARY")
      set_property(TARGET ${cible} PROPERTY EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
  get_property(sous_dossiers DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(sous IN LISTS sous_dossiers)
    pc_exclut_essais(${sous})
  endforeach()
endfunction()
