# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# Writes vortelix-cli.1 with help2man: the general help makes the page (its
# options and examples in sections of their own), the exit codes and each
# subcommand's help are added as sections. help2man dates the page by
# SOURCE_DATE_EPOCH when it is set.
#
# The program runs in the pt_BR.UTF-8 locale of LOCALES (built by localedef),
# whatever the build's environment: the page is the same on every build, and
# its examples are in the one form that it documents, pt_BR's. The contact
# (identity.cmake) is where bugs go.
#
#   cmake -DPROGRAMA=<vortelix-cli> -DHELP2MAN=<help2man> -DLOCALES=<folder>
#         -DSAIDA=<page.1> -DCONTATO=<name and address> -P manpage.cmake

# One locale whatever the build's environment, so that the page is the same
# on every build; help2man runs the program in it too.
function(ajuda_de resultado)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${PROGRAMA} ${ARGN} --help
                  OUTPUT_VARIABLE ajuda RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} ${ARGN} --help failed")
  endif()
  set(${resultado} "${ajuda}" PARENT_SCOPE)
endfunction()

# The subcommands as the program's help lists them, in its order; a group
# ("dobra") gives way to its modes ("dobra fdt"...).
function(subcomandos_de resultado)
  ajuda_de(ajuda ${ARGN})
  set(nomes "")
  string(FIND "${ajuda}" "\nSubcomandos:\n" inicio)
  if(NOT inicio EQUAL -1)
    math(EXPR inicio "${inicio} + 1")
    string(SUBSTRING "${ajuda}" ${inicio} -1 lista)
    string(FIND "${lista}" "\n\n" fim)
    string(SUBSTRING "${lista}" 0 ${fim} lista)
    string(REGEX MATCHALL "\n  [a-z][a-z-]*" linhas "${lista}")
    foreach(linha IN LISTS linhas)
      string(STRIP "${linha}" nome)
      subcomandos_de(modos ${ARGN} ${nome})
      list(APPEND nomes ${modos})
    endforeach()
  elseif(ARGN)
    string(REPLACE ";" " " nome "${ARGN}")
    list(APPEND nomes "${nome}")
  endif()
  set(${resultado} "${nomes}" PARENT_SCOPE)
endfunction()
subcomandos_de(subcomandos)
if(NOT subcomandos)
  message(FATAL_ERROR "${PROGRAMA} --help lists no subcommands")
endif()

# roff: a backslash is written \e; a line may not start with a control character.
function(escapar variavel)
  set(texto "${${variavel}}")
  string(REPLACE "\\" "\\e" texto "${texto}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
  set(${variavel} "${texto}" PARENT_SCOPE)
endfunction()

set(inclusao "[NAME]
vortelix-cli \\- datas estelares, dobra espacial e distâncias na linha de comando
[SYNOPSIS]
.B vortelix-cli
.I SUBCOMANDO
[\\fIOPÇÕES\\fR] [\\fIARGUMENTOS\\fR]
.br
.B vortelix-cli
\\fB\\-\\-help\\fR | \\fB\\-\\-version\\fR
[EXIT STATUS]
.TP
.B 0
Feito.
.TP
.B 1
Um valor recusado pelas calculadoras (a mensagem da janela vai para a saída de
erros; com \\fB\\-\\-json\\fR, para a saída padrão, como resultado null com o
motivo), ou linhas com erro em \\fBdata \\-\\fR.
.TP
.B 2
Erro de uso: subcomando, opção ou argumento que falta ou não existe, ou um
valor que não é do tipo pedido (uma data estelar como 1e300).
.TP
.B 3
Erro de leitura ou escrita: a saída padrão não pôde ser escrita (disco cheio,
por exemplo) ou a entrada padrão não pôde ser lida; uma linha na saída de erros
diz qual e por quê. Uma saída fechada por quem lê (um \\fBhead\\fR no fim de um
pipe) termina o programa pelo sinal SIGPIPE, sem mensagem; com SIGPIPE ignorado
(\\fBtrap '' PIPE\\fR), é um erro de escrita como os outros.
[NÚMEROS, DATAS E HORAS]
Números, datas e horas seguem o locale do ambiente (\\fBLC_NUMERIC\\fR e
\\fBLC_TIME\\fR), na entrada e na saída. Os exemplos desta página estão no locale
pt_BR: vírgula decimal, ponto entre milhares, datas DD/MM/AAAA e horas
HH:MM:SS. Em outro locale, escreva os números com os separadores dele: em en_US,
\\fBestelar 60346.250\\fR e \\fB\\-\\-distancia 4.3\\fR. O \\fB\\-\\-help\\fR de
cada subcomando mostra os exemplos no locale em uso.
[ENVIRONMENT]
.TP
.B TZ
O fuso horário das datas e horas locais (padrão: \\fI/etc/localtime\\fR), com as
suas regras para cada data: o horário de verão e a hora média local dos anos
antigos. A data juliana astronômica e a MJD de \\fB\\-\\-formato astro\\fR e de
\\fB\\-\\-json\\fR são sempre do instante em UT; \\fB\\-\\-utc\\fR lê e mostra a data e a
hora em UTC.
[REPORTING BUGS]
${CONTATO}
[SEE ALSO]
.BR vortelix (1)
[SUBCOMANDOS]
")
# The program in pt_BR, for this script and for help2man (which sets its own
# locale, C.UTF-8, for the page's own words). In a sanitizer build the leak
# check stays off: the C library's loading of a locale from LOCPATH keeps
# memory that it never frees (tests/cli/lsan.supp).
get_filename_component(pasta "${SAIDA}" DIRECTORY)
set(programa "${pasta}/help2man/vortelix-cli")
file(WRITE "${programa}" "#!/bin/sh\nLOCPATH='${LOCALES}' LC_ALL=pt_BR.UTF-8 \
ASAN_OPTIONS=detect_leaks=0 exec '${PROGRAMA}' \"$@\"\n")
file(CHMOD "${programa}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

foreach(sub IN LISTS subcomandos)
  separate_arguments(argumentos UNIX_COMMAND "${sub}")
  execute_process(COMMAND ${programa} ${argumentos} --help
                  OUTPUT_VARIABLE ajuda ERROR_VARIABLE erros RESULT_VARIABLE codigo)
  # The program warns when it cannot load the locale.
  if(NOT codigo EQUAL 0 OR NOT erros STREQUAL "")
    message(FATAL_ERROR "${PROGRAMA} ${sub} --help failed: ${erros}")
  endif()
  escapar(ajuda)
  # Description (a paragraph), usage, arguments and options (tagged
  # paragraphs), then the examples as they stand.
  string(FIND "${ajuda}" "\nExemplos:\n" exemplos)
  string(SUBSTRING "${ajuda}" ${exemplos} -1 cauda)
  string(SUBSTRING "${ajuda}" 0 ${exemplos} corpo)
  # A name too long for its column has its description on the next line.
  string(REGEX REPLACE "\n  ([^ \n][^\n]*[^ \n])\n   +([^ \n])" "\n  \\1  \\2" corpo "${corpo}")
  string(REGEX REPLACE "\n  ([^ \n][^\n]*[^ \n])  +([^\n]*)" "\n.TP\n\\1\n\\2" corpo "${corpo}")
  string(REGEX REPLACE "\n([^ \n.][^\n:]*):\n" "\n.PP\n\\1:\n" corpo "${corpo}")
  string(REPLACE "\nUso:" "\n.PP\nUso:" corpo "${corpo}")
  string(REGEX REPLACE "\n\n+" "\n" corpo "${corpo}")
  string(REPLACE "\nExemplos:\n" ".PP\nExemplos:\n.nf\n" cauda "${cauda}")
  string(APPEND inclusao ".SS \"${sub}\"\n${corpo}${cauda}.fi\n")
endforeach()
set(arquivo "${pasta}/vortelix-cli.h2m")
file(WRITE "${arquivo}" "${inclusao}")

execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8
          --include=${arquivo} --output=${SAIDA}.tmp ${programa}
  RESULT_VARIABLE codigo ERROR_VARIABLE erros)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${erros}")
endif()

# The general help's options and examples become sections of their own (the
# examples keeping their lines), its "Uso:" line a paragraph of its own, and
# the page says it is UTF-8.
file(READ "${SAIDA}.tmp" pagina)
string(REGEX REPLACE "\n(Uso: [^\n]*)\n" "\n.PP\n\\1\n.PP\n" pagina "${pagina}")
string(REPLACE ".SS \"Opções:\"\n" ".SH OPTIONS\n" pagina "${pagina}")
string(FIND "${pagina}" ".SS \"Exemplos:\"\n.IP\n" inicio)
if(inicio EQUAL -1)
  message(FATAL_ERROR "help2man gave no examples section")
endif()
string(SUBSTRING "${pagina}" ${inicio} -1 resto)
string(SUBSTRING "${pagina}" 0 ${inicio} antes)
string(FIND "${resto}" "\n.SH" fim)
string(SUBSTRING "${resto}" 0 ${fim} bloco)
string(SUBSTRING "${resto}" ${fim} -1 depois)
string(REPLACE ".SS \"Exemplos:\"\n.IP\n" ".SH EXAMPLES\n.nf\n" bloco "${bloco}")
set(pagina "${antes}${bloco}\n.fi${depois}")
file(WRITE "${SAIDA}" "'\\\" -*- coding: UTF-8 -*-\n${pagina}")
file(REMOVE "${SAIDA}.tmp")
