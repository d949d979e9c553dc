#!/usr/bin/env bash
# Installs Quernvale, starts it in a real window and takes it by keyboard from nothing to the main menu, and out again.
# Then leaves a newer program in the update folder, which the next start must install.
# Usage: xvfb-run real_window.sh <build folder>
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch" || true' EXIT
cmake --install "$1" --prefix "$scratch/program" >/dev/null
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch TMPDIR=$scratch QT_QPA_PLATFORM=xcb
echo leak:libdbus >"$scratch/not-ours"
export LSAN_OPTIONS=suppressions=$scratch/not-ours
quernvale=("$scratch/program/Quernvale" "-P$scratch/list")
"${quernvale[@]}" &
program=$!

# Waits until another window, of that title, has the keyboard; then presses the keys.
last=
in_window() {
    local title=$1 window
    shift
    for _ in $(seq 600); do
        window=$(xdotool getwindowfocus -f 2>/dev/null || true)
        if [[ $window != "$last" && $(xdotool getwindowname "$window" 2>/dev/null) == "$title" ]]; then
            last=$window
            xdotool key --delay 50 "$@"
            return
        fi
        sleep 0.1
    done
    echo "No window \"$title\"; the keyboard is in \"$(xdotool getwindowfocus -f getwindowname)\"" >&2
    exit 1
}

in_window "Pick WorkShop" alt+a
in_window "New WorkShop" s h o p Tab a c m e alt+o
in_window "Pick WorkShop" alt+s
in_window "Problem" alt+y
in_window "Are You Sure" alt+y
in_window "Data Location" alt+o
in_window "Are you sure?" alt+y
in_window "Create new Database" alt+y
in_window "Updating Database Structure" Return
in_window "Are you sure" alt+y
in_window "Updating Database Structure" Return
in_window "Select WorKShop" alt+s alt+s
in_window "Main Menu" Escape
in_window "Exit Now" y
wait "$program"

mkdir "$scratch/updates"
{ cat "$scratch/program/Quernvale"; echo newer; } >"$scratch/updates/Quernvale"
touch -d tomorrow "$scratch/updates/Quernvale"
sed -i "116s|.*|$scratch/updates/\r|" "$scratch/program/Quernvale.INI"
"${quernvale[@]}"
in_window "Pick WorkShop" alt+s
cmp "$scratch/updates/Quernvale" "$scratch/program/Quernvale"
in_window "Main Menu" Escape
in_window "Exit Now" alt+y
