# Every source folder is one static library made of the .cpp files it holds,
# so adding a file never means editing a list.
function(orbelune_module name)
  cmake_parse_arguments(M "" "" "DIRS;LINK" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${M_LINK})
endfunction()

# One test executable per folder of tests. WINDOWS names the files of the
# folder that are also built for Windows (ALL: every file), where the whole
# executable is one test that runs under Wine; a folder without it is Linux only.
function(orbelune_tests name)
  cmake_parse_arguments(T "" "" "LINK;ENV;LABELS;WINDOWS" ${ARGN})
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(WIN32)
    if(NOT T_WINDOWS)
      return()
    endif()
    if(NOT T_WINDOWS STREQUAL "ALL")
      list(TRANSFORM T_WINDOWS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE found)
    endif()
    list(FILTER T_LINK EXCLUDE REGEX "^Qt6::")
    # The program's manifest: the tests see the system as the program does.
    list(APPEND found ${PROJECT_SOURCE_DIR}/src/app/win32/manifest.rc)
  endif()
  add_executable(${name} ${found})
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name})
    # Tests that put windows on the screen have it to themselves.
    if("x11" IN_LIST T_LABELS)
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xserver)
    endif()
    return()
  endif()
  # Tests on the shared X server run one at a time: windows, grabs and the
  # single-instance captions of one test would disturb another.
  # Only what was given: an empty ENVIRONMENT would swallow the next property
  # name as its value (the tests would lose their labels).
  set(props)
  if(T_ENV)
    list(APPEND props ENVIRONMENT "${T_ENV}")
  endif()
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  if("${T_ENV}" MATCHES "xcb" OR "x11" IN_LIST T_LABELS)
    list(APPEND props RESOURCE_LOCK xserver)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
