# shellcheck shell=bash
# Sourced by every script: strict mode, the project's folders, and messages.
set -euo pipefail

root=$(CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd -P)
build=$root/build

say() {
    printf '%s\n' "$*" >&2
}

fail() {
    say "${0##*/}: $*"
    exit 1
}

# Runs a command and shows its output only when it fails.
quietly() {
    local log status=0
    mkdir -p "$build"
    log=$(mktemp "$build/log.XXXXXX")
    "$@" >"$log" 2>&1 </dev/null || status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# Configures a CMake preset, unless that was done before.
configure() {
    [[ -f $build/$1/build.ninja ]] || quietly cmake -S "$root" --preset "$1"
}
