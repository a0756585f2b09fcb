#!/usr/bin/env bash
# Usage: run_builds_program_test.sh <source folder> <build folder>
# make run builds the program alone, so that a first run waits for no test program: every build
# make run would start names the program's target, and that target (in a Ninja build folder)
# compiles and links nothing from a test folder or the test support library.
set -euo pipefail

source_dir=$1
build_dir=$2

fail() {
  echo "run_builds_program_test: $*" >&2
  exit 1
}

# What make run would do, without doing it; a make this test runs under passes nothing on.
recipe=$(cd "$source_dir" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --dry-run run)
builds=$(grep -E '(^|[;[:space:]])cmake --build' <<<"$recipe" || true)
[[ -n $builds ]] || fail "make run builds nothing: $recipe"
while IFS= read -r build; do
  [[ $build =~ --target[[:space:]]+pantrivo([[:space:]]|$) ]] || fail "make run builds more than the program: $build"
done <<<"$builds"

if [[ -f $build_dir/build.ninja ]] && command -v ninja >/dev/null 2>&1; then
  commands=$(ninja -C "$build_dir" -t commands pantrivo)
  [[ $commands == *bin/pantrivo* ]] || fail "the program's target does not link the program"
  if grep -qE '/tests/|pantrivo_testing|gtest' <<<"$commands"; then
    fail "the program's target builds test code: $(grep -E '/tests/|pantrivo_testing|gtest' <<<"$commands" |
      grep -oE -- '-o [^ ]+' | head -n 3 | tr '\n' ' ')"
  fi
fi
echo "run_builds_program_test: make run builds the program only"
