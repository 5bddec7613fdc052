#!/usr/bin/env bash
# test_script_test.sh SOURCE: ./test shows each failing test with its output, the file of the whole log and a closing
# count, and neither the build's progress nor the tests that pass. A small project of its own, built and tested by the
# real cmake, ninja and ctest through the real scripts, stands in for the game.
set -euo pipefail
source=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/tools"
cp "$source/test" "$folder/"
cp "$source/tools/build" "$source/tools/install-packages" "$folder/tools/"
: >"$folder/packages.txt"
cat >"$folder/CMakePresets.json" <<'PRESETS'
{
  "version": 6,
  "configurePresets": [{"name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}],
  "buildPresets": [{"name": "release", "configurePreset": "release"}],
  "testPresets": [
    {"name": "release", "configurePreset": "release", "output": {"outputOnFailure": true},
     "execution": {"noTestsAction": "error"}}
  ]
}
PRESETS
cat >"$folder/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(Tiny NONE)
enable_testing()
add_custom_target(step ALL COMMAND sh ${CMAKE_SOURCE_DIR}/step.sh)
foreach(name One Two Three)
  add_test(NAME Tiny.Passes${name} COMMAND sh -c "echo the words of a passing test")
endforeach()
add_test(NAME Tiny.Fails COMMAND sh -c "echo the words of the failing test; exit 1")
add_test(NAME Tiny.IsSkipped COMMAND sh -c "exit 77")
set_tests_properties(Tiny.IsSkipped PROPERTIES SKIP_RETURN_CODE 77)
PROJECT
printf '[ ! -e "%s/broken" ] || { echo "error: the build broke" >&2; exit 1; }\n' "$folder" >"$folder/step.sh"

fail() {
  printf '%s; it said:\n%s\n' "$1" "$said" >&2
  exit 1
}

status=0
said=$("$folder/test" 2>&1) || status=$?
((status != 0)) || fail "a failing test passed"
[[ $(tail -n 1 <<<"$said") == "3 passed, 1 failed, 1 skipped" ]] || fail "the closing line is not the count"
for words in "Test #4: Tiny.Fails ....*\*\*\*Failed" "the words of the failing test" "build/test.log"; do
  grep -q -- "$words" <<<"$said" || fail "it did not say \"$words\""
done
for words in "Passes" "words of a passing test" "Start" '^\[[0-9]'; do
  ! grep -q -- "$words" <<<"$said" || fail "it said \"$words\""
done
for words in "Tiny.PassesTwo .*Passed" "the words of a passing test" "step.sh"; do
  grep -q -- "$words" "$folder/build/test.log" || fail "the log holds no \"$words\""
done

said=$("$folder/test" -R Passes 2>&1) || fail "the tests that pass did not"
[[ $(tail -n 1 <<<"$said") == "3 passed, 0 failed" ]] || fail "the arguments did not reach ctest"

touch "$folder/broken"
if said=$("$folder/test" 2>&1); then fail "a broken build passed"; fi
grep -q "error: the build broke" <<<"$said" || fail "it did not show the build's error"
! grep -qE '^\[[0-9]+/[0-9]+\]' <<<"$said" || fail "it showed the build's progress"
[[ $(tail -n 1 <<<"$said") == "The build failed; its whole log is in build/test.log" ]] || fail "it did not name the log"
