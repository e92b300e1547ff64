#!/usr/bin/env bash
# Installs the libraries into a temporary prefix and builds a separate project against them
# with find_package(PelornLib CONFIG REQUIRED).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
./run install "$prefix/usr" >/dev/null
cmake -S tests/install/consumer -B "$prefix/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix/usr" >/dev/null
cmake --build "$prefix/consumer" >/dev/null
LD_LIBRARY_PATH="$prefix/usr/lib:$prefix/usr/lib/$(gcc -print-multiarch 2>/dev/null || true)" \
  "$prefix/consumer/consumer"
echo "install check: the consumer project built and ran against the installed libraries"
