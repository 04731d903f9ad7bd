# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Installs the build into a fresh prefix and checks what vortelix-cli brings:
# the program, its manual page with every subcommand, and a bash completion
# that completes subcommands and options; and the window program's manual page.
#
#   cmake -DBUILD=<build dir> -DPREFIXO=<empty dir to use> -P install_check.cmake

file(REMOVE_RECURSE "${PREFIXO}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIXO}"
                OUTPUT_QUIET RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(arquivo bin/vortelix-cli share/man/man1/vortelix-cli.1.gz share/man/man1/vortelix.1.gz
                share/bash-completion/completions/vortelix-cli)
  if(NOT EXISTS "${PREFIXO}/${arquivo}")
    message(FATAL_ERROR "not installed: ${arquivo}")
  endif()
endforeach()

execute_process(COMMAND gzip -dc "${PREFIXO}/share/man/man1/vortelix-cli.1.gz"
                OUTPUT_VARIABLE pagina RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "the manual page is not a gzip file")
endif()
foreach(trecho ".TH VORTELIX-CLI \"1\"" ".SH NAME" ".SH SYNOPSIS" ".SH DESCRIPTION" ".SH OPTIONS"
               ".SH \"EXIT STATUS\"" ".SH EXAMPLES" ".PP\nUso: vortelix\\-cli" ".SH SUBCOMANDOS"
               ".SS \"dobra fdt\"" ".SS \"dobra velocidade\"" ".SS \"dobra fator\""
               ".SS \"distancia\"" ".SH ENVIRONMENT" "\\-\\-utc" "\\-\\-partida" "astro")
  string(FIND "${pagina}" "${trecho}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "the manual page lacks '${trecho}'")
  endif()
endforeach()

# The completion as bash calls it: words typed so far, the one being completed.
function(completar esperado)
  list(JOIN ARGN " " palavras)
  list(LENGTH ARGN n)
  math(EXPR cursor "${n} - 1")
  execute_process(
    COMMAND bash -c "source \"$0\"; COMP_WORDS=(${palavras}); COMP_CWORD=${cursor}; _vortelix_cli; echo \"\${COMPREPLY[*]}\""
            "${PREFIXO}/share/bash-completion/completions/vortelix-cli"
    OUTPUT_VARIABLE obtido OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0 OR NOT obtido STREQUAL esperado)
    message(FATAL_ERROR "completing '${palavras}': '${obtido}', expected '${esperado}'")
  endif()
endfunction()
completar("dia-juliano distancia" vortelix-cli di)
completar("fdt ftd fator" vortelix-cli dobra f)
completar("velocidade" vortelix-cli dobra v)
completar("tng tos" vortelix-cli dobra fator --escala t)
completar("pc" vortelix-cli distancia 1 --de p)
completar("--iau" vortelix-cli distancia 1 --i)
completar("--fator" vortelix-cli dobra fdt --fa)
completar("curto" vortelix-cli agora --formato c)
completar("--ficcional" vortelix-cli estelar --fi)
# Options given already are not offered again.
completar("--json" vortelix-cli dobra fdt --fator 9 --distancia 1 --j)
completar("" vortelix-cli dobra fdt --fator 9 --fa)
completar("--formato" vortelix-cli agora --watch --fo)
completar("--partida" vortelix-cli dobra fdt --fator 9 --p)
completar("--utc" vortelix-cli data 01/01/2000 --u)
completar("astro" vortelix-cli data - --formato a)

# Its examples in the one form it documents, pt_BR's, and a word on the locale.
foreach(trecho "estelar 60346,250 \\fB\\-\\-referencia\\fR 04/02/2024"
               "\\fB\\-\\-distancia\\fR 4,3" "dia-juliano 2.460.346" "mostra 9,6+"
               ".SH \"NÚMEROS, DATAS E HORAS\"" "seguem o locale")
  string(FIND "${pagina}" "${trecho}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "the manual page lacks '${trecho}'")
  endif()
endforeach()
foreach(trecho "60346.250 \\fB\\-\\-referencia" "\\-\\-distancia\\fR 4.3" "2,460,346")
  string(FIND "${pagina}" "${trecho}" onde)
  if(NOT onde EQUAL -1)
    message(FATAL_ERROR "the manual page has a C-locale example: '${trecho}'")
  endif()
endforeach()

execute_process(COMMAND gzip -dc "${PREFIXO}/share/man/man1/vortelix.1.gz" OUTPUT_VARIABLE pagina)
foreach(trecho ".TH VORTELIX \"1\"" ".SH NAME" "área de notificação" "Esc" "F1" "Só uma cópia")
  string(FIND "${pagina}" "${trecho}" onde)
  if(onde EQUAL -1)
    message(FATAL_ERROR "the manual page of vortelix lacks '${trecho}'")
  endif()
endforeach()
message(STATUS "installed with manual page and bash completion")
