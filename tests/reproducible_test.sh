#!/usr/bin/env bash
# SPDX-License-Identifier: MIT

# Builds every released artefact twice, as two people would: from two
# copies of the sources in folders of different names and depths, the
# second some seconds after the first, under another umask, time zone and
# locale; and requires the same bytes. On a difference it prints
# diffoscope's report of what differs.
#
# The copies hold the sources' checkout (the commit and whatever is changed
# or added and not ignored); without git, the sources' folder without build/.
#
# Usage: reproducible_test.sh SOURCE_TREE
set -uo pipefail
source "$(dirname "$0")/checks.sh"

source_tree=$(realpath "$1")
# The times under test are those the sources give, not one set from outside.
unset SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What each edition's build leaves, as patterns relative to the copy.
artefacts=(
  'build/program/ui/Nextyear'
  'build/package/nextyear_*.deb'
  'build/windows/dist/*'
  'build/web/dist/*'
)

# build_artefacts COPY: builds, in COPY, the targets that make the artefacts,
# with the presets' own configurations.
build_artefacts() {
  cd "$1" || return 1
  # The program and its package as the README's installation builds them.
  env -u CMAKE_GENERATOR cmake --preset program &&
    cmake --build --preset program &&
    cpack --config build/program/CPackConfig.cmake -B build/package &&
    cmake --preset windows &&
    cmake --build --preset windows --target windows_artefacts &&
    cmake --preset web &&
    cmake --build --preset web --target web_page
}

# copy_sources DESTINATION
copy_sources() {
  mkdir -p "$1"
  if [[ $(git -C "$source_tree" rev-parse --show-toplevel 2>/dev/null) == "$source_tree" ]]; then
    # The commit checked out, by its hash: it may be on no branch.
    git clone --quiet --no-checkout "$source_tree" "$1" &&
      git -C "$1" fetch --quiet "$source_tree" HEAD &&
      git -C "$1" checkout --quiet --detach FETCH_HEAD &&
      git -C "$source_tree" diff --binary HEAD | git -C "$1" apply --allow-empty &&
      git -C "$source_tree" ls-files -z --others --exclude-standard |
      tar -C "$source_tree" --null --files-from=- -cf - | tar -C "$1" -xf -
  else
    tar -C "$source_tree" --exclude=./build -cf - . | tar -C "$1" -xf -
  fi
}

# build_copy COPY UMASK TZ LOCALE: copies the sources to COPY and builds
# them there as a person with that umask, time zone and locale would;
# shows the end of the build's output when it fails.
build_copy() {
  local log
  log=$work/$(basename "$1").log
  if ! (umask "$2" && export TZ=$3 LC_ALL=$4 &&
    copy_sources "$1" && build_artefacts "$1") >"$log" 2>&1; then
    tail -n 40 "$log"
    return 1
  fi
}

# list_artefacts COPY: the artefacts' paths in COPY, relative to it, sorted.
list_artefacts() (
  cd "$1" || exit 1
  for pattern in "${artefacts[@]}"; do
    compgen -G "$pattern"
  done | while read -r path; do
    [[ -f $path ]] && echo "$path"
  done | sort
)

first=$work/a
second=$work/second-person/nextyear-sources
started=$SECONDS
check "the first copy builds" build_copy "$first" 022 UTC C.UTF-8
# Some seconds between the builds, however fast the first one was.
sleep 3
check "the second copy builds" build_copy "$second" 077 JST-9 ja_JP.UTF-8
echo "built twice in $((SECONDS - started)) s"

# same_bytes ARTEFACT: prints its sums in both builds; on a difference,
# diffoscope's report of it.
same_bytes() {
  (cd "$first" && sha256sum "$1") && (cd "$second" && sha256sum "$1") || return 1
  cmp -s "$first/$1" "$second/$1" && return 0
  # The start of the report names what differs, a short excerpt of each.
  diffoscope --text - --max-diff-block-lines 10 --max-page-diff-block-lines 10 \
    --timeout 60 "$first/$1" "$second/$1" 2>&1 | head -n 300
  return 1
}

# The times inside are the sources' own, whoever builds them and whenever.
package_times() {
  dpkg-deb -x "$first"/build/package/nextyear_*.deb "$work/package" &&
    find "$work/package" -mindepth 1 -printf '%Ts\n' | sort -u
}
changelog_time=$(date --utc +%s \
  --date="$(dpkg-parsechangelog -l "$first/desktop/changelog" -S Date)")
if [[ -d $first/.git ]]; then
  sources_time=$(git -C "$first" log -1 --format=%ct)
else
  sources_time=$changelog_time
fi
check "the package's files carry the sources' time" \
  equals "$(package_times)" "$sources_time"

# Sources without git, as from an archive, take the time of the latest
# entry in the change log.
configured_time() {
  mkdir "$work/no-git" &&
    tar -C "$first" --exclude=./.git --exclude=./build -cf - . | tar -C "$work/no-git" -xf - &&
    cmake -S "$work/no-git" -B "$work/no-git/build" -DBUILD_TESTING=OFF |
    sed -n 's/.*(SOURCE_DATE_EPOCH): //p'
}
check "sources without git take the change log's latest time" \
  equals "$(configured_time)" "$changelog_time"

check "both builds leave the same artefacts" \
  equals "$(list_artefacts "$second")" "$(list_artefacts "$first")"
for artefact in $(list_artefacts "$first"); do
  check "$artefact is the same in both builds" same_bytes "$artefact"
done

finish_checks
