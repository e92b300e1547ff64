#!/usr/bin/env bash
# Installs the libraries into a temporary prefix and builds a separate project against them
# with find_package(PelornLib CONFIG REQUIRED). Installs from BUILD_DIR (default: the tree
# `./run test` built; otherwise a fresh `./run install`).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${1:-build-test}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
if [[ -f "$build/CMakeCache.txt" ]]; then
  cmake --install "$build" --prefix "$prefix/usr" >/dev/null
else
  ./run install "$prefix/usr" >/dev/null
fi
cmake -S tests/install/consumer -B "$prefix/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix/usr" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
libdir="$(find "$prefix/usr" -name 'libpelorn.so.0' -printf '%h' -quit)"
LD_LIBRARY_PATH="$libdir" "$prefix/consumer/consumer"
if [[ -x "$prefix/consumer/consumer-ui" ]]; then
  QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$libdir" "$prefix/consumer/consumer-ui"
fi
if [[ -x "$prefix/consumer/consumer-ui-testing" ]]; then
  QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$libdir" "$prefix/consumer/consumer-ui-testing" >/dev/null
fi
echo "install check: the consumer projects built and ran against the installed libraries"
