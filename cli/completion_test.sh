#!/usr/bin/env bash
# completion_test.sh COMPLETION PROGRAM: the bash completion offers what the program
# takes. The commands it offers are the ones the program's --help lists, and each
# command's options are the ones its --help lists; then a table of typed lines.
set -uo pipefail
completion=$1 program=$2
source "$completion"
status=0

# Words on one line, sorted, each once.
sorted() {
    tr ' ' '\n' | sed '/^$/d' | sort -u | paste -sd' '
}
# What the completion offers on a line whose last word is being typed, sorted.
offered() { # WORD...
    COMP_WORDS=(chromohm "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _chromohm
    echo "${COMPREPLY[*]}" | sorted
}
expect() { # WANT WORD...
    local want=$1 got
    shift
    got=$(offered "$@")
    if [[ $got != "$want" ]]; then
        echo "chromohm $*<TAB>: offered '$got', want '$want'"
        status=1
    fi
}

# The commands in --help: the lines of two leading blanks under "Commands:".
commands=$(LANGUAGE=C "$program" --help | sed -n '/^Commands:/,/^$/p' |
    sed -n 's/^  \([a-z]\+\) .*/\1/p' | paste -sd' ' | sorted)
[[ -n $commands ]] || { echo "no commands in --help"; exit 1; }
expect "$commands" ""
for command in $commands; do
    options=$(LANGUAGE=C "$program" "$command" --help | grep -o -- '--[a-z][a-z-]*' | paste -sd' ' |
        sorted)
    got=$(offered "$command" --)
    if [[ $got != "$options" ]]; then
        echo "chromohm $command --<TAB>: offered '$got', --help lists '$options'"
        status=1
    fi
done

expect "bands" b
expect "series smd" s
expect "yellow" value y
expect "gold green grey" value yellow violet red g
expect "black blue brown" open b
expect "--combinations" open --com
expect "" open --combinations b
expect "E24" open --combinations --series E2
expect "" bands 4
expect "--tolerance" bands 4k7 --t
expect "5%" bands 4k7 --tolerance 5
expect "E12 E192" series 4k7 --series E1
expect "series" --json se
# An option's value is not the command.
expect "--series" --tolerance 5% series --se
exit $status
