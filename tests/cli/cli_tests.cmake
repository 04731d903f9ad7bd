# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Tests of vortelix-cli: the program run as a user runs it, in locales built
# for the tests (the C library's pt_BR and de_DE, which a fresh system has
# not generated), and the checks of what it links and installs.

set(VORTELIX_TEST_LOCALES ${CMAKE_CURRENT_BINARY_DIR}/locales)
vortelix_locales(vortelix_test_locales ${VORTELIX_TEST_LOCALES} pt_BR de_DE)

# The program's code on a clock the tests set; built for the tests only.
add_executable(vortelix-cli-fixed-clock cli/fixed_clock_main.cpp)
target_link_libraries(vortelix-cli-fixed-clock PRIVATE vortelix_cli_lib)

add_executable(vortelix_cli_tests cli/cli_test.cpp cli/run_program.cpp)
find_package(nlohmann_json 3.10 REQUIRED)
target_link_libraries(vortelix_cli_tests PRIVATE GTest::gtest_main GTest::gmock
                                                 nlohmann_json::nlohmann_json)
add_dependencies(vortelix_cli_tests vortelix-cli vortelix-cli-fixed-clock vortelix_test_locales)
target_compile_definitions(vortelix_cli_tests PRIVATE
  VORTELIX_CLI="$<TARGET_FILE:vortelix-cli>"
  VORTELIX_CLI_FIXED_CLOCK="$<TARGET_FILE:vortelix-cli-fixed-clock>"
  VORTELIX_TEST_LOCALES="${VORTELIX_TEST_LOCALES}"
  VORTELIX_WINDOW_TEXTS="${VORTELIX_WINDOW_TEXTS}"
  VORTELIX_VERSION="${PROJECT_VERSION}")
gtest_discover_tests(vortelix_cli_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
                     "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/cli/lsan.supp:print_suppressions=0")

# vortelix-cli loads no Qt: none of its needed libraries is one of Qt's.
find_program(READELF readelf REQUIRED)
add_test(NAME cli_loads_no_qt
         COMMAND ${CMAKE_COMMAND} -DREADELF=${READELF} -DPROGRAMA=$<TARGET_FILE:vortelix-cli>
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/no_qt_check.cmake)

# cmake --install puts the program, its manual page and its bash completion
# in place, and the completion completes.
add_test(NAME cli_installs_with_manpage_and_completion
         COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR}
                 -DPREFIXO=${CMAKE_CURRENT_BINARY_DIR}/cli-install
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/cli/install_check.cmake)

# Astronomical time, ISO dates, arrivals and the fictional read-back, with
# the Julian Dates checked against ERFA.
add_executable(vortelix_cli_time_tests cli/time_test.cpp cli/run_program.cpp)
target_link_libraries(vortelix_cli_time_tests PRIVATE GTest::gtest_main GTest::gmock
                                                      nlohmann_json::nlohmann_json PkgConfig::ERFA)
add_dependencies(vortelix_cli_time_tests vortelix-cli vortelix-cli-fixed-clock vortelix_test_locales)
target_compile_definitions(vortelix_cli_time_tests PRIVATE
  VORTELIX_CLI="$<TARGET_FILE:vortelix-cli>"
  VORTELIX_CLI_FIXED_CLOCK="$<TARGET_FILE:vortelix-cli-fixed-clock>"
  VORTELIX_TEST_LOCALES="${VORTELIX_TEST_LOCALES}")
gtest_discover_tests(vortelix_cli_time_tests DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT
                     "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/cli/lsan.supp:print_suppressions=0")
