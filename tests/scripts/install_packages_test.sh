#!/usr/bin/env bash
# install_packages_test.sh SOURCE: the installer names what it installs in one line, and shows the package manager's
# words only when it fails. A package manager of its own stands in for the machine's.
set -euo pipefail
source=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
printf '#!/bin/sh\nexit 1\n' >"$folder/bin/dpkg-query"
printf '#!/bin/sh\n[ "$1" = -v ] || exec "$@"\n' >"$folder/bin/sudo"
cat >"$folder/bin/apt-get" <<'MANAGER'
#!/bin/sh
for line in $(seq 300); do echo "Unpacking part $line"; done
if [ -n "${FAILS:-}" ]; then echo "E: Unable to locate package $*" >&2; exit 100; fi
MANAGER
chmod +x "$folder/bin/"*
printf 'tide-one tide-two\n[extra]\ntide-three\n' >"$folder/packages.txt"

said=$(PATH="$folder/bin:$PATH" "$source/tools/install-packages" "$folder/packages.txt" 2>&1)
if [[ $said != "Installing tide-one tide-two" ]]; then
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
