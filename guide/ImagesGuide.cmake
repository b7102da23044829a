# Draws the guide's pictures with talvex-cli render, French numbers:
#   cmake -DCLI=<talvex-cli> -DRELEVE=<sample.rel> -DDOSSIER=<output folder> -P ImagesGuide.cmake
# The companion reads the sample's parameters file (sample.tir) and tracks (sample.forages.csv)
# by itself; a sample without parameters is drawn against a planned burden of 3,5 m, so that its
# burdens still take colours.
cmake_minimum_required(VERSION 3.25)
get_filename_component(dossierReleve ${RELEVE} DIRECTORY)
get_filename_component(nomReleve ${RELEVE} NAME_WE)
set(communs --locale fr_FR)
if(NOT EXISTS ${dossierReleve}/${nomReleve}.tir)
  list(APPEND communs --banquette-prevue 3,5)
endif()
set(carte --view carte --front 1)

foreach(image profil dessus carte vue3d)
  if(image STREQUAL profil)
    set(vue --view profil --profil 3)
  elseif(image STREQUAL dessus)
    set(vue --view dessus --front 1)
  elseif(image STREQUAL vue3d)
    set(vue --view 3d --front 1)
  else()
    set(vue ${carte})
  endif()
  execute_process(COMMAND ${CLI} render ${RELEVE} ${vue} ${communs} --png ${DOSSIER}/${image}.png
    RESULT_VARIABLE statut ERROR_VARIABLE erreur)
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "talvex-cli render ${image} : ${erreur}")
  endif()
endforeach()
