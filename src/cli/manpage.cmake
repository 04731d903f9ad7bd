# Writes vortelix-cli.1 with help2man: the general help makes the page, and
# each subcommand's help is added as a section of its own.
#
#   cmake -DPROGRAMA=<vortelix-cli> -DHELP2MAN=<help2man> -DSAIDA=<page.1> -P manpage.cmake

set(subcomandos agora data dia-juliano estelar "dobra fdt" "dobra ftd" "dobra dtf" distancia)

# roff: a backslash is written \e; a line may not start with a control character.
function(escapar variavel)
  set(texto "${${variavel}}")
  string(REPLACE "\\" "\\e" texto "${texto}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" texto "${texto}")
  set(${variavel} "${texto}" PARENT_SCOPE)
endfunction()

set(inclusao "[NAME]\nvortelix-cli \\- datas estelares, dobra espacial e distâncias na linha de comando\n[SUBCOMANDOS]\n")
foreach(sub IN LISTS subcomandos)
  separate_arguments(argumentos UNIX_COMMAND "${sub}")
  execute_process(COMMAND ${PROGRAMA} ${argumentos} --help
                  OUTPUT_VARIABLE ajuda RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} ${sub} --help failed")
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
get_filename_component(pasta "${SAIDA}" DIRECTORY)
set(arquivo "${pasta}/vortelix-cli.h2m")
file(WRITE "${arquivo}" "${inclusao}")

execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8
          --include=${arquivo} --output=${SAIDA}.tmp ${PROGRAMA}
  RESULT_VARIABLE codigo ERROR_VARIABLE erros)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${erros}")
endif()

# The general help's examples keep their lines, and the page says it is UTF-8.
file(READ "${SAIDA}.tmp" pagina)
string(FIND "${pagina}" ".SS \"Exemplos:\"\n.IP\n" inicio)
if(inicio GREATER -1)
  string(SUBSTRING "${pagina}" ${inicio} -1 resto)
  string(SUBSTRING "${pagina}" 0 ${inicio} antes)
  string(FIND "${resto}" "\n.SH" fim)
  string(SUBSTRING "${resto}" 0 ${fim} bloco)
  string(SUBSTRING "${resto}" ${fim} -1 depois)
  string(REPLACE ".SS \"Exemplos:\"\n.IP\n" ".SS \"Exemplos:\"\n.nf\n" bloco "${bloco}")
  set(pagina "${antes}${bloco}\n.fi${depois}")
endif()
file(WRITE "${SAIDA}" "'\\\" -*- coding: UTF-8 -*-\n${pagina}")
file(REMOVE "${SAIDA}.tmp")
