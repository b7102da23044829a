# talvex_layer(NAME QT <Qt components> DEPS <talvex layers>)
# One static library per folder of src/. The Qt components listed are the only Qt
# modules the layer may include: a core layer lists Core alone, so a widget include
# there does not compile.
function(talvex_layer name)
  cmake_parse_arguments(L "" "" "QT;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(talvex_${name} STATIC ${sources})
  target_include_directories(talvex_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(component ${L_QT})
    target_link_libraries(talvex_${name} PUBLIC Qt6::${component})
  endforeach()
  foreach(dep ${L_DEPS})
    target_link_libraries(talvex_${name} PUBLIC talvex_${dep})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TALVEX_LAYERS talvex_${name})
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
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
