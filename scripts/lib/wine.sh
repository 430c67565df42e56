# shellcheck shell=bash disable=SC2154
# A private Wine under build/wine: its own prefix, its own home folder, and the emulator where the kernel needs one.

wine_root=$build/wine
wine_loader=$wine_root/lib/wine/wine
wine_server=$wine_root/lib/wine/wineserver
wine_emulator=$wine_root/qemu-i386

# Without a home of its own, the prefix's Desktop, Documents and recycle bin would be the user's real ones.
enter_wine_environment() {
    unset DISPLAY WAYLAND_DISPLAY WINELOADER WINEDLLPATH WINEPATH "${!XDG_@}"
    export HOME=$wine_root/home WINEPREFIX=$wine_root/prefix WINESERVER=$wine_server WINEARCH=win32
    export WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    # Wine's debugger would keep a crashed program alive, behind a dialog that nobody can answer.
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
    wine=("$wine_loader")
    [[ ! -x $wine_emulator ]] || wine=(env WINELOADERNOEXEC=1 "$wine_emulator" "$wine_loader")
}

# Wine's background processes would hold the caller's pipes open, so they are started first and apart from them.
start_wine() {
    flock --close "$wine_root/start.lock" \
        bash -c '"$1" -p60 && "${@:2}" wineboot' start_wine "$wine_server" "${wine[@]}" </dev/null &>/dev/null || true
}

stop_wine() {
    "$wine_server" -k || true
    "$wine_server" -w
}

# Wine starts its children through files beside its loader, so a copy of the loader lets us choose those.
copy_wine_loader() {
    local loader usr
    loader=$(dpkg -L wine32:i386 | grep '/lib/wine/wine$')
    usr=${loader%/lib/wine/wine}
    mkdir -p "$wine_root/lib/wine"
    cp "$loader" "$wine_loader"
    ln -s "$usr/lib/i386-linux-gnu" "$wine_root/lib/i386-linux-gnu"
    ln -s "$usr/share" "$wine_root/share"
    ln -s "$usr/lib/wine/wineserver64" "$wine_server"
}

# Debian 12's own QEMU is too old to start Wine reliably; the one from backports is a single static file.
fetch_emulator() {
    say "This kernel runs no 32-bit programs: fetching an emulator"
    download_into "$wine_root/download" download qemu-user/bookworm-backports
    dpkg-deb --fsys-tarfile "$wine_root"/download/qemu-user_*.deb |
        tar -x -C "$wine_root" --strip-components=3 ./usr/bin/qemu-i386
    rm -r "$wine_root/download"
    cat >"$wine_loader-preloader" <<'SCRIPT'
#!/bin/sh
exec "${0%/*}/../../qemu-i386" "$@"
SCRIPT
    chmod +x "$wine_loader-preloader"
}

create_wine_prefix() (
    say "Creating a Wine prefix"
    enter_wine_environment
    # Without this folder the recycle bin deletes for good.
    mkdir -p "$HOME/.local/share"
    quietly "${wine[@]}" wineboot --init
    # The null driver gives windows without a display.
    quietly "${wine[@]}" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
    stop_wine
)

set_up_wine() {
    [[ ! -f $wine_root/ready ]] || return 0
    rm -rf "$wine_root"
    copy_wine_loader
    "$wine_loader" --version &>/dev/null || fetch_emulator
    create_wine_prefix
    touch "$wine_root/ready"
}
