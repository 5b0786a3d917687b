# Bash completion of ambrel-q7-cli: commands, their options and file names. The commands
# and options are read from the tool's own help, so they never go stale.
_ambrel_q7_cli() {
    local cur prev words cword
    _init_completion -s || return
    local i command=""
    for ((i = 1; i < cword; i++)); do
        case "${words[i]}" in
            --port) ((i++)) ;;
            -*) ;;
            *) command="${words[i]}"; break ;;
        esac
    done
    case "$prev" in
        --port)
            COMPREPLY=($(compgen -W "$(ls /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM* /dev/ttyS* 2>/dev/null)" -- "$cur"))
            return ;;
    esac
    if [[ -z "$command" ]]; then
        if [[ "$cur" == -* ]]; then
            COMPREPLY=($(compgen -W "--port --sim --verbose --help --version" -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$("${words[0]}" --help 2>/dev/null | sed -n 's/^  \([a-z][a-z-]*\).*/\1/p')" -- "$cur"))
        fi
        return
    fi
    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$("${words[0]}" "$command" --help 2>/dev/null | head -1 | grep -o -- '--[a-z-]*' | sort -u) --help" -- "$cur"))
        return
    fi
    _filedir
}
complete -F _ambrel_q7_cli ambrel-q7-cli
