# shellcheck shell=bash
# What the scripts in this folder share. Sourced, not run.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly ROOT

say() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
}

fail() {
    say "$@"
    exit 1
}

# Prints the packages that everything needs, and those marked with one of the given groups.
list_packages() {
    local package mark
    while read -r package mark; do
        if [[ -n $package && $package != \#* && (-z $mark || " $* " == *" ${mark//[][]/} "*) ]]; then
            echo "$package"
        fi
    done <"$ROOT/scripts/packages.txt"
}

# Installs whichever of those packages are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "this is not Debian, so the libraries in scripts/packages.txt are taken to be installed"
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(comm -23 <(list_packages "$@" | sort -u) \
        <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    if ((${#missing[@]} == 0)); then
        return
    fi
    if ((EUID == 0)); then
        say "installing ${missing[*]}"
    else
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        say "using sudo to install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET. Once a build folder is set up, Ninja keeps it up to date.
configure() {
    if [[ ! -f $ROOT/build/$1/build.ninja ]]; then
        cmake -S "$ROOT" --preset "$1"
    fi
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    cmake --build "$ROOT/build/$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -- "${@:2}"
}
