# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Desktop integration: menu entry, AppStream metainfo and hicolor icons. The
# texts that the build already knows (description, version) come from
# project(), the id, contact and addresses from identity.cmake. The desktop
# entry is named after the AppStream component id.
set(VORTELIX_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/${VORTELIX_ID}.desktop
    CACHE INTERNAL "Generated desktop entry")
set(VORTELIX_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/${VORTELIX_ID}.metainfo.xml
    CACHE INTERNAL "Generated AppStream metainfo")
# The window's WM_CLASS instance name: Qt takes it from the program's file name.
set(VORTELIX_WM_CLASS vortelix)
# Addresses only where the project has them.
set(VORTELIX_METAINFO_WEB "")
if(VORTELIX_HOMEPAGE)
  string(REGEX REPLACE "/+$" "" _pagina "${VORTELIX_HOMEPAGE}")
  string(APPEND VORTELIX_METAINFO_WEB
         "  <url type=\"homepage\">${VORTELIX_HOMEPAGE}</url>\n"
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>The three pages: Data Estelar, Dobra Espacial and Distâncias</caption>\n"
         "      <caption xml:lang=\"pt_BR\">As três páginas: Data Estelar, Dobra Espacial e "
         "Distâncias</caption>\n"
         "      <image type=\"source\" width=\"1512\" height=\"480\">"
         "${_pagina}/screenshots/${PROJECT_VERSION}/screenshot.png</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()
if(VORTELIX_BUG_TRACKER)
  string(APPEND VORTELIX_METAINFO_WEB "  <url type=\"bugtracker\">${VORTELIX_BUG_TRACKER}</url>\n")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vortelix.desktop.in ${VORTELIX_DESKTOP_ENTRY} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vortelix.metainfo.xml.in ${VORTELIX_METAINFO} @ONLY)

install(FILES ${VORTELIX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORTELIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(_icones ${CMAKE_CURRENT_LIST_DIR}/icons)
install(FILES ${_icones}/vortelix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(_tamanho 48 256)
  install(FILES ${_icones}/vortelix-${_tamanho}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_tamanho}x${_tamanho}/apps
          RENAME vortelix.png)
endforeach()

# The release that project() names is the newest one of the metainfo and of
# the upstream changelog (CHANGELOG.md) and, in a tree with debian/ (not the
# upstream tarball), the upstream part of the newest Debian changelog entry.
file(READ ${CMAKE_CURRENT_LIST_DIR}/vortelix.metainfo.xml.in _metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" _lancamento "${_metainfo}")
if(NOT _lancamento STREQUAL "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "The metainfo's newest release is ${_lancamento}, not version "
                      "${PROJECT_VERSION} of project()")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md _novidades REGEX "^## ")
list(GET _novidades 0 _novidade)
if(NOT _novidade MATCHES "^## ${PROJECT_VERSION} ")
  message(FATAL_ERROR "CHANGELOG.md starts with \"${_novidade}\", not with version "
                      "${PROJECT_VERSION} of project()")
endif()
set(_changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${_changelog})
  file(STRINGS ${_changelog} _entrada LIMIT_COUNT 1)
  if(NOT _entrada MATCHES "^vortelix \\(${PROJECT_VERSION}-[0-9]+\\) ")
    message(FATAL_ERROR "${_changelog} starts with \"${_entrada}\", not with an entry for "
                        "version ${PROJECT_VERSION} of project()")
  endif()
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

# The manual page, dated by SOURCE_DATE_EPOCH when it is set (string(TIMESTAMP)
# reads it), so that a package build gives the same page every time.
string(TIMESTAMP VORTELIX_DATA_DO_MANUAL "%Y-%m-%d" UTC)
set(VORTELIX_MANUAL_BUGS "")
if(VORTELIX_BUG_TRACKER)
  set(VORTELIX_MANUAL_BUGS "\n.br\n${VORTELIX_BUG_TRACKER}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/vortelix.1.in ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c vortelix.1 > vortelix.1.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(vortelix_manpage ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
