# The core layers: QtCore only (the serial port aside), so that the command-line companion
# and the tests run them without a display.
set(TALVEX_CORE_LAYERS format model files geometry tir rapports canvas views scene3d print affichage transfer)

# talvex_layer(NAME QT <Qt components> DEPS <talvex layers>)
# One static library per folder of src/. A layer sees the headers of its own folder and of
# the layers it depends on, nothing else: each layer has an include root of its own in the
# build tree holding the one link NAME -> src/NAME, so "files/X.h" is found only where
# `files` is a dependency. The Qt components listed are the only Qt modules the layer may
# include; Qt's include root is seen by every layer, so the test couches.inclusions checks
# the includes themselves.
function(talvex_layer name)
  cmake_parse_arguments(L "" "" "QT;DEPS" ${ARGN})
  if(name IN_LIST TALVEX_CORE_LAYERS)
    set(interdits ${L_QT})
    list(REMOVE_ITEM interdits Core SerialPort)
    if(interdits)
      message(FATAL_ERROR "core layer ${name} may not link Qt ${interdits}")
    endif()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(talvex_${name} STATIC ${sources})
  set(racine ${PROJECT_BINARY_DIR}/couches/${name})
  file(MAKE_DIRECTORY ${racine})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${racine}/${name} SYMBOLIC)
  target_include_directories(talvex_${name} PUBLIC ${racine})
  foreach(component ${L_QT})
    target_link_libraries(talvex_${name} PUBLIC Qt6::${component})
  endforeach()
  foreach(dep ${L_DEPS})
    target_link_libraries(talvex_${name} PUBLIC talvex_${dep})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TALVEX_LAYERS talvex_${name})
  set_property(GLOBAL APPEND PROPERTY TALVEX_LAYER_NAMES ${name})
  set_property(GLOBAL PROPERTY TALVEX_LAYER_QT_${name} ${L_QT})
  set_property(GLOBAL PROPERTY TALVEX_LAYER_DEPS_${name} ${L_DEPS})
endfunction()

# The layers whose headers `name` may include: itself and its dependencies, all the way down.
function(talvex_layer_visibles name sortie)
  set(vues ${name})
  set(suivantes ${name})
  while(suivantes)
    list(POP_FRONT suivantes couche)
    get_property(deps GLOBAL PROPERTY TALVEX_LAYER_DEPS_${couche})
    foreach(dep ${deps})
      if(NOT dep IN_LIST vues)
        list(APPEND vues ${dep})
        list(APPEND suivantes ${dep})
      endif()
    endforeach()
  endwhile()
  set(${sortie} ${vues} PARENT_SCOPE)
endfunction()

# talvex_test(LAYER [QT_APP] LIBS <targets>)
# One GoogleTest executable per test folder; QT_APP gives it a main that builds a
# QApplication on the offscreen platform.
function(talvex_test name)
  cmake_parse_arguments(T "QT_APP" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_QT_APP)
    target_link_libraries(test_${name} PRIVATE talvex_test_qtmain)
  else()
    target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(test_${name} PRIVATE
    TALVEX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TALVEX_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${TALVEX_OFFSCREEN}")
endfunction()
