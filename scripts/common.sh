# What the scripts share. Progress goes to standard error, a line a step, so that standard output is the program's own.
# What a step's tools print goes to a log in build/logs, which is shown only when the step fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
logs=$root/build/logs
as_root=()
((EUID == 0)) || as_root=(sudo)

# step NAME SAYING COMMAND…: says SAYING and runs the command with its output in build/logs/NAME.log. If the command
# fails, so does the step, with the end of the log. Within the command errors do not end the script: chain with &&.
step() {
    local log=$logs/$1.log status=0
    echo "$2" >&2
    mkdir -p "$logs"
    "${@:3}" >"$log" 2>&1 || status=$?
    ((status)) || return 0
    echo "That failed with status $status. The end of its log, $log:" >&2
    tail -n 40 "$log" | sed 's/^/    /' >&2
    return "$status"
}

# install_packages LIST…: installs what is missing of scripts/packages/LIST.txt.
install_packages() {
    local list package missing=()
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
    may_use_sudo "${missing[@]}" || return 1
    step packages "Installing${as_root:+ with sudo}: ${missing[*]}" apt_install "${missing[@]}"
}

# may_use_sudo PACKAGE…: true unless sudo is needed and missing, or refuses the user; then says in one line what to do.
# A Debian installed with a root password has no sudo.
may_use_sudo() {
    local problem
    ((${#as_root[@]})) || return 0
    if ! command -v sudo >/dev/null; then
        problem="sudo is not installed"
    elif ! sudo -v 2>/dev/null; then
        problem="sudo does not let you"
    else
        return 0
    fi
    echo "Installing needs root, and $problem: run su -c 'apt-get update && apt-get install" \
        "--no-install-recommends $*' with the root password, or join the sudo group (su -c 'adduser $(id -un) sudo'," \
        "then log in again), then run scripts/${0##*/} again." >&2
    return 1
}

apt_install() {
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# The content server of the tests and benchmarks. Installing its package would start a server for the whole system, so
# it is only unpacked, into build/nginx.
unpack_nginx() {
    local folder=$root/build/nginx
    [[ ! -x $folder/usr/sbin/nginx ]] || return 0
    mkdir -p "$folder/usr/sbin"
    if PATH=$PATH:/usr/sbin command -v nginx >/dev/null; then
        ln -sf "$(PATH=$PATH:/usr/sbin command -v nginx)" "$folder/usr/sbin/nginx"
        return
    fi
    step nginx "Unpacking nginx into build/nginx" download_nginx "$folder"
}

# Package lists that are missing or old name files that the mirror does not have.
download_nginx() (
    cd "$1" &&
        { apt-get download -qq nginx || { "${as_root[@]}" apt-get update -qq && apt-get download -qq nginx; }; } &&
        dpkg -x nginx_*.deb . &&
        rm nginx_*.deb
)

# build PRESET TESTS [TARGET…]: TESTS is ON or OFF. On a terminal the build shows its progress on one line; elsewhere
# it prints only what the compiler says.
build() {
    local preset=$1 tests=$2 folder=$root/build/$1
    shift 2
    if [[ ! -f $folder/build.ninja ]] || ! grep -qx "SLIME_TESTS:BOOL=$tests" "$folder/CMakeCache.txt"; then
        step configure "Configuring build/$preset" cmake -S "$root" --preset "$preset" -DSLIME_TESTS="$tests"
    fi
    echo "Building build/$preset" >&2
    if [[ -t 2 ]]; then
        (cd "$folder" && ninja -j "$jobs" "$@") >&2
    else
        (cd "$folder" && ninja -j "$jobs" --quiet "$@") 2>&1 | { grep -vx 'ninja: no work to do\.' || true; } >&2
    fi
}
