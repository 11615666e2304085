#!/usr/bin/env bash
# The set-up that scripts/run, test, build and bench share, against a package manager of the test's own: a line a step,
# and the package manager's output only when it fails, with where its log is.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/scripts/packages" "$work/bin" "$work/sudo" "$work/tools"
cp "$checkout/scripts/common.sh" "$work/scripts/"
printf '# Packages.\ncmake\nlibfoo-dev\n\nlibbar-dev\n' >"$work/scripts/packages/play.txt"

# Only cmake is installed, unless INSTALLED says all are.
cat >"$work/bin/dpkg-query" <<'END'
#!/bin/sh
if [ "$3" = cmake ] || [ -n "${INSTALLED:-}" ]; then echo installed; else exit 1; fi
END
# Where REFUSES is set, as for a user outside the sudoers file.
cat >"$work/sudo/sudo" <<'END'
#!/bin/sh
if [ -n "${REFUSES:-}" ]; then echo "Sorry, user player may not run sudo on debian." >&2; exit 1; fi
[ "$1" = -v ] || exec "$@"
END
# As chatty as the real one, and failing to install where FAIL is set.
cat >"$work/bin/apt-get" <<'END'
#!/bin/sh
echo "$*" >>"$WORK/apt-get.calls"
seq -f 'Unpacking package %g' 500
if [ "$1" = install ] && [ -n "${FAIL:-}" ]; then echo "E: Unable to locate package libbar-dev" >&2; exit 100; fi
END
chmod +x "$work/bin/"* "$work/sudo/sudo"
# Only these, so that no sudo of the machine's is found where the test has none.
for tool in bash dirname env grep id mkdir nproc sed seq tail; do ln -s "$(command -v "$tool")" "$work/tools/"; done

# install ENVIRONMENT…: runs install_packages play as scripts/run does, and keeps its status, its standard error and
# the calls it made. With AS_USER set it runs as a user who needs sudo, and with NO_SUDO set there is none.
install() {
    rm -f "$work/apt-get.calls"
    touch "$work/apt-get.calls"
    status=0
    local path=$work/bin:$work/sudo:$work/tools
    [[ ! " $* " =~ " NO_SUDO=1 " ]] || path=$work/bin:$work/tools
    env "$@" WORK="$work" PATH="$path" bash -c \
        'source "$1/scripts/common.sh" && { [[ -z ${AS_USER:-} ]] || as_root=(sudo); } && install_packages play' \
        run "$work" >"$work/out" 2>"$work/err" || status=$?
    errors=$(<"$work/err")
    calls=$(<"$work/apt-get.calls")
}

expect() {
    if ! eval "$1"; then
        echo "Expected $1; status $status, standard error:" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
}

install
expect '((status == 0))'
expect '[[ $errors =~ ^Installing( with sudo)?:\ libfoo-dev\ libbar-dev$ ]]'
expect '[[ $calls == *"install -y -qq --no-install-recommends libfoo-dev libbar-dev" ]]'
expect '[[ $(<"$work/build/logs/packages.log") == *"Unpacking package 500"* ]]'
expect '[[ ! -s $work/out ]]'

install FAIL=1
expect '((status == 100))'
expect '[[ $(head -n 1 <<<"$errors") == Installing* ]]'
expect '[[ $errors == *"$work/build/logs/packages.log"* ]]'
expect '[[ $errors == *"E: Unable to locate package libbar-dev"* ]]'
expect '(($(wc -l <<<"$errors") < 50))'

install INSTALLED=1
expect '((status == 0))'
expect '[[ -z $errors && -z $calls ]]'

install AS_USER=1
expect '((status == 0))'
expect '[[ $errors == "Installing with sudo: libfoo-dev libbar-dev" ]]'

# Without sudo, or with one that refuses, one line says what to run as root, or how to join the sudo group.
for case in NO_SUDO=1 REFUSES=1; do
    install AS_USER=1 "$case"
    expect '((status == 1))'
    expect '(($(wc -l <<<"$errors") == 1))'
    expect '[[ $errors == "Installing needs root, and sudo "*": run su -c '"'"'apt-get update && apt-get install --no-install-recommends libfoo-dev libbar-dev'"'"' with the root password, or join the sudo group (su -c '"'"'adduser "*" sudo'"'"', then log in again), then run scripts/run again." ]]'
    expect '[[ -z $calls ]]'
done

((failures == 0))
