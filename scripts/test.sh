#!/bin/sh
# Installs what is missing, builds and runs every test.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  everything built with ASan and UBSan in build-sanitize/
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
if [ "$1" = "--sanitize" ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXLET_SANITIZE=ON
    cmake --build build-sanitize
    cd build-sanitize
    # Leaks are checked too; what Qt's plugins and the system libraries keep until the end of
    # the process is listed in the suppressions. Full unwinding lets those match through Qt,
    # which is built without frame pointers.
    export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:abort_on_error=0:detect_stack_use_after_return=1"
    export LSAN_OPTIONS="suppressions=$(pwd)/../scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The spoken round keeps pace with a real screen reader and the clock's one-minute warning;
    # the sanitizers slow the game several times over, so it runs in the normal build only.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E '^ScreenReaderTest$'
    exit
fi
scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
