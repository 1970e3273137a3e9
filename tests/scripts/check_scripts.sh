#!/bin/sh
# The scripts as a user meets them: scripts/run.sh installs only what the
# program needs and prints nothing but the program's own output on standard
# output; scripts/test.sh installs the rest.
#   check_scripts.sh SOURCE_DIR BUILD_DIR VERSION
set -eu
source="$1" build="$2" version="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }

run="$("$source/scripts/install-deps.sh" --run --list)"
test="$("$source/scripts/install-deps.sh" --test --list)"
for package in $run; do
  echo "$test" | grep -qxF "$package" || fail "scripts/test.sh does not install $package"
done
# The tests' tools, the Windows cross compiler and Wine come with the tests only.
for package in wine64 g++-mingw-w64-x86-64-posix googletest libgtest-dev xvfb xdotool \
    xscreensaver lintian weston sway wtype qt6-wayland; do
  echo "$run" | grep -qxF "$package" && fail "scripts/run.sh installs $package"
  echo "$test" | grep -qxF "$package" || fail "scripts/test.sh does not install $package"
done
echo "scripts/run.sh installs $(echo "$run" | wc -l) packages, scripts/test.sh $(echo "$test" | wc -l)"

# Only the program's answer on standard output.
out="$(BUILD_DIR="$build" "$source/scripts/run.sh" --version 2>/dev/null)" || fail "run.sh --version failed"
[ "$out" = "orbelune $version" ] || fail "run.sh --version printed: $out"
