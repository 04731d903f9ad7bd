# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Desktop integration: menu entry, AppStream metainfo and hicolor icons. The
# texts that the build already knows (description, version) come from project().
# The desktop entry is named after the AppStream component id.
set(VORTELIX_DESKTOP_ENTRY ${CMAKE_CURRENT_BINARY_DIR}/org.example.vortelix.desktop
    CACHE INTERNAL "Generated desktop entry")
set(VORTELIX_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/org.example.vortelix.metainfo.xml
    CACHE INTERNAL "Generated AppStream metainfo")
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.example.vortelix.desktop.in ${VORTELIX_DESKTOP_ENTRY} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.example.vortelix.metainfo.xml.in ${VORTELIX_METAINFO}
               @ONLY)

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
# the Debian changelog (debian/), which the package carries.
file(READ ${CMAKE_CURRENT_LIST_DIR}/org.example.vortelix.metainfo.xml.in _metainfo)
string(REGEX MATCH "<release version=\"[^\"]*\"" _lancamento "${_metainfo}")
if(NOT _lancamento STREQUAL "<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "The metainfo's newest release is ${_lancamento}, not version "
                      "${PROJECT_VERSION} of project()")
endif()
set(_changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
file(STRINGS ${_changelog} _entrada LIMIT_COUNT 1)
if(NOT _entrada MATCHES "^vortelix \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${_changelog} starts with \"${_entrada}\", not with an entry for "
                      "version ${PROJECT_VERSION} of project()")
endif()
find_program(GZIP_PROGRAM gzip REQUIRED)

# The manual page, dated by SOURCE_DATE_EPOCH when it is set (string(TIMESTAMP)
# reads it), so that a package build gives the same page every time.
string(TIMESTAMP VORTELIX_DATA_DO_MANUAL "%Y-%m-%d" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/vortelix.1.in ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1 @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz
                   COMMAND ${GZIP_PROGRAM} -9 -n -c vortelix.1 > vortelix.1.gz
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
add_custom_target(vortelix_manpage ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vortelix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
