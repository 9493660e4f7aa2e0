#!/bin/sh
# Builds the Debian package in build-deb/ with Debian's hardening flags (the same as a Debian
# source build would take from dpkg-buildflags), then checks it with lintian, pedantic and
# informational tags included.
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads CXXFLAGS and LDFLAGS at the first configure; the preprocessor flags join CXXFLAGS.
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLET_TESTS=OFF "$@"
cmake --build build-deb
cd build-deb
cpack -G DEB
lintian --pedantic --info --display-experimental vexlet_*.deb || true
