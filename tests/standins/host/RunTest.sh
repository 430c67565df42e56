#!/usr/bin/env bash
# The host program as users meet it: through scripts/run, from a folder of their own.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/common.sh"

folder=$(mktemp -d "$build/run tëst.XXXXXX")
trap 'rm -rf "$folder"' EXIT
trap 'say "line $LINENO failed: $BASH_COMMAND"' ERR
set -E
cd "$folder"
run=$root/scripts/run

# Track 1 has 80 sectors, track 2 has 76.
mkdir 'my dïsc' out
sheet='my dïsc/älbum 音.cue'
head -c $((156 * 2352)) /dev/urandom >'my dïsc/a.bin'
printf 'FILE "a.bin" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:01:05\n' >"$sheet"

# Prints a WAV file's header and size.
describe() {
    perl -e 'read STDIN, $header, 44; print join " ", unpack("a4 V a8 V vv VV vv a4 V", $header), -s STDIN' <"$1"
}

# Runs with the arguments after the first, which must fail in one line that holds the first, and change no file.
expect_failure() {
    local message
    echo precious >out/old.wav
    if message=$("$run" -o out/old.wav "${@:2}" 2>&1); then fail "no failure for ${*:2}"; fi
    [[ $message == *"$1"* && $message != *$'\n'* ]] || fail "for ${*:2}: $message"
    [[ $(ls -A out) == old.wav && $(<out/old.wav) == precious ]]
}

[[ $("$run" --help) == Usage:* ]]

# The demo disc, whatever the caller's environment holds.
[[ $(cd "$root" && CDPATH=. sheet=none output=$folder/none scripts/run) == *"$build/demo/demo.wav" ]]
[[ $(describe "$build/demo/demo.wav") == 'RIFF 529236 WAVEfmt  16 1 2 44100 176400 4 16 data 529200 529244' ]]

# A track as it is on the disc, over an older file, with nothing but the result said.
echo old >Track02.wav
[[ $("$run" "$sheet" --track 2 2>&1) == "Wrote track 2 (1.01 s, 44100 Hz, 16-bit, 2 channels) to $PWD/Track02.wav" ]]
cmp -i 44:$((80 * 2352)) Track02.wav 'my dïsc/a.bin'

# From a time on, with the log.
log=$("$run" "$sheet" --track 2 --seek 0.5 --readspeed 8 -v -o 'ein Stück 音.wav' 2>&1)
[[ $log == *'Read speed 8.000000'*closed*'ein Stück 音.wav' ]]
cmp -i 44:$((80 * 2352 + 88200)) 'ein Stück 音.wav' 'my dïsc/a.bin'

# Converted, to an odd number of bytes, on a terminal.
screen=$(RUN=$run SHEET=$sheet script -qec '"$RUN" "$SHEET" --rate 16000 --channels 1 --bits 8' /dev/null </dev/null)
[[ $screen == *Reading:*Wrote* ]]
[[ $(describe Track01.wav) == 'RIFF 17104 WAVEfmt  16 1 1 16000 16000 1 8 data 17067 17112' ]]

# From a folder that Windows cannot name, reached through a link.
mkdir 'my dïsc/what?'
ln -s 'my dïsc/what?' link
(cd link && "$run" "../${sheet#*/}" -o ../up.wav >/dev/null)
[[ -f 'my dïsc/up.wav' ]]

# Ctrl-C in the middle of a long track.
truncate -s $((1500000 * 2352)) long.bin
printf 'FILE long.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n' >long.cue
"$run" long.cue --rate 1000 -o long.wav &>long.log &
until compgen -G 'long.wav.*.tmp' >/dev/null; do
    kill -0 $!
    sleep 0.05
done
kill -INT $!
if wait $!; then fail "an interrupted run claims success"; fi
[[ $(<long.log) == 'error: interrupted' && ! -e long.wav ]]

echo 'TRACK 01' >bad.cue
printf 'FILE long.bin BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n' >data.cue
expect_failure "unknown option '--fast'" --fast
expect_failure "there is no file 'none.cue'" none.cue
expect_failure 'Bad CUE sheet' bad.cue
expect_failure 'no audio track' data.cue
expect_failure "'100' is no value for --track" "$sheet" --track 100
expect_failure "'24' is no value for --bits" "$sheet" --bits 24
expect_failure 'No such audio track' "$sheet" --track 3
expect_failure 'outside the track' "$sheet" --seek 2
expect_failure 'sample rate 999' "$sheet" --rate 999
expect_failure '2 -> 4' "$sheet" --channels 4
expect_failure 'no such folder' "$sheet" -o out/none/new.wav
expect_failure 'no writable file' "$sheet" -o out
expect_failure 'Windows program cannot open' "$sheet" -o out/old.wav.
expect_failure 'name of a device' "$sheet" -o out/Aux.wav
expect_failure 'not UTF-8' "$sheet" -o $'out/caf\xe9.wav'
expect_failure "take it for $PWD/out/old.wav" "$sheet" -o out/OLD.wav
expect_failure 'it is the sheet' "$sheet" -o "$sheet"
expect_failure "cannot write $PWD/my dïsc/a.bin" "$sheet" -o 'my dïsc/a.bin'
[[ $(find . -name '*.tmp') == '' ]]
