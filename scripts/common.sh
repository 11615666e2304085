# What the scripts share. Progress goes to standard error, so that standard output is the program's own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# install_packages LIST…: installs what is missing of scripts/packages/LIST.txt.
install_packages() {
    local list package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages/*.txt yourself." >&2
        return
    fi
    for list in "$@"; do
        for package in $(grep -v '^#' "$root/scripts/packages/$list.txt"); do
            [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The content server of the tests and benchmarks. Installing its package would start a server for the whole system, so
# it is only unpacked, into build/nginx.
unpack_nginx() {
    local folder=$root/build/nginx sudo=()
    [[ ! -x $folder/usr/sbin/nginx ]] || return 0
    mkdir -p "$folder/usr/sbin"
    if PATH=$PATH:/usr/sbin command -v nginx >/dev/null; then
        ln -sf "$(PATH=$PATH:/usr/sbin command -v nginx)" "$folder/usr/sbin/nginx"
        return
    fi
    echo "Unpacking nginx into $folder" >&2
    ((EUID == 0)) || sudo=(sudo)
    (
        cd "$folder"
        # Package lists that are missing or old name files that the mirror does not have.
        apt-get download -qq nginx 2>/dev/null || { "${sudo[@]}" apt-get update -qq && apt-get download -qq nginx; }
        dpkg -x nginx_*.deb .
        rm nginx_*.deb
    ) >&2
}

# build PRESET TESTS [TARGET…]: TESTS is ON or OFF.
build() {
    local preset=$1 tests=$2 folder=$root/build/$1
    shift 2
    if [[ ! -f $folder/build.ninja ]] || ! grep -qx "SLIME_TESTS:BOOL=$tests" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" -DSLIME_TESTS="$tests" --log-level=WARNING >/dev/null
    fi
    ninja -C "$folder" -j "$jobs" "$@" >&2
}
