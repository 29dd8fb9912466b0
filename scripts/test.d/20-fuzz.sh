#!/usr/bin/env bash
# Fuzzing stage: builds the fuzz tree (build/fuzz), checks the colours-to-value
# properties over every combination of picks, replays every committed input
# (fuzz/corpus/TARGET) and runs each fuzzer for a fixed number of executions from a
# fixed seed, starting from those inputs, with address space randomisation off: the
# stage does the same work on every run. Any crash, sanitizer report, broken property
# or hang fails the stage; the input is saved under build/fuzz/stage/artifacts and
# build/fuzz/TARGET_fuzz FILE replays it. Exploration for a given time is scripts/fuzz.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/testing/tools.sh"
out=$top/build/fuzz
stage=$out/stage
seed=1
runs=300000
targets=(leading_number general_text pattern_text value_to_colours colours_to_value smd_marking
    standard_values code_reading command_line photo combinations search_query)
# A photo takes milliseconds to read where a text takes microseconds, and a search of
# combinations a few milliseconds under the sanitizers: fewer runs; the combinations on
# inputs of at most 4 KB (the committed 10,000-line lists are replayed whole).
declare -A runs_of=([photo]=20000 [combinations]=20000)
declare -A max_len_of=([combinations]=4096)
declare -A dictionary=([leading_number]=number.dict [value_to_colours]=entry.dict
    [smd_marking]=marking.dict [standard_values]=entry.dict [command_line]=command_line.dict
    [search_query]=search_query.dict)

require_tool clang++ clang '^(Debian )?clang version' --version
runtime_dir=$(clang++ --print-runtime-dir)
[[ -f $runtime_dir/libclang_rt.fuzzer-x86_64.a ]] ||
    missing_tool "libFuzzer is not installed (Debian package libclang-rt-14-dev)"

cmake -S "$top/fuzz" -B "$out" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" --parallel "$(nproc)"
status=0
ctest --test-dir "$out" --output-on-failure || status=1

# Values the fuzzed code compares (libFuzzer mutates towards them) include addresses. So
# that they are the same on every run, in every clone, the fuzzers run with address
# space randomisation off, from the build tree, with paths relative to it and a fixed
# environment.
fixed=(env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 setarch -R)
if ! "${fixed[@]}" true 2>/dev/null; then
    echo "note: address space randomisation cannot be turned off here; runs may differ"
    fixed=(env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8)
fi

rm -rf "$stage"
mkdir -p "$stage/artifacts"
fuzz() { # TARGET: replays the committed inputs one by one, then the seeded run
    local target=$1 seeds=../../fuzz/corpus/$1
    local common=(-timeout=10 -artifact_prefix="stage/artifacts/$target-")
    [[ -n ${dictionary[$target]:-} ]] &&
        common+=(-dict="../../fuzz/dictionaries/${dictionary[$target]}")
    cd "$out"
    "${fixed[@]}" "./${target}_fuzz" "${common[@]}" "$seeds"/* \
        >"stage/$target.replay.log" 2>&1 || return 1
    mkdir -p "stage/corpus/$target"
    local seeded=(-seed="$seed" -runs="${runs_of[$target]:-$runs}")
    [[ -n ${max_len_of[$target]:-} ]] && seeded+=(-max_len="${max_len_of[$target]}")
    "${fixed[@]}" "./${target}_fuzz" "${common[@]}" "${seeded[@]}" -reload=0 \
        -print_final_stats=1 "stage/corpus/$target" "$seeds" >"stage/$target.log" 2>&1
}
declare -A pids=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    pids[$target]=$!
done

printf '%-18s %8s %10s %6s %6s %6s  %s\n' target replayed executions cov ft new result
for target in "${targets[@]}"; do
    result=ok
    wait "${pids[$target]}" || result=FAILED
    replayed=$(grep -c '^Executed ' "$stage/$target.replay.log" || true)
    log=$stage/$target.log
    execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" 2>/dev/null || true)
    cov='' ft=''
    read -r cov ft < <(grep -E '^#[0-9]+.*cov: [0-9]+ ft: [0-9]+' "$log" 2>/dev/null | tail -1 |
        sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/\1 \2/') || true
    printf '%-18s %8s %10s %6s %6s %6s  %s\n' "$target" "$replayed" "${execs:-?}" "${cov:-?}" \
        "${ft:-?}" "$(find "$stage/corpus/$target" -type f 2>/dev/null | wc -l)" "$result"
    if [[ $result != ok ]]; then
        status=1
        grep -h -E -A12 'property failed|ERROR:|runtime error|Test unit written|timeout' \
            "$stage/$target.replay.log" "$log" 2>/dev/null | head -40 >&2 || true
    fi
done
echo "seed $seed, $runs executions per fuzzer (photo and combinations ${runs_of[photo]}); logs in $stage"
exit $status
