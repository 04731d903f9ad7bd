# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Fails when vortelix-cli needs a Qt library, or when no needed library is
# listed at all (then the program was not read).
#
#   cmake -DREADELF=<readelf> -DPROGRAMA=<vortelix-cli> -P no_qt_check.cmake

execute_process(COMMAND ${READELF} -d ${PROGRAMA} OUTPUT_VARIABLE saida RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAMA}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[([^]]+)\\]" necessarias "${saida}")
if(NOT necessarias)
  message(FATAL_ERROR "no needed libraries listed for ${PROGRAMA}")
endif()
foreach(linha IN LISTS necessarias)
  if(linha MATCHES "libQt")
    message(FATAL_ERROR "vortelix-cli needs Qt: ${linha}")
  endif()
endforeach()
list(LENGTH necessarias quantas)
message(STATUS "${quantas} needed libraries, none of Qt:\n${necessarias}")
