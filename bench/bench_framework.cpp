// The tolerant readers against std::from_chars on typical table texts (cells split from joined
// rows: small integers, ids, negative numbers, decimals, a few with blanks).
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "framework/core/ExtendUtil.h"

namespace {

// Four benchmarks convert fixed lists of texts, two with ExtendUtil and two with std::from_chars,
// and each pair shares one list so that only the parser differs. The lists are function-local
// statics, built on the first call, which each benchmark makes before its timed loop.
const std::vector<std::string>& IntTexts() {
    static const std::vector<std::string> texts = {"0", "1", "12", "100", "17001", "-5", "2320001", "999", "42", "65535", "3", "-1"};
    return texts;
}

const std::vector<std::string>& FloatTexts() {
    static const std::vector<std::string> texts = {"0.5", "1", "1.25", "-3.75", "100", "0.05", "12.5", "2", "0.333", "-0.1", "1.5", "30"};
    return texts;
}

void BM_ToInt(benchmark::State& state) {
    const auto& texts = IntTexts();
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(Module::ExtendUtil::ToInt(t));
    // One iteration converts the whole list, so 12 texts count as 12 items and the rate is per
    // conversion.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_FromCharsInt(benchmark::State& state) {
    const auto& texts = IntTexts();
    for (auto _ : state)
        for (const auto& t : texts) {
            // Set anew for each text, because from_chars leaves the value untouched when it finds
            // no number.
            int32_t v = 0;
            // from_chars takes a pointer range and needs no terminating zero; it accepts neither
            // leading blanks nor a plus sign.
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_ToFloat(benchmark::State& state) {
    const auto& texts = FloatTexts();
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(Module::ExtendUtil::ToFloat(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_FromCharsFloat(benchmark::State& state) {
    const auto& texts = FloatTexts();
    for (auto _ : state)
        for (const auto& t : texts) {
            float v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            // Without this the compiler could drop a conversion whose result is never used.
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

}  // namespace

BENCHMARK(BM_ToInt);
BENCHMARK(BM_FromCharsInt);
BENCHMARK(BM_ToFloat);
BENCHMARK(BM_FromCharsFloat);
BENCHMARK_MAIN();
