#!/usr/bin/env bash
# Sets up a Debian machine for Dravelin, builds it, then starts it or runs the test suite.
#   bash build.sh run    install what is missing, build, start the program
#   bash build.sh test   install what is missing, build, run every test, then all of them again
#                        in a second build with the sanitizers
set -euo pipefail

cd "$(dirname "$0")"
mode=${1:-}
case "$mode" in
run | test) ;;
*)
    echo "usage: bash build.sh run|test" >&2
    exit 2
    ;;
esac

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev fonts-cwtex-kai fonts-arphic-uming fonts-liberation2
    fonts-dejavu-core qt6-translations-l10n xvfb xauth xdotool x11-utils)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel

if [ "$mode" = run ]; then
    exec build/dravelin
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The whole suite once more, built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer; any report fails the test that caused it. Dynamic TLS is not tracked: the
# leak checker misreads the dynamic TLS of Qt's dlopen'ed platform plugin at exit and crashes
# now and then ("Tracer caught signal 11"), a fault of the checker, not a report.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAVELIN_SANITIZE=ON
cmake --build build-sanitize --parallel
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
