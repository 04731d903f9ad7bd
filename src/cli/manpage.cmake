# Writes vortelix-cli.1 with help2man: the general help makes the page, and
# each subcommand's help is added as a section of its own.
#
#   cmake -DPROGRAMA=<vortelix-cli> -DHELP2MAN=<help2man> -DSAIDA=<page.1> -P manpage.cmake

set(subcomandos agora data dia-juliano estelar "dobra fdt" "dobra ftd" "dobra dtf" distancia)

set(inclusao "[SUBCOMANDOS]\n")
foreach(sub IN LISTS subcomandos)
  separate_arguments(argumentos UNIX_COMMAND "${sub}")
  execute_process(COMMAND ${PROGRAMA} ${argumentos} --help
                  OUTPUT_VARIABLE ajuda RESULT_VARIABLE codigo)
  if(NOT codigo EQUAL 0)
    message(FATAL_ERROR "${PROGRAMA} ${sub} --help failed")
  endif()
  # roff: a backslash is written \e; a line may not start with a control character.
  string(REPLACE "\\" "\\e" ajuda "${ajuda}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" ajuda "${ajuda}")
  string(APPEND inclusao ".SS \"${sub}\"\n.nf\n${ajuda}.fi\n")
endforeach()
get_filename_component(pasta "${SAIDA}" DIRECTORY)
set(arquivo "${pasta}/vortelix-cli.h2m")
file(WRITE "${arquivo}" "${inclusao}")

execute_process(
  COMMAND ${HELP2MAN} --no-info --section=1
          "--name=datas estelares, dobra espacial e distâncias na linha de comando"
          --include=${arquivo} --output=${SAIDA} ${PROGRAMA}
  RESULT_VARIABLE codigo ERROR_VARIABLE erros)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${erros}")
endif()
