# A desktop of one's own, for the scripts that run the real program. To be sourced from bash.

# await COMMAND...: tries it until it succeeds, and ends the script if it never does.
await() {
    local deadline=$((SECONDS + 30))
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting, in line ${BASH_LINENO[-2]}, for: $*" >&2
            echo "The active window is \"$(xdotool getactivewindow getwindowname)\"." >&2
            exit 1
        fi
        sleep 0.05
    done
}

# enter_private_desktop WIDTHxHEIGHT: moves into an empty folder and onto a new display with a window
# manager. Both go when the script ends, and so does every job that the script has started.
enter_private_desktop() {
    scratch=$(mktemp -d)
    trap leave_private_desktop EXIT
    cd "$scratch"

    unset WAYLAND_DISPLAY "${!QT_@}"
    export XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
    # With no bus named, Qt would launch one: a stray process, and a fork that can hang under the sanitizers.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>display 2>/dev/null &
    await test -s display
    DISPLAY=:$(<display)
    export DISPLAY
    openbox --sm-disable --startup "touch '$scratch/managed'" >/dev/null 2>&1 &
    await test -e managed
}

leave_private_desktop() {
    local started
    mapfile -t started < <(jobs -p)
    kill "${started[@]}" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
