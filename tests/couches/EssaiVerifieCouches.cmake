# Plants one include at a time in a small layer tree and runs the layer check on it: each
# forbidden spelling must fail the check and be named, a sound tree must pass.
#   cmake -DVERIFIE=<VerifieCouches.cmake> -DQT_INCLUDES=<Qt include root> -DDOSSIER=<scratch dir>
#         -P EssaiVerifieCouches.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${DOSSIER})
file(WRITE ${DOSSIER}/couches.txt "model|Core|model,format\nformat|Core|format\nviews|Core|views,model,format\n")
file(WRITE ${DOSSIER}/src/format/Nombre.h "#pragma once\n")
file(WRITE ${DOSSIER}/src/views/Vue.h "#pragma once\n")

# Runs the check with `inclusion` as the one line of src/model/Plante.h; sets `statut` and
# `sortie` in the caller.
macro(verifie inclusion)
  file(WRITE ${DOSSIER}/src/model/Plante.h "#pragma once\n${inclusion}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${DOSSIER}/src
                          -DCOUCHES=${DOSSIER}/couches.txt -DQT_INCLUDES=${QT_INCLUDES}
                          -P ${VERIFIE}
    RESULT_VARIABLE statut OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
endmacro()

set(interdites
  "#include <QWidget>" "#include <QtWidgets/QWidget>" "#include <QtGui>" "#include \"QPainter\""
  "#  include <qwidget.h>" "#include <QtPrintSupport/QPrinter>" "#include \"views/Vue.h\"")
foreach(inclusion ${interdites})
  verifie("${inclusion}")
  string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${inclusion}")
  if(statut EQUAL 0 OR NOT sortie MATCHES "model/Plante.h : ${CMAKE_MATCH_1}")
    message(FATAL_ERROR "planted '${inclusion}' not reported:\n${sortie}")
  endif()
endforeach()

set(permises
  "#include <QString>" "#include <QtCore/QByteArray>" "#include \"format/Nombre.h\""
  "#include <vector>" "#include \"Releve.h\"")
file(WRITE ${DOSSIER}/src/model/Releve.h "#pragma once\n")
foreach(inclusion ${permises})
  verifie("${inclusion}")
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "sound '${inclusion}' reported:\n${sortie}")
  endif()
endforeach()
