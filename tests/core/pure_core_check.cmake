# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Fails when the core library references the clock, the locale or the
# environment. The core takes today's date, the separators and the two-digit
# year window from its caller, so none of these may appear among the symbols
# its objects need from elsewhere.
#
#   cmake -DNM=<nm> -DLIBRARY=<libvortelix_core.a> -P pure_core_check.cmake

if(NOT NM OR NOT LIBRARY)
  message(FATAL_ERROR "usage: cmake -DNM=<nm> -DLIBRARY=<static library> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

execute_process(
  COMMAND "${NM}" -C -u "${LIBRARY}"
  OUTPUT_VARIABLE saida
  ERROR_VARIABLE erros
  RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${erros}")
endif()

# Whole demangled names, matched from their start.
set(proibidos
  # clock
  "(time|clock|clock_gettime|clock_getres|gettimeofday|ftime|timespec_get|tzset)$"
  "(localtime|gmtime|mktime|ctime|asctime|strftime|timegm)(_r|_l)?$"
  "std::chrono::.*::now\\(\\)"
  "std::chrono::(current_zone|get_tzdb|tzdb|reload_tzdb)"
  # environment
  "(getenv|secure_getenv|__secure_getenv|setenv|unsetenv|putenv|clearenv|environ|__environ)$"
  # locale, and the C conversions that follow LC_NUMERIC
  "(setlocale|localeconv|newlocale|duplocale|uselocale|freelocale|nl_langinfo|nl_langinfo_l)$"
  "std::locale"
  "std::(__cxx11::)?(ctype|numpunct|moneypunct|codecvt|time_get|time_put|num_get|num_put|messages|collate)"
  "std::(ios_base|basic_ios|basic_istream|basic_ostream|basic_iostream)"
  "std::(__cxx11::)?basic_(i|o)?stringstream"
  "(__)?(v)?(s|sn|f|d|as)?printf(_chk)?$"
  "(__isoc99_|__isoc23_)?(v)?(s|f)?scanf$"
  "(strtod|strtof|strtold|atof|strfmon|strcoll|strxfrm)(_l)?$")

string(REPLACE "\n" ";" linhas "${saida}")
set(encontrados "")
set(quantos 0)
foreach(linha IN LISTS linhas)
  if(NOT linha MATCHES "^ *U (.+)$")
    continue()
  endif()
  set(simbolo "${CMAKE_MATCH_1}")
  math(EXPR quantos "${quantos} + 1")
  foreach(padrao IN LISTS proibidos)
    if(simbolo MATCHES "^${padrao}")
      list(APPEND encontrados "${simbolo}")
      break()
    endif()
  endforeach()
endforeach()

# A library with no undefined symbols at all was not read as one.
if(quantos EQUAL 0)
  message(FATAL_ERROR "no undefined symbols listed for ${LIBRARY}: is it the core library?")
endif()
if(encontrados)
  list(REMOVE_DUPLICATES encontrados)
  list(JOIN encontrados "\n  " lista)
  message(FATAL_ERROR "the core reads the clock, the locale or the environment:\n  ${lista}")
endif()
message(STATUS "${quantos} undefined symbols, none of the clock, the locale or the environment")
