# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# The program's start loads neither libcanberra (opened at the first sound)
# nor Qt's SVG module (the icons are PNGs rendered at build time): neither is
# among the libraries the executable needs.
# Usage: cmake -DREADELF=<readelf> -DPROGRAM=<executable> -P needed_libraries_check.cmake
execute_process(COMMAND "${READELF}" -d "${PROGRAM}" OUTPUT_VARIABLE dinamica RESULT_VARIABLE erro)
if(erro)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}")
endif()
if(NOT dinamica MATCHES "NEEDED.*libQt6Widgets")
  message(FATAL_ERROR "readelf shows no needed libraries of ${PROGRAM}")
endif()
foreach(biblioteca libcanberra libQt6Svg)
  if(dinamica MATCHES "NEEDED[^\n]*${biblioteca}")
    message(FATAL_ERROR "${PROGRAM} needs ${biblioteca} at start")
  endif()
endforeach()
