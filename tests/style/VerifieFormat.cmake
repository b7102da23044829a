# Runs clang-format in dry-run mode over every C++ source of the project.
file(GLOB_RECURSE sources
  ${RACINE}/src/*.cpp ${RACINE}/src/*.h ${RACINE}/app/*.cpp ${RACINE}/app/*.h
  ${RACINE}/tools/*.cpp ${RACINE}/tools/*.h ${RACINE}/tests/*.cpp ${RACINE}/tests/*.h
  ${RACINE}/bench/*.cpp ${RACINE}/bench/*.h ${RACINE}/fuzz/*.cpp ${RACINE}/fuzz/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-format: files differ from .clang-format\n${messages}")
endif()
