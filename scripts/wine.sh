# A private Wine prefix for the Windows build. Sourced by the other scripts, from the project's root.

export WINEPREFIX=$PWD/build/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
export LC_ALL=C.UTF-8

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Wine links the Windows user's own folders, as Documents, to HOME when it makes the prefix. They lead to the folder
# given instead, the tests' HOME, so that what lands in them is seen there and never reaches the user's own.
link_user_folders() {
    local link
    while IFS= read -r -d '' link; do
        ln -sfn "$1" "$link"
    done < <(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l -print0)
}

# Leaves Wine running until stop_wine, which makes a program start in 0.05 s in place of 1.6 s. Wine's own programs
# start as the tests' do, through scripts/wine-run.
start_wine() {
    scripts/wine-run --fixed ||
        echo "Wine runs with address randomisation, which setarch cannot turn off here: a program may fail to start" >&2
    if [[ ! -e $WINEPREFIX/.ready ]]; then
        mkdir -p "$WINEPREFIX"
        scripts/wine-run wineboot -i >/dev/null 2>&1
        # With the null driver, windows work without a display.
        scripts/wine-run reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
        touch "$WINEPREFIX/.ready"
    fi
    stop_wine
    wineserver -p >/dev/null 2>&1
    # Wine's services start here, so that they do not inherit, and hold open, the output pipe of a test.
    scripts/wine-run wineboot >/dev/null 2>&1
}
