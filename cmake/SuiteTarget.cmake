# Flags every target of our own takes: strict warnings, GBK string literals, no silent
# conversion between the system's GBK strings and Qt's Unicode ones. Warnings become errors
# in the presets (CMAKE_COMPILE_WARNING_AS_ERROR), not here, so a distribution's compiler and
# flags still build the suite.
function(suite_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # clang knows no execution character set but UTF-8; the fuzz build (clang only) keeps its
  # literals in UTF-8, which changes no reader's behaviour, only the bytes of messages.
  if(NOT SUITE_FUZZ)
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GB18030)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  if(SUITE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(SUITE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(SUITE_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=thread)
  endif()
endfunction()

# A static library of one folder's code.
function(suite_library target)
  add_library(${target} STATIC ${ARGN})
  suite_target(${target})
endfunction()

# One test executable per folder. GUI tests link suite_test_main_gui, which creates the
# QApplication; the others get a main without Qt widgets. THREADS marks the tests of code that
# draws or queues across threads: they carry the label "threads", which the ThreadSanitizer
# run selects, and the target suite_thread_tests builds them.
# TIMEOUT gives each of its tests that many seconds, for tests that draw hostile input and
# rely on the timeout to catch a hang.
function(suite_test target)
  cmake_parse_arguments(T "GUI;THREADS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  suite_target(${target})
  if(T_GUI)
    target_link_libraries(${target} PRIVATE suite_test_main_gui ${T_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${target} PRIVATE suite_test_main ${T_LIBS} GTest::gtest GTest::gmock)
  endif()
  # The test command and the test presets set the environment (offscreen Qt, the silent audio
  # driver), and each test main falls back to offscreen; a list-valued ENVIRONMENT would not
  # survive the discovery's own property passing.
  set(properties)
  if(T_THREADS)
    list(APPEND properties LABELS threads)
    if(NOT TARGET suite_thread_tests)
      add_custom_target(suite_thread_tests)
    endif()
    add_dependencies(suite_thread_tests ${target})
  endif()
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${target}."
    ${properties}
    # Parameterised tests go by the names their instantiation gives, not by value dumps.
    NO_PRETTY_VALUES NO_PRETTY_TYPES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
endfunction()

# A folder's library from the .cpp files in it; an interface library while it has none, so
# that a folder being written does not break the configure step.
function(suite_folder_library target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    suite_library(${target} ${sources})
    set(kind PUBLIC)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    set(kind INTERFACE)
  endif()
  if(ARGN)
    target_link_libraries(${target} ${kind} ${ARGN})
  endif()
endfunction()

# A folder's test executable from the *_test.cpp files in it, if any.
function(suite_folder_test target)
  cmake_parse_arguments(T "GUI;THREADS" "TIMEOUT" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  set(flags)
  if(T_THREADS)
    set(flags THREADS)
  endif()
  if(T_TIMEOUT)
    list(APPEND flags TIMEOUT ${T_TIMEOUT})
  endif()
  if(T_GUI)
    suite_test(${target} GUI ${flags} SOURCES ${tests} LIBS ${T_LIBS})
  else()
    suite_test(${target} ${flags} SOURCES ${tests} LIBS ${T_LIBS})
  endif()
endfunction()
