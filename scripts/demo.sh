#!/usr/bin/env bash
# Sets up a fresh machine, builds and starts the program. Without a display the program says
# so and writes a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target datedemo
exec build/bin/datedemo "$@"
