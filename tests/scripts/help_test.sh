#!/usr/bin/env bash
# help_test.sh GAME README VERSION: the game's --help names each option, with the name of its value, as the README's
# section on running it does, and --version names the game and its version.
set -euo pipefail
game=$1
readme=$2
version=$3

# Such as `--data-dir DIR` in the README, and "  --data-dir DIR=/home/..." or "  -h,--help" in the help.
readme_options=$(sed -n '/^## Running it/,/^## [^R]/p' "$readme" | grep -oE '`--[a-z-]+( [A-Za-z]+)?`' | tr -d '`' |
  sort -u)
help_options=$("$game" --help | grep -oE '^  (-[a-z],)?--[a-z-]+( [A-Za-z]+)?' | sed -E 's/^  (-[a-z],)?//' | sort -u)
if [[ $readme_options != "$help_options" ]]; then
  printf 'the README names:\n%s\nand --help:\n%s\n' "$readme_options" "$help_options" >&2
  exit 1
fi

said=$("$game" --version)
if [[ $said != "Tidecrown $version" ]]; then
  echo "--version said: $said" >&2
  exit 1
fi
