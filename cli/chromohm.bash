# bash completion for chromohm: its commands, their options and the values those
# options take, and colour names where a command takes bands.
_chromohm() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local commands="bands value series smd combine divider photo open"
    local colours="black brown red orange yellow green blue violet grey white gold silver"
    local tolerances="20% 10% 5% 2% 1% 0.5% 0.25% 0.1% 0.05% 0.02% 0.01%"
    local series="E3 E6 E12 E24 E48 E96 E192"
    case $prev in
    --tolerance)
        COMPREPLY=($(compgen -W "$tolerances" -- "$cur"))
        return
        ;;
    --series)
        COMPREPLY=($(compgen -W "$series" -- "$cur"))
        return
        ;;
    --parts-file)
        COMPREPLY=($(compgen -f -- "$cur"))
        return
        ;;
    --max-parts)
        COMPREPLY=($(compgen -W "1 2 3 4" -- "$cur"))
        return
        ;;
    --range | --exclude | --vin | --vout | --total)
        COMPREPLY=() # a value: nothing to offer
        return
        ;;
    esac

    # The command: the first word before this one that is neither an option nor an
    # option's value.
    local command="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        --tolerance | --series | --parts-file | --range | --max-parts | --exclude | --vin | \
            --vout | --total) ((i++)) ;;
        --) ;;
        -*) ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
    done

    local options="--json --help --version"
    case $command in
    bands) options+=" --tolerance" ;;
    series) options+=" --series --tolerance" ;;
    combine) options+=" --series --parts-file --range --max-parts --exclude --tolerance" ;;
    divider) options+=" --vin --vout --series --parts-file --range --total --exclude --tolerance" ;;
    open) options+=" --combinations --series --range --vin --vout" ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command in
    "") COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
    open)
        # With --combinations a target follows, not colours.
        COMPREPLY=()
        [[ " ${COMP_WORDS[*]} " == *" --combinations "* ]] ||
            COMPREPLY=($(compgen -W "$colours" -- "$cur"))
        ;;
    value) COMPREPLY=($(compgen -W "$colours" -- "$cur")) ;;
    photo) COMPREPLY=($(compgen -f -- "$cur")) ;;
    *) COMPREPLY=() ;; # a value or a marking: nothing to offer
    esac
}
complete -F _chromohm chromohm
