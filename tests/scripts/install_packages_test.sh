#!/usr/bin/env bash
# install_packages_test.sh SOURCE: the installer names what it installs in one line, and shows the package manager's
# words only when it fails; where sudo may not install them, it names them and the command that root can run. A package
# manager, a sudo and a user of its own stand in for the machine's.
set -euo pipefail
source=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
printf '#!/bin/sh\nexit 1\n' >"$folder/bin/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$folder/bin/id"
cat >"$folder/bin/sudo" <<'SUDO'
#!/bin/sh
if [ -n "${REFUSES:-}" ]; then echo "Sorry, user tide may not run sudo on here." >&2; exit 1; fi
[ "$1" = -v ] || exec "$@"
SUDO
cat >"$folder/bin/apt-get" <<'MANAGER'
#!/bin/sh
for line in $(seq 300); do echo "Unpacking part $line"; done
if [ -n "${FAILS:-}" ]; then echo "E: Unable to locate package $*" >&2; exit 100; fi
MANAGER
chmod +x "$folder/bin/"*
printf 'tide-one tide-two\n[extra]\ntide-three\n' >"$folder/packages.txt"

said=$(PATH="$folder/bin:$PATH" "$source/tools/install-packages" "$folder/packages.txt" 2>&1)
if [[ $said != "Installing tide-one tide-two through sudo" ]]; then
  echo "a successful installation said: $said" >&2
  exit 1
fi

if said=$(FAILS=1 PATH="$folder/bin:$PATH" "$source/tools/install-packages" "$folder/packages.txt" 2>&1); then
  echo "a failed installation succeeded" >&2
  exit 1
fi
for words in "Unpacking part 300" "E: Unable to locate package" "Could not install tide-one tide-two"; do
  if [[ $said != *"$words"* ]]; then
    echo "a failed installation did not say \"$words\": $said" >&2
    exit 1
  fi
done

# refused WHY VARIABLE=VALUE...: a user whom sudo does not serve is told why, by sudo or by the installer, which then
# names the packages and the command that root can run.
refused() {
  local why=$1
  shift
  if said=$(env "$@" "$source/tools/install-packages" "$folder/packages.txt" 2>&1); then
    echo "an installation without sudo succeeded" >&2
    exit 1
  fi
  if [[ $said != "Installing tide-one tide-two through sudo
$why
Only root can install them. As root, run:
    apt-get update && apt-get install --no-install-recommends tide-one tide-two" ]]; then
    echo "an installation without sudo said: $said" >&2
    exit 1
  fi
}
refused "Sorry, user tide may not run sudo on here." REFUSES=1 PATH="$folder/bin:$PATH"
mkdir "$folder/without-sudo"
cp "$folder/bin/dpkg-query" "$folder/bin/id" "$folder/bin/apt-get" "$folder/without-sudo/"
for tool in bash env mktemp cat rm; do ln -s "$(command -v "$tool")" "$folder/without-sudo/"; done
refused "This machine has no sudo." PATH="$folder/without-sudo"
