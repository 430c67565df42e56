# shellcheck shell=bash disable=SC2154
# Debian packages: those installed on the system, and those only unpacked under build/.

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the named packages that are missing.
install_packages() {
    command -v apt-get >/dev/null || fail "this needs Debian 12's apt. Elsewhere, install the equivalents of: $*"

    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    # A source that has nothing to do with us may be out of reach; what matters fails in the next line.
    quietly as_root apt-get update || true
    quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Prints the system's own mirrors as lines for source packages and backports, which a stock system has switched off.
extra_sources() {
    local key='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]' uri suite
    # shellcheck disable=SC2016
    apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE)' 'Component: main' | sort -u |
        while read -r uri suite; do
            [[ $suite != bookworm && $suite != bookworm-security ]] || echo "deb-src $key $uri $suite main"
            [[ $suite != bookworm ]] || echo "deb $key $uri bookworm-backports main"
        done
}

# Runs apt-get over the extra sources, with lists of its own, and downloads into the named folder, made anew.
download_into() {
    local folder=$1 apt=$build/apt
    shift
    local options=(-o Dir::Etc::sourcelist=none -o Dir::Etc::sourceparts="$apt/sources"
        -o Dir::State::lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Acquire::Languages=none)

    rm -rf "$folder"
    mkdir -p "$folder" "$apt"/{sources,lists/partial,cache/archives/partial}
    extra_sources >"$apt/sources/extra.list"
    quietly apt-get "${options[@]}" update || true
    (cd "$folder" && quietly apt-get "${options[@]}" "$@")
}
