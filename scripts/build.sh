#!/bin/sh
# Configures and builds Vexlet into build/ (the program folder is build/bin).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build
