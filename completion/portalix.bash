# Bash completion for the PORTALIX programs that run from any directory,
# pxbox and balornix: subcommands, their options, and the values an option
# takes where they are few.  Installed as completions/pxbox with
# completions/balornix a link to it, so bash-completion finds it under
# either name.
#
# The tables below are the programs' command lines as their --help shows
# them (tests/completion/test_completion.py compares the two): a new
# subcommand or option goes into _portalix_options, a new option without a
# value also into _portalix_flags.

# The options of each subcommand; under the program's own name, the options
# that may stand in place of a subcommand.
declare -gA _portalix_options=(
    ["pxbox"]="--help --version"
    ["pxbox choice"]="--title --left --left-keys --right --right-keys --scheme --choice
                      --placement --timeout --backtitle --help"
    ["pxbox list"]="--title --page --select --default --file --max-input --print --colours --shadow
                    --placement --timeout --backtitle --help"
    ["pxbox message"]="--title --button --scheme --placement --timeout --backtitle --help"
    ["pxbox gauge"]="--title --percent --scheme --placement --backtitle --help"
    ["pxbox input"]="--title --text --width --max --scheme --placement --timeout --backtitle --help"
    ["pxbox menu"]="--title --page --default --file --max-input --colours --shadow --placement
                    --timeout --backtitle --help"
    ["pxbox radiolist"]="--title --on --page --default --file --max-input --colours --shadow
                         --placement --timeout --backtitle --help"
    ["pxbox checklist"]="--title --on --page --default --file --max-input --colours --shadow
                         --placement --timeout --backtitle --help"
    ["pxbox password"]="--title --width --max --scheme --placement --timeout --backtitle --help"
    ["pxbox info"]="--title --scheme --placement --backtitle --help"
    ["pxbox text"]="--title --follow --placement --timeout --backtitle --help"
    ["balornix"]="--help"
    ["balornix mass"]="--json --ascii --steps --table --part --bar --help"
    ["balornix balance"]="--json --ascii --steps --table --help"
    ["balornix react"]="--json --ascii --steps --table --actual --economy --gas --sample --lost --help"
    ["balornix titrate"]="--json --ascii --steps --table --sample --back --curve --ka --pka --svg --help"
    ["balornix empirical"]="--json --ascii --steps --table --molar-mass --burnt --hydrated --anhydrous --help"
    ["balornix solution"]="--json --ascii --steps --table --ions --help"
    ["balornix dilute"]="--json --ascii --steps --table --help"
    ["balornix gas"]="--json --ascii --steps --table --at --help"
    ["balornix cell"]="--json --ascii --steps --table --e0 --conc --help"
    ["balornix electrolysis"]="--json --ascii --steps --table --help"
    ["balornix oxidation"]="--json --ascii --steps --table --help"
    ["balornix enthalpy"]="--json --ascii --steps --table --dfh --help"
    ["balornix equilibrium"]="--json --ascii --steps --table --at-equilibrium --volume --help"
    ["balornix ph"]="--json --ascii --steps --table --ka --pka --help"
    ["balornix heat"]="--json --ascii --steps --table --c --moles --of --help"
)

# The options that take no value; every other option is followed by one.
declare -gA _portalix_flags=(
    ["pxbox"]="--help --version --shadow --follow"
    ["balornix"]="--help --json --ascii --steps --back --curve --ions --bar"
)

# The values offered after an option (FILE: the names of files).
declare -gA _portalix_values=(
    ["pxbox --placement"]="0 1 2 3 4" # the centre or a quadrant; ROW:COLUMN is typed
    ["pxbox --print"]="index text"
    ["pxbox --choice"]="0 1"
    ["pxbox --scheme"]="0 1 2"
    ["pxbox --file"]="FILE -"
    ["balornix --gas"]="RTP STP" # or a temperature and pressure, typed
    ["balornix --at"]="RTP STP"
    ["balornix --table"]="standard school"
)

# Whether option $2 of program $1 is followed by a value.
_portalix_takes_value() {
    [[ " ${_portalix_flags[$1]} " != *" $2 "* ]]
}

# Sets COMPREPLY to the values of option $2 of program $1 that begin with $cur.
_portalix_complete_value() {
    local values=${_portalix_values["$1 $2"]}
    if [[ " $values " == *" FILE "* ]]; then
        _filedir
        values=${values/FILE/}
    fi
    COMPREPLY+=($(compgen -W "$values" -- "$cur"))
}

_portalix() {
    local cur prev words cword split
    _init_completion -s || return

    local program=${words[0]##*/}
    if ((cword == 1)); then
        local key subcommands=""
        for key in "${!_portalix_options[@]}"; do
            [[ $key == "$program "* ]] && subcommands+=" ${key#* }"
        done
        COMPREPLY=($(compgen -W "$subcommands ${_portalix_options[$program]}" -- "$cur"))
        return
    fi
    local command="$program ${words[1]}"
    [[ -v _portalix_options[$command] ]] || return

    # Walk the words before this one as the program does: an option that
    # takes a value takes the next word, whatever it looks like; after "--"
    # every word is a text.
    local i word given=" " valueOf=""
    for ((i = 2; i < cword; i++)); do
        word=${words[i]}
        if [[ -n $valueOf ]]; then
            valueOf=""
        elif [[ $word == -- ]]; then
            return
        elif [[ $word == --* ]]; then
            given+="${word%%=*} "
            [[ $word != *=* ]] && _portalix_takes_value "$program" "$word" && valueOf=$word
        fi
    done
    if [[ -n $valueOf ]]; then
        _portalix_complete_value "$program" "$valueOf"
    elif [[ $split == true ]]; then
        _portalix_takes_value "$program" "$prev" && _portalix_complete_value "$program" "$prev"
    elif [[ $cur == -* ]]; then
        # Each option once: a second one is an error.
        local option unused=""
        for option in ${_portalix_options[$command]}; do
            [[ $given != *" $option "* ]] && unused+=" $option"
        done
        COMPREPLY=($(compgen -W "$unused" -- "$cur"))
    fi
} && complete -F _portalix pxbox balornix
