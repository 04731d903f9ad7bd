# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# The desktop entry is named after the AppStream component id, and the
# metainfo's launchable names that entry.
# Usage: cmake -DMETAINFO=<file> -DDESKTOP_ENTRY=<file> -P desktop_names_check.cmake
file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "<id>([^<]+)</id>" _ "${metainfo}")
set(id "${CMAKE_MATCH_1}")
string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${metainfo}")
set(launchable "${CMAKE_MATCH_1}")
get_filename_component(entrada "${DESKTOP_ENTRY}" NAME)
if(NOT entrada STREQUAL "${id}.desktop")
  message(FATAL_ERROR "desktop entry ${entrada} is not named after the component id ${id}")
endif()
if(NOT launchable STREQUAL entrada)
  message(FATAL_ERROR "launchable '${launchable}' does not name the desktop entry ${entrada}")
endif()
