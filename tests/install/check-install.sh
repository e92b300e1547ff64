#!/usr/bin/env bash
# Builds a separate project against an installed PelornLib with
# find_package(PelornLib CONFIG REQUIRED) (and its core program through pkg-config) and runs
# it and the installed pelornctl, all without LD_LIBRARY_PATH (installed programs find their
# libraries relative to themselves); the packages, which install under /usr without RUNPATH,
# are checked with lintian and their programs run with the unpacked library folder given.
# The project also compiles our headers beside X11's, before and after them; the installed
# headers are checked for names spelled like X11 macros and for test hooks
# (check-public-names.sh).
#   check-install.sh [BUILD_DIR]        install from BUILD_DIR (default: the tree `./run test`
#                                       built; otherwise a fresh `./run install`) into a
#                                       temporary prefix
#   check-install.sh --package [DIR]    unpack the .deb packages of DIR (default: the ones
#                                       `./run package` makes, made first when missing) into
#                                       a scratch root, and check that their dependencies
#                                       are met on this machine
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

if [[ "${1:-}" == --package ]]; then
  packages="${2:-build-package/packages}"
  if ! compgen -G "$packages/*.deb" >/dev/null; then
    [[ $# -ge 2 ]] && { echo "check-install: no .deb packages in $packages" >&2; exit 1; }
    ./run package >/dev/null
  fi
  # Every Depends outside the set names a package this machine has, in a version that
  # satisfies it; one inside the set names it in the set's exact version.
  declare -A ours=()
  for deb in "$packages"/*.deb; do
    ours[$(dpkg-deb -f "$deb" Package)]=$(dpkg-deb -f "$deb" Version)
  done
  outside=()
  for deb in "$packages"/*.deb; do
    IFS=',' read -ra depends <<<"$(dpkg-deb -f "$deb" Depends)"
    for dep in "${depends[@]}"; do
      dep="$(echo "$dep" | xargs)"
      name="${dep%% *}"
      if [[ -n "${ours[$name]:-}" ]]; then
        [[ "$dep" == "$name (= ${ours[$name]})" ]] ||
          { echo "check-install: $(basename "$deb") depends on \"$dep\"" >&2; exit 1; }
      else
        outside+=("$dep")
      fi
    done
  done
  mkdir -p "$scratch/control/debian"
  printf 'Source: check\n\nPackage: check\nArchitecture: any\n' >"$scratch/control/debian/control"
  (IFS=','; dpkg-checkbuilddeps -d "${outside[*]}" "$scratch/control/debian/control")
  for deb in "$packages"/*.deb; do
    dpkg-deb -x "$deb" "$scratch/root"
  done
  root="$scratch/root"
  usr="$root/usr"
  what="the unpacked .deb packages"
  # What a Debian maintainer would be told: lintian, pedantic; any error fails the check. The
  # warnings left are named in docs/architecture.md with their reasons.
  command -v lintian >/dev/null ||
    { echo "check-install: lintian is missing (./run check-install --package installs it)" >&2; exit 1; }
  lintian --pedantic --fail-on error "$packages"/*.deb >&2 ||
    { echo "check-install: lintian reports errors in the packages (above)" >&2; exit 1; }
  # Each package's changelog names the package's own version at its top.
  for deb in "$packages"/*.deb; do
    name="$(dpkg-deb -f "$deb" Package)"
    top="$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/doc/$name/changelog.Debian.gz" | gzip -dc | head -n 1)"
    [[ "$top" == *"($(dpkg-deb -f "$deb" Version))"* ]] ||
      { echo "check-install: $(basename "$deb"): its changelog begins \"$top\", not with its version" >&2; exit 1; }
  done
  # Installed-Size is what the package takes: at least its bytes in KiB, at most one KiB more
  # for every file, folder and link (rounding).
  for deb in "$packages"/*.deb; do
    tree="$scratch/size/$(basename "$deb")"
    mkdir -p "$tree"
    dpkg-deb -x "$deb" "$tree"
    bytes="$(find "$tree" -mindepth 1 -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')"
    entries="$(find "$tree" -mindepth 1 | wc -l)"
    size="$(dpkg-deb -f "$deb" Installed-Size)"
    if (( size * 1024 < bytes || size > (bytes + 1023) / 1024 + entries )); then
      echo "check-install: $(basename "$deb") says Installed-Size $size KiB for $bytes bytes in $entries entries" >&2
      exit 1
    fi
  done
  # Nothing installed under /usr carries a RUNPATH: the dynamic linker finds the libraries in
  # the system's library folder. Here they are unpacked elsewhere, so the programs below are
  # told where (only this check needs that).
  while IFS= read -r -d '' elf; do
    if readelf -d "$elf" 2>/dev/null | grep -qE '\((RUNPATH|RPATH)\)'; then
      echo "check-install: ${elf#"$root"} carries a RUNPATH" >&2; exit 1
    fi
  done < <(find "$usr/bin" "$usr/lib" -type f \( -perm -u+x -o -name '*.so*' \) -print0)
  LD_LIBRARY_PATH="$(dirname "$(find "$usr/lib" -name 'libpelorn.so.0' -print -quit)")"
  export LD_LIBRARY_PATH
  # The manual pages are there and render without a warning.
  for page in pelornctl pelorn-demo; do
    [[ -f "$usr/share/man/man1/$page.1.gz" ]] || { echo "check-install: no manual page $page(1)" >&2; exit 1; }
    warnings="$(MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
    [[ -z "$warnings" ]] || { echo "check-install: $page(1): $warnings" >&2; exit 1; }
  done
else
  build="${1:-build-test}"
  root=""
  usr="$scratch/usr"
  if [[ -f "$build/CMakeCache.txt" ]]; then
    cmake --install "$build" --prefix "$usr" >/dev/null
  else
    ./run install "$usr" >/dev/null
  fi
  what="the installed libraries"
fi

# The public headers hold no name spelled like an X11 macro and no test hook.
tests/install/check-public-names.sh "$usr/include"
# The sample content of pictures and tests (pelorn-samples) is not shipped: neither its
# header nor any of its symbols.
if [[ -n "$(find "$usr/include" -name 'DialogSample*')" ]]; then
  echo "check-install: a sample header is installed" >&2; exit 1
fi
for lib in "$usr"/lib*/libpelorn*.so.* "$usr"/lib/*/libpelorn*.so.*; do
  [[ -f "$lib" && ! -L "$lib" ]] || continue
  if nm -DC "$lib" | grep -q 'DialogSample'; then
    echo "check-install: $(basename "$lib") exports sample content" >&2; exit 1
  fi
done

# The programs run in a home of their own; an install finds its libraries without help.
if [[ -z "$root" ]]; then unset LD_LIBRARY_PATH; fi
unset XDG_CONFIG_HOME XDG_STATE_HOME XDG_DATA_HOME XDG_CACHE_HOME
export HOME="$scratch/home"
mkdir -p "$HOME"
"$usr/bin/pelornctl" paths >/dev/null
# The font list needs the fontconfig service module: it is found beside the installed library.
if ! out="$("$usr/bin/pelornctl" fonts 2>&1 >/dev/null)"; then
  echo "check-install: pelornctl fonts failed against $what: $out" >&2; exit 1
fi
ran="pelornctl"
# The demo (where the widgets are built) draws its window offscreen.
if [[ -x "$usr/bin/pelorn-demo" ]]; then
  QT_QPA_PLATFORM=offscreen "$usr/bin/pelorn-demo" --picture "$scratch/demo.png" 2>/dev/null
  [[ -s "$scratch/demo.png" ]] || { echo "check-install: pelorn-demo drew no picture" >&2; exit 1; }
  [[ -f "$usr/share/applications/pelorn-demo.desktop" && -f "$usr/share/icons/hicolor/scalable/apps/pelorn-demo.svg" ]] ||
    { echo "check-install: the demo's desktop entry or icon is missing" >&2; exit 1; }
  # The help pages the dialogs open, every page the index names.
  help="$usr/share/doc/pelorn/help"
  [[ -f "$help/index.html" ]] || { echo "check-install: no help pages in $help" >&2; exit 1; }
  while read -r page; do
    [[ -f "$help/$page" ]] || { echo "check-install: the help index names $page, which is missing" >&2; exit 1; }
  done < <(grep -o 'href="[^"]*\.html"' "$help/index.html" | sed 's/^href="//; s/"$//')
  # The catalogues of the languages besides English, with the widgets library.
  [[ -f "$usr/share/pelorn/translations/pelorn_de.qm" ]] ||
    { echo "check-install: the German catalogue is missing" >&2; exit 1; }
  ran="pelornctl, pelorn-demo"
fi

cmake -S tests/install/consumer -B "$scratch/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$usr" >/dev/null
cmake --build "$scratch/consumer" >/dev/null
"$scratch/consumer/consumer"
if [[ -x "$scratch/consumer/consumer-ui" ]]; then
  QT_QPA_PLATFORM=offscreen "$scratch/consumer/consumer-ui"
fi
if [[ -x "$scratch/consumer/consumer-ui-testing" ]]; then
  QT_QPA_PLATFORM=offscreen "$scratch/consumer/consumer-ui-testing" >/dev/null
fi
# The same core consumer through pkg-config. The .pc files name the install's prefix in full,
# with canonical paths (no ".."), and force no language standard (a host chooses C++20 or
# later); those of the unpacked packages name /usr, found here below PKG_CONFIG_SYSROOT_DIR.
pc_dir="$(dirname "$(find "$usr" -name pelorn.pc -print -quit)")"
for pc in "$pc_dir"/pelorn*.pc; do
  if grep -nE -- '-std=|(^|[/=])\.\.(/|$)|pcfiledir' "$pc" >&2; then
    echo "check-install: $(basename "$pc") forces a language standard or names a path through \"..\" (above)" >&2
    exit 1
  fi
done
pc_env=(PKG_CONFIG_PATH="$pc_dir")
[[ -n "$root" ]] && pc_env+=(PKG_CONFIG_SYSROOT_DIR="$root")
libdir="$(PKG_CONFIG_PATH="$pc_dir" pkg-config --variable=libdir pelorn)"  # as written
[[ "$libdir" == /* && "$libdir/" != *"/../"* && "$libdir/" != *"/./"* && "$libdir" != *//* && "$libdir" != */ ]] ||
  { echo "check-install: pelorn.pc names the libraries as $libdir, not as a canonical path" >&2; exit 1; }
[[ "$root$libdir" -ef "$pc_dir/.." ]] ||
  { echo "check-install: pelorn.pc names $libdir, not the libraries beside it" >&2; exit 1; }
pc_flags="$(env "${pc_env[@]}" pkg-config --cflags --libs pelorn)"
# shellcheck disable=SC2086
c++ -std=c++20 tests/install/consumer/main.cpp -o "$scratch/consumer-pc" -Wl,-rpath,"$root$libdir" $pc_flags
# A host of a later standard keeps it.
# shellcheck disable=SC2086
printf '#include <pelorn/PelornLib.h>\nstatic_assert(__cplusplus > 202002L);\n' |
  c++ -std=c++23 -fsyntax-only -x c++ - $pc_flags
"$scratch/consumer-pc" >/dev/null
echo "install check: $ran and the consumer projects ran against $what"
