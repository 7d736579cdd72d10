# wopple_module(NAME ... DEPS ...): one library per folder, from the .cpp files in it
# (a folder of headers only gives a header-only library).
function(wopple_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# wopple_test(NAME DEPS ...): one GoogleTest binary of the .cpp files in the folder, with the
# shared test main (tests/testing/TestMain.cpp), its cases registered with CTest.
function(wopple_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/testing/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${T_DEPS} wopple_testing GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE WOPPLE_SOURCE_CONTENT="${PROJECT_SOURCE_DIR}/content")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# wopple_game_folder(NAME USES ...): adds the game folder src/NAME. Its CMakeLists.txt builds
# wopple_NAME over ${WOPPLE_GAME_USES}, the libraries of the game folders named here, each of
# which must have been added before it, so the folders form a direction and none reaches up.
function(wopple_game_folder name)
  cmake_parse_arguments(G "" "" "USES" ${ARGN})
  set(WOPPLE_GAME_USES "")
  foreach(used ${G_USES})
    if(NOT TARGET wopple_${used})
      message(FATAL_ERROR "src/${name} uses ${used}, which src/CMakeLists.txt does not list before it")
    endif()
    list(APPEND WOPPLE_GAME_USES wopple_${used})
  endforeach()
  add_subdirectory(${name})
endfunction()
