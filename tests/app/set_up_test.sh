#!/usr/bin/env bash
# The set-up that scripts/run, test, build and bench share, against a package manager of the test's own: a line a step,
# and the package manager's output only when it fails, with where its log is.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/scripts/packages" "$work/bin"
cp "$checkout/scripts/common.sh" "$work/scripts/"
printf '# Packages.\ncmake\nlibfoo-dev\n\nlibbar-dev\n' >"$work/scripts/packages/play.txt"

# Only cmake is installed, unless INSTALLED says all are.
cat >"$work/bin/dpkg-query" <<'END'
#!/bin/sh
if [ "$3" = cmake ] || [ -n "${INSTALLED:-}" ]; then echo installed; else exit 1; fi
END
cat >"$work/bin/sudo" <<'END'
#!/bin/sh
exec "$@"
END
# As chatty as the real one, and failing to install where FAIL is set.
cat >"$work/bin/apt-get" <<'END'
#!/bin/sh
echo "$*" >>"$WORK/apt-get.calls"
seq -f 'Unpacking package %g' 500
if [ "$1" = install ] && [ -n "${FAIL:-}" ]; then echo "E: Unable to locate package libbar-dev" >&2; exit 100; fi
END
chmod +x "$work/bin/"*

# install ENVIRONMENT…: runs install_packages play, and keeps its status, its standard error and the calls it made.
install() {
    rm -f "$work/apt-get.calls"
    touch "$work/apt-get.calls"
    status=0
    env "$@" WORK="$work" PATH="$work/bin:$PATH" bash -c 'source "$1/scripts/common.sh" && install_packages play' _ \
        "$work" >"$work/out" 2>"$work/err" || status=$?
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

((failures == 0))
