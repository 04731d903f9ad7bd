# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# bash completion for vortelix-cli

_vortelix_cli()
{
    local cur prev words cword
    _init_completion 2>/dev/null || {
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    }

    # The subcommand (and the warp mode) typed so far.
    local sub="" modo="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -*) ;;
            agora | data | dia-juliano | estelar | distancia)
                [[ -z $sub ]] && sub=${words[i]} ;;
            dobra) [[ -z $sub ]] && sub=dobra ;;
            fdt | ftd | dtf | velocidade | fator) [[ $sub == dobra && -z $modo ]] && modo=${words[i]} ;;
        esac
    done

    case $prev in
        --formato)
            if [[ $sub == data ]]; then
                COMPREPLY=($(compgen -W "texto astro" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "texto curto waybar astro" -- "$cur"))
            fi
            return ;;
        --escala)
            COMPREPLY=($(compgen -W "tng tos" -- "$cur"))
            return ;;
        --de)
            COMPREPLY=($(compgen -W "al pc ua km" -- "$cur"))
            return ;;
        --referencia | --partida | --fator | --distancia | --anos | --dias | --horas | --minutos | --velocidade)
            return ;;
    esac

    local opcoes
    case $sub in
        "") opcoes="agora data dia-juliano estelar dobra distancia --help --version" ;;
        agora) opcoes="--ficcional --watch --utc --formato --json --help" ;;
        data) opcoes="--ficcional --utc --formato --json --help -" ;;
        dia-juliano) opcoes="--json --help" ;;
        distancia) opcoes="--de --iau --json --help" ;;
        estelar) opcoes="--ficcional --referencia --json --help" ;;
        dobra)
            case $modo in
                "") opcoes="fdt ftd dtf velocidade fator --help" ;;
                fdt) opcoes="--fator --distancia --escala --partida --json --help" ;;
                ftd) opcoes="--fator --anos --dias --horas --minutos --escala --json --help" ;;
                dtf) opcoes="--distancia --anos --dias --horas --minutos --escala --json --help" ;;
                velocidade) opcoes="--fator --escala --json --help" ;;
                fator) opcoes="--velocidade --escala --json --help" ;;
            esac ;;
    esac
    # An option given already is not offered again.
    local oferta="" opcao dada
    for opcao in $opcoes; do
        dada=""
        if [[ $opcao == --* ]]; then
            for ((i = 1; i < cword; i++)); do
                [[ ${words[i]} == "$opcao" || ${words[i]} == "$opcao="* ]] && dada=1
            done
        fi
        [[ -z $dada ]] && oferta+=" $opcao"
    done
    COMPREPLY=($(compgen -W "$oferta" -- "$cur"))
}
complete -F _vortelix_cli vortelix-cli
