# Installs the guide's component into a scratch prefix, then checks that its page is where the
# installed program looks (GUIDE, relative to the prefix) and that every picture the page
# shows is installed beside it and not empty.
#   cmake -DCONSTRUCTION=<build dir> -DPREFIXE=<scratch dir> -DGUIDE=<bin/../share/...> -P ...
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIXE})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${CONSTRUCTION} --prefix ${PREFIXE} --component guide
  RESULT_VARIABLE statut OUTPUT_QUIET)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "installation du guide : échec (${statut})")
endif()
get_filename_component(page ${PREFIXE}/${GUIDE} ABSOLUTE)
if(NOT EXISTS ${page})
  message(FATAL_ERROR "guide non installé : ${page}")
endif()
get_filename_component(dossier ${page} DIRECTORY)
file(READ ${page} html)
string(REGEX MATCHALL "<img [^>]*src=\"[^\"]+\"" images "${html}")
list(LENGTH images nombre)
if(nombre LESS 3)
  message(FATAL_ERROR "le guide ne montre que ${nombre} image(s)")
endif()
foreach(image ${images})
  string(REGEX REPLACE ".*src=\"([^\"]+)\"" "\\1" nom "${image}")
  if(NOT EXISTS ${dossier}/${nom})
    message(FATAL_ERROR "image du guide absente : ${nom}")
  endif()
  file(SIZE ${dossier}/${nom} taille)
  if(taille EQUAL 0)
    message(FATAL_ERROR "image du guide vide : ${nom}")
  endif()
endforeach()
