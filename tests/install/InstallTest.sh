#!/usr/bin/env bash
# Builds the README's host, which also keeps settings in a store, from the installed folder alone with the README's
# link line, and reads a track with the installed plug-in; then fails to, for a data disc and without the disc library.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

folder=$(mktemp -d "$build/install test.XXXXXX")
trap 'rm -rf "$folder"' EXIT
cd "$folder"
quietly cmake --install "$build/win32" --prefix "$folder"

[[ -z $(i686-w64-mingw32-nm bin/*.dll 2>/dev/null | grep -v -e '^$' -e ':$') ]] || fail "a library has its symbols"

# shellcheck disable=SC2016
{
    sed -n '/^```cpp$/,/^```$/{/^```/!p}' "$root/README.md"
    cat "$root/tests/install/HostOfReadme.inc"
} >host.cpp
link_line=$(grep -oE -- '-llumo2_common( -l\w+)+' "$root/README.md") || fail "the README has no link line"
read -ra libraries <<<"$link_line"
i686-w64-mingw32-g++-posix -std=c++20 -Iinclude host.cpp -Llib "${libraries[@]}" -o bin/host.exe

# Runs the host with a drive D that holds what the items say, and prints its exit code, then what it printed.
play() {
    local output status=0
    output=$(ZORV_DRIVES="D:$1" "$root/scripts/wine" bin/host.exe 'file:///D:/Track01.cda') || status=$?
    echo "$status $output"
}

# One second of audio, which at 48,000 Hz is short by no more than the filter's 16 frames.
head -c $((75 * 2352)) /dev/zero >disc.bin
printf 'FILE "disc.bin" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n' >disc.cue
cp "$build/win32/bin/zorv2.dll" bin
read -r status bytes plays < <(play '*cue=disc.cue')
((status == 0 && bytes <= 48000 * 4 && bytes >= (48000 - 16) * 4)) || fail "the track gives $status, $bytes"
# The settings outlive the host: the next play counts one more.
read -r status bytes next_plays < <(play '*cue=disc.cue')
((status == 0 && next_plays == plays + 1)) || fail "the second play gives $status, $next_plays after $plays plays"

# A failure reaches the host's catch, and the host ends as it chose to.
mkdir files
expected='1 failed: No such audio track: the disc has 0 (5)'
[[ $(play '*data=files') == "$expected" ]] || fail "a data disc gives $(play '*data=files')"
rm bin/zorv2.dll
expected='1 failed: lumo2_zorv.dll does not load; zorv2.dll must lie beside it'
[[ $(play '*cue=disc.cue') == "$expected" ]] || fail "without the disc library: $(play '*cue=disc.cue')"
