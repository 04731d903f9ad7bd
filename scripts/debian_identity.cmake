# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# The public identity of identity.cmake in the fields of debian/ that state
# it: debian/control (Maintainer, Homepage), debian/copyright
# (Upstream-Contact, Source) and the newest entry's trailer line of
# debian/changelog. Debian's tools read these files as they are, so they hold
# the values themselves; this script writes them (scripts/identity) or, with
# -DVERIFICAR=ON, fails naming each file that disagrees (a test).
#   cmake [-DVERIFICAR=ON] -P scripts/debian_identity.cmake
get_filename_component(raiz "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${raiz}/identity.cmake)
set(contato "${VORTELIX_CONTACT_NAME} <${VORTELIX_CONTACT_EMAIL}>")
set(divergentes)

function(ajustar relativo)
  file(READ ${raiz}/${relativo} atual)
  set(novo "${atual}")
  if(relativo STREQUAL "debian/control")
    string(REGEX REPLACE "\nMaintainer: [^\n]*" "\nMaintainer: ${contato}" novo "${novo}")
    string(REGEX REPLACE "\nHomepage: [^\n]*" "" novo "${novo}")
    if(VORTELIX_HOMEPAGE)
      string(REGEX REPLACE "\n(Standards-Version: [^\n]*)" "\n\\1\nHomepage: ${VORTELIX_HOMEPAGE}"
             novo "${novo}")
    endif()
  elseif(relativo STREQUAL "debian/copyright")
    string(REGEX REPLACE "\nUpstream-Contact: [^\n]*" "\nUpstream-Contact: ${contato}" novo
           "${novo}")
    if(VORTELIX_HOMEPAGE)
      set(fonte "${VORTELIX_HOMEPAGE}")
    else()
      string(CONCAT fonte "the upstream tarball vortelix-<version>.tar.xz, made by "
                    "scripts/release\n from the project's repository, as the project has no "
                    "public home yet.")
    endif()
    string(REGEX REPLACE "\nSource: [^\n]*(\n [^\n]*)*" "\nSource: ${fonte}" novo "${novo}")
  elseif(relativo STREQUAL "debian/changelog")
    # Only the newest entry: the part up to its trailer.
    string(FIND "${novo}" "\n -- " fim)
    string(SUBSTRING "${novo}" 0 ${fim} cabeca)
    string(SUBSTRING "${novo}" ${fim} -1 resto)
    string(REGEX REPLACE "^\n -- [^<\n]*<[^>\n]*>  " "\n -- ${contato}  " resto "${resto}")
    set(novo "${cabeca}${resto}")
  endif()
  if(NOT novo STREQUAL atual)
    if(VERIFICAR)
      set(divergentes ${divergentes} ${relativo} PARENT_SCOPE)
    else()
      file(WRITE ${raiz}/${relativo} "${novo}")
      message(STATUS "Wrote the identity into ${relativo}")
    endif()
  endif()
endfunction()

foreach(arquivo debian/control debian/copyright debian/changelog)
  ajustar(${arquivo})
endforeach()
if(divergentes)
  list(JOIN divergentes ", " lista)
  message(FATAL_ERROR "${lista} disagree with identity.cmake: run scripts/identity")
endif()
