#!/bin/sh
# Builds the libFuzzer harnesses with clang and runs each one for a while on its seeds.
#   scripts/fuzz.sh [SECONDS] [FUZZER...]   (default: 600 seconds, every fuzzer)
# The corpus grows under build-fuzz/corpus/<name>; findings land in build-fuzz/findings/<name>.
set -e
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-600}
[ $# -gt 0 ] && shift
FUZZERS=${*:-"phrasefile settingsfile registry catalogue rv8_library"}
BUILD=${VEXLET_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVEXLET_FUZZ=ON >/dev/null
TARGETS=""
for f in $FUZZERS; do TARGETS="$TARGETS ${f}_fuzzer"; done
cmake --build "$BUILD" --target $TARGETS rv8_fuzz_corpus
STATUS=0
for f in $FUZZERS; do
    corpus="$BUILD/corpus/$f"
    findings="$BUILD/findings/$f"
    mkdir -p "$corpus" "$findings"
    seeds="fuzz/seeds/$f"
    [ "$f" = rv8_library ] && seeds="$BUILD/fuzz-corpus/seeds"
    echo "== $f: $SECONDS_EACH s"
    "$BUILD/bin/${f}_fuzzer" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds" \
        2>"$BUILD/$f.log" || STATUS=1
    grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec)" "$BUILD/$f.log" || true
    grep -E "ERROR|SUMMARY" "$BUILD/$f.log" || true
done
exit $STATUS
