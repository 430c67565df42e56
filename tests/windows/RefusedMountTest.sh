#!/usr/bin/env bash
# tests/windows/RefusedMountTest.sh PROGRAM CODE: where the host refuses to mount a file system, the full-disk
# tests of PROGRAM skip, say why, and the program ends with CODE, by which CTest shows them as skipped.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

fake=$(mktemp -d "$build/refused mount.XXXXXX")
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho "mount: permission denied" >&2\nexit 32\n' >"$fake/mount"
chmod +x "$fake/mount"

status=0
output=$(PATH=$fake:$PATH "$root/scripts/wine" "$1" --gtest_brief=1 '--gtest_filter=FullDisk*' 2>&1) || status=$?
((status == $2)) || fail "ended with $status, not $2: $output"
[[ $output == *'no drive of its own could be made: the host would not mount'* ]] || fail "no reason given: $output"
