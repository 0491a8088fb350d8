// Random level generator benchmark. For every size the game makes, with fixed
// seeds: Google Benchmark timings of single attempts (counting column step
// and the literal in-memory enumeration), then a report of levels per second,
// attempts per level, time to a level, candidate counts, memory, and the
// verdict of an independent SAT check on a sample, and the column step's
// memory as the allocator sees it.
//
//   generator_bench [benchmark flags]   timings and the report
//   generator_bench --dump              every level of the report run, one per line:
//                                       "rows columns string code" (code "-" when none)
//   generator_bench --report-only       the report without the timings
//   generator_bench --turns-only        the turn sizes through the run controller alone
//   generator_bench --anchor-only       the comparison with the black-and-white anchor alone
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "SatChecker.h"
#include "board/ListExtension.h"
#include "madness/NonogramSolver.h"
#include "data/DataContext.h"
#include "madness/RandomManager.h"
#include "madness/RandomManagerGeneration.h"
#include "platform/core/Scene.h"
#include "madness/SeedBuilder.h"

// ---- heap accounting: every allocation of this process goes through here,
// so the memory of a call is read from the allocator, not from the call.
namespace heap {
// Both counters hold the usable size of the blocks as malloc reports it, which can be larger than
// the size asked for.
std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

void* take(void* p) {
    if (!p) throw std::bad_alloc();
    // fetch_add returns the total before the addition, so the block is added once more to get the
    // new total. With 1000 bytes held and a block of 64, now is 1064.
    const std::size_t now = current.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // Raises the peak without ever lowering it. When another thread changes it first,
    // compare_exchange_weak reloads seen, and the loop ends as soon as the stored peak is at least
    // now. Relaxed order is enough, as the counters guard no other data.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {}
    return p;
}
void give(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the block is freed. It is the same measure take() added, so a
    // block that comes and goes leaves the total unchanged.
    current.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}
void* aligned(std::size_t n, std::align_val_t a) {
    const std::size_t alignment = static_cast<std::size_t>(a);
    // The size is rounded up to a multiple of the alignment for aligned_alloc. For 100 bytes at an
    // alignment of 64, (100 + 63) / 64 is 2, so 128 bytes are asked for.
    return take(std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment));
}

// The most heap held above the level at construction, while the object lives.
class Watch {
public:
    // Resets the shared peak to the present level, so only one Watch can be in use at a time: a
    // second one would wipe out what the first has seen. Allocations by other threads count too.
    Watch() : base_(current.load()) { peak.store(base_); }
    // The peak starts at base_ and take() only raises it, so this unsigned subtraction does not
    // wrap while this is the only Watch.
    std::size_t peakAbove() const { return peak.load() - base_; }

private:
    std::size_t base_;
};
}  // namespace heap

// A request for 0 bytes becomes 1, since malloc(0) may return null and take() would treat that as
// running out of memory. Every form of new here goes through take() and every form of delete
// through give(); a form left out would put the totals out of balance.
void* operator new(std::size_t n) { return heap::take(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n) { return heap::take(std::malloc(n ? n : 1)); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    void* p = std::malloc(n ? n : 1);
    // Null is tested before take(), which throws on it. An exception leaving this noexcept
    // function would end the process.
    return p ? heap::take(p) : nullptr;
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) { return heap::aligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return heap::aligned(n, a); }
void operator delete(void* p) noexcept { heap::give(p); }
void operator delete[](void* p) noexcept { heap::give(p); }
void operator delete(void* p, std::size_t) noexcept { heap::give(p); }
void operator delete[](void* p, std::size_t) noexcept { heap::give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { heap::give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { heap::give(p); }
// Blocks from aligned_alloc are released with free like the others, so the aligned forms need
// nothing of their own. The sized forms ignore the size they are given, because give() reads it
// from the block.
void operator delete(void* p, std::align_val_t) noexcept { heap::give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { heap::give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { heap::give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { heap::give(p); }

namespace {

using RM = RandomManager;

struct Size {
    const char* name;
    int rows, columns;
    int levels;           // levels made for the report
    int literalAttempts;  // attempts run both ways for the comparison
    int satSample;        // levels checked by the SAT solver
};

const Size SIZES[] = {
    {"5x5", 5, 5, 1000, 200, 40},          {"10x10", 10, 10, 1000, 100, 40},
    {"10 rows x 5", 10, 5, 500, 100, 40},  {"5 rows x 10", 5, 10, 500, 100, 40},
    {"15 rows x 10", 15, 10, 100, 20, 25}, {"15x15", 15, 15, 100, 20, 25},
};
// The benchmark registration below lists the indices 0 to 5 by hand, so a size added to the table
// has to be added there too.
constexpr int SIZE_COUNT = sizeof(SIZES) / sizeof(SIZES[0]);
// The literal enumeration gives up past this many candidates of one column,
// which keeps its memory near a few hundred megabytes.
constexpr std::uint64_t LITERAL_CAP = 1'000'000;

struct Attempt {
    RM::GeneratedLevel level;
    RM::GenerationStats stats;
    double seconds = 0;
};

// Attempt number n of a size always draws from the same seeds.
Attempt attempt(int sizeIndex, std::uint32_t n, RM::ColumnStepKind kind) {
    const Size& size = SIZES[sizeIndex];
    // For size index 0 the attempts start at 1000003 and go up by 7, and for index 1 they start at
    // 2000006. The arithmetic is unsigned, so a large result wraps in a defined way.
    // measureColumnSteps repeats this formula and has to change along with it.
    const std::uint32_t seed = 1'000'003u * static_cast<std::uint32_t>(sizeIndex + 1) + 7u * n;
    // The clues, the column order and the turn draw from three separate streams, so a change in
    // how many numbers one of them uses leaves the other two as they were.
    engine::SeededRandom clues(seed), order(seed ^ 0x9E3779B9u), turn(seed * 2654435761u);
    Attempt a;
    RM::GenerationOptions options;
    options.columnStep = kind;
    options.literalCandidateCap = kind == RM::ColumnStepKind::Literal ? LITERAL_CAP : 0;
    // The generation writes its figures straight into the result being built. The pointer is used
    // only during the call below, so returning the attempt afterwards does no harm.
    options.stats = &a.stats;
    // The clock starts after the generators and options are set up, so only the generation itself
    // is timed.
    const auto start = std::chrono::steady_clock::now();
    a.level = RM::generateMadnesslevelString(size.rows, size.columns, clues, order, turn, engine::CancellationToken{},
                                             options);
    a.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return a;
}

void BM_Attempt(benchmark::State& state) {
    // The first argument is an index into SIZES, the second picks the column step: 0 for counting,
    // 1 for literal. Attempts are numbered from 0 in both cases, so the two kinds work through the
    // same sequence of seeds.
    const int sizeIndex = static_cast<int>(state.range(0));
    const auto kind = state.range(1) ? RM::ColumnStepKind::Literal : RM::ColumnStepKind::Lowest;
    std::uint32_t n = 0;
    double levels = 0, cut = 0;
    std::uint64_t largest = 0;
    for (auto _ : state) {
        const Attempt a = attempt(sizeIndex, n++, kind);
        levels += a.level.succeeded() ? 1 : 0;
        cut += a.stats.literalCutShort ? 1 : 0;
        largest = std::max(largest, a.stats.largestCandidateCount);
    }
    // kIsRate makes the library divide the number of levels by the elapsed time. Failed attempts
    // add time but no level, so they lower the rate.
    state.counters["levels/s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
    state.counters["attempts/level"] = levels > 0 ? static_cast<double>(n) / levels : 0;
    state.counters["max candidates"] = static_cast<double>(largest);
    if (kind == RM::ColumnStepKind::Literal) state.counters["cut short"] = cut / n;
    state.SetLabel(std::string(SIZES[sizeIndex].name) + (state.range(1) ? " literal" : " counting"));
}
// Six sizes by two kinds give 12 benchmarks, each run for at least half a second.
BENCHMARK(BM_Attempt)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// Takes the nearest rank, without interpolation: with 100 values and q = 0.5 the rank is 50, so
// the value at index 49 of the sorted list is returned. q = 1 gives the largest value and an empty
// list gives 0. The list is passed by value, so sorting leaves the caller's order alone.
double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes. It is the high-water mark of the whole process and
    // never falls, so it includes whatever ran before the call.
    return usage.ru_maxrss;
}

// The column steps of attempt n run one by one as the generation runs them,
// each watched by the allocator: the most heap one step held above its
// caller, and the figure the step reported about itself.
struct ColumnStepMemory {
    std::size_t measured = 0;
    std::size_t reported = 0;
};

ColumnStepMemory measureColumnSteps(int sizeIndex, std::uint32_t n, RM::ColumnStepKind kind) {
    const Size& size = SIZES[sizeIndex];
    // The same seeds as in attempt(), so these are the column steps of the attempt with that
    // number. The stream for the turn is not needed here.
    const std::uint32_t seed = 1'000'003u * static_cast<std::uint32_t>(sizeIndex + 1) + 7u * n;
    engine::SeededRandom clues(seed), orderSource(seed ^ 0x9E3779B9u);
    RM::GenerationStats stats;
    RM::GenerationOptions options;
    options.columnStep = kind;
    options.literalCandidateCap = kind == RM::ColumnStepKind::Literal ? LITERAL_CAP : 0;
    options.stats = &stats;
    RM::Generation g(size.rows, size.columns, engine::CancellationToken{}, options);
    // The clues have to be drawn before possibilities can be eliminated from them, and the fixed
    // cells are counted after that. The column steps below start from this state.
    g.drawRowClues(clues);
    g.EliminitateTabPossibilitiesFromLineNumbers();
    g.countFixedCells();
    std::vector<int> order(static_cast<std::size_t>(size.columns));
    for (int c = 0; c < size.columns; ++c) order[static_cast<std::size_t>(c)] = c;
    ListExtension::Shuffle(order, orderSource);

    ColumnStepMemory memory;
    std::vector<RM::SlotPossibilities> column(static_cast<std::size_t>(size.rows));
    while (!order.empty()) {
        // Columns are taken from the back of the shuffled order, and each is removed only after it
        // has been settled, so order.size() is 1 while the last column is handled.
        const int c = order.back();
        for (int r = 0; r < size.rows; ++r) column[static_cast<std::size_t>(r)] = g.slot(r, c);
        std::optional<std::vector<RM::SlotPossibilities>> chosen;
        {
            // The watch starts after the column has been copied, so that copy is not charged to
            // the step. The result is charged, because chosen is filled while the watch is alive.
            const heap::Watch watch;
            chosen = kind == RM::ColumnStepKind::Literal
                         ? RM::getSinglePossibilitiesLiteral(column, engine::CancellationToken{}, LITERAL_CAP, &stats)
                         : RM::getSinglePossibilities(column, engine::CancellationToken{}, &stats);
            memory.measured = std::max(memory.measured, watch.peakAbove());
        }
        // An empty result means the attempt has failed at this column. The steps measured so far,
        // including this one, still count.
        if (!chosen) break;
        g.settleColumn(c, *chosen, order.size() == 1);
        order.pop_back();
    }
    // The same stats object went to each step, so this is the largest figure any of them reported,
    // to set against the largest one measured.
    memory.reported = stats.largestWorkingBytes;
    return memory;
}

bool playable(const std::string& level, const Size& size) {
    // A level passes when it has one character per cell, uses only '0' to '3' and contains at
    // least two different ones. A 5 x 5 level of 25 times '2' has the right length but fails the
    // last test.
    if (level.size() != static_cast<std::size_t>(size.rows * size.columns)) return false;
    std::set<char> used(level.begin(), level.end());
    for (char ch : used)
        if (ch < '0' || ch > '3') return false;
    return used.size() >= 2;
}

struct SizeReport {
    // One entry per level, holding the time of the successful attempt together with the failed
    // ones before it.
    std::vector<double> timeToLevel;
    std::vector<RM::GeneratedLevel> levels;
    long attempts = 0;
    double seconds = 0;
    std::uint64_t largestCandidates = 0;
    std::size_t peakBytes = 0;
};

SizeReport makeLevels(int sizeIndex, bool dump) {
    const Size& size = SIZES[sizeIndex];
    SizeReport report;
    // The attempt number runs on from one level to the next, so no seed is used twice within a
    // size and each run gives the same levels in the same order.
    std::uint32_t n = 0;
    while (static_cast<int>(report.levels.size()) < size.levels) {
        double elapsed = 0;
        // Ends only on success. If two attempts fail and the third succeeds, each taking 2 ms, the
        // level gets one entry of 6 ms and the attempt count rises by 3.
        while (true) {
            const Attempt a = attempt(sizeIndex, n++, RM::ColumnStepKind::Lowest);
            ++report.attempts;
            elapsed += a.seconds;
            report.largestCandidates = std::max(report.largestCandidates, a.stats.largestCandidateCount);
            report.peakBytes = std::max(report.peakBytes, a.stats.largestWorkingBytes);
            if (a.level.succeeded()) {
                report.levels.push_back(a.level);
                if (dump)
                    std::printf("%d %d %s %s\n", size.rows, size.columns, a.level.levelString.c_str(),
                                a.level.levelCode.empty() ? "-" : a.level.levelCode.c_str());
                break;
            }
        }
        report.timeToLevel.push_back(elapsed);
        report.seconds += elapsed;
    }
    return report;
}

void printReport() {
    const SatChecker sat;
    std::printf("\nGenerator report (fixed seeds, one core)\n");
    if (sat.available()) std::printf("independent check: SAT encoding solved by %s\n", sat.solverName().c_str());
    else std::printf("independent check: no SAT solver found (install cadical or minisat)\n");

    for (int i = 0; i < SIZE_COUNT; ++i) {
        const Size& size = SIZES[i];
        const SizeReport r = makeLevels(i, false);
        int valid = 0, unique = 0;
        for (const auto& level : r.levels) {
            valid += playable(level.levelString, size) ? 1 : 0;
            unique += NonogramSolver::countLevelSolutions(level.levelString, size.columns, 4) == 1 ? 1 : 0;
        }
        const double count = static_cast<double>(r.levels.size());
        // The rate uses the summed time of the attempts alone, so the checks on the levels just
        // above do not slow it down.
        std::printf("\n%s: %d levels in %.2f s: %.1f levels/s, %.2f attempts/level\n", size.name, size.levels, r.seconds,
                    count / r.seconds, static_cast<double>(r.attempts) / count);
        std::printf("  time to a level: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                    1e3 * percentile(r.timeToLevel, 0.50), 1e3 * percentile(r.timeToLevel, 0.95),
                    1e3 * percentile(r.timeToLevel, 0.99), 1e3 * percentile(r.timeToLevel, 1.0));
        std::printf("  largest candidate count of one column: %llu; peak column-step memory: %.1f KiB\n",
                    static_cast<unsigned long long>(r.largestCandidates), static_cast<double>(r.peakBytes) / 1024.0);
        std::printf("  playable by the board: %d/%d; unique by the exact solver: %d/%d\n", valid, size.levels, unique,
                    size.levels);

        if (sat.available()) {
            std::map<SatChecker::Verdict, int> verdicts;
            const int sample = std::min(size.satSample, static_cast<int>(r.levels.size()));
            // With 1000 levels and a sample of 40, the index k * 1000 / 40 picks levels 0, 25, 50
            // and so on up to 975. Multiplying before dividing keeps the steps even when the
            // sample does not divide the number of levels.
            for (int k = 0; k < sample; ++k) {
                // Spread the sample over the whole run.
                const auto& level = r.levels[static_cast<std::size_t>(k) * r.levels.size() / sample];
                ++verdicts[sat.check(level.levelString, size.columns, 4)];
            }
            std::printf("  SAT check of %d levels:", sample);
            for (const auto& [verdict, n] : verdicts) std::printf(" %s %d", SatChecker::name(verdict), n);
            // Looking up a verdict that never came up adds it to the map with a count of 0, so the
            // fraction is 0 when no level was found unique.
            std::printf(" (unique fraction %.3f)\n",
                        sample > 0 ? static_cast<double>(verdicts[SatChecker::Verdict::Unique]) / sample : 0.0);
        }

        // The same attempts with the literal enumeration.
        double oursSeconds = 0, literalSeconds = 0;
        std::size_t oursBytes = 0, literalBytes = 0;
        std::uint64_t literalCandidates = 0;
        int identical = 0, cut = 0;
        for (int n = 0; n < size.literalAttempts; ++n) {
            // Both kinds get the same attempt number and so the same seeds, which makes the times
            // and the resulting strings comparable pair by pair.
            const Attempt ours = attempt(i, static_cast<std::uint32_t>(n), RM::ColumnStepKind::Lowest);
            const Attempt literal = attempt(i, static_cast<std::uint32_t>(n), RM::ColumnStepKind::Literal);
            oursSeconds += ours.seconds;
            literalSeconds += literal.seconds;
            // The memory figures are the largest over all attempts, each kind for itself, so the
            // printed ratio may compare two different attempts. The time ratio compares sums.
            oursBytes = std::max(oursBytes, ours.stats.largestWorkingBytes);
            literalBytes = std::max(literalBytes, literal.stats.largestWorkingBytes);
            literalCandidates = std::max(literalCandidates, literal.stats.largestCandidateCount);
            cut += literal.stats.literalCutShort ? 1 : 0;
            identical += ours.level.levelString == literal.level.levelString ? 1 : 0;
        }
        // The ratios are guarded against a divisor of 0 and print as 0 in that case.
        std::printf("  literal enumeration over the first %d attempts: time x%.2f of ours, peak memory x%.1f of ours "
                    "(%.1f MiB), largest list %llu, cut short at %llu candidates %d times, same outcome %d/%d\n",
                    size.literalAttempts, oursSeconds > 0 ? literalSeconds / oursSeconds : 0.0,
                    oursBytes > 0 ? static_cast<double>(literalBytes) / static_cast<double>(oursBytes) : 0.0,
                    static_cast<double>(literalBytes) / (1024.0 * 1024.0),
                    static_cast<unsigned long long>(literalCandidates), static_cast<unsigned long long>(LITERAL_CAP), cut,
                    identical, size.literalAttempts);
    }
    std::printf("\nColumn-step memory measured by the allocator (heap held above the caller, "
                "the most of any one step; in brackets the figure the step reports)\n");
    for (int i = 0; i < SIZE_COUNT; ++i) {
        ColumnStepMemory counting, literal;
        for (int n = 0; n < SIZES[i].literalAttempts; ++n) {
            // Both kinds run on each attempt, and the reference below directs each result to its
            // own total. The totals keep the largest value of any step over all attempts.
            for (const auto kind : {RM::ColumnStepKind::Lowest, RM::ColumnStepKind::Literal}) {
                const ColumnStepMemory m = measureColumnSteps(i, static_cast<std::uint32_t>(n), kind);
                ColumnStepMemory& total = kind == RM::ColumnStepKind::Lowest ? counting : literal;
                total.measured = std::max(total.measured, m.measured);
                total.reported = std::max(total.reported, m.reported);
            }
        }
        std::printf("  %s over %d attempts: counting %.1f KiB (%.1f KiB), literal %.1f KiB (%.1f KiB)\n",
                    SIZES[i].name, SIZES[i].literalAttempts, static_cast<double>(counting.measured) / 1024.0,
                    static_cast<double>(counting.reported) / 1024.0, static_cast<double>(literal.measured) / 1024.0,
                    static_cast<double>(literal.reported) / 1024.0);
    }
    std::printf("\nprocess peak resident memory: %.1f MiB\n", static_cast<double>(peakRssKb()) / 1024.0);
}

// ---- the black-and-white anchor ----
//
// CPU time per proven-unique level of ours against Debian's sgt-puzzles
// Pattern (a black-and-white generate-and-prove generator), measured in the
// same run. Pattern is installed by scripts/setup for this comparison only.

struct AnchorSize {
    // The sizes here are separate from SIZES, as the comparison goes up to 30 x 30, with fewer
    // levels as the size grows.
    int rows, columns;
    int levels;
};
const AnchorSize ANCHOR_SIZES[] = {{10, 10, 300}, {15, 15, 200}, {30, 30, 60}};
constexpr const char* PATTERN = "/usr/games/sgt-pattern";

double threadCpuSeconds() {
    timespec t{};
    // Counts the CPU time of the calling thread only, so time spent waiting or taken by other
    // processes is left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Pattern's own generation times of `count` puzzles, in seconds; empty without it.
std::vector<double> patternTimes(int rows, int columns, int count) {
    std::vector<double> times;
    // A missing or non-executable program gives an empty list, which the caller prints as dashes.
    // The same happens when the pipe cannot be opened.
    if (access(PATTERN, X_OK) != 0) return times;
    // The size is passed with the columns first, the other way round from the order of this
    // function's parameters. Error output is thrown away so that it does not mix with the report.
    const std::string command = std::string(PATTERN) + " --generate " + std::to_string(count) +
                                " --time-generation " + std::to_string(columns) + "x" + std::to_string(rows) +
                                " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return times;
    char line[512];
    // Takes the number after the last colon of each line and skips lines without a colon, so text
    // before the number may contain colons of its own.
    while (std::fgets(line, sizeof line, out))
        if (const char* colon = std::strrchr(line, ':')) times.push_back(std::strtod(colon + 1, nullptr));
    pclose(out);
    return times;
}

// CPU time to each of `count` levels of ours, failed attempts included.
std::vector<double> ourTimes(int rows, int columns, int count) {
    std::vector<double> times;
    std::uint32_t n = 0;
    while (static_cast<int>(times.size()) < count) {
        // The clock is read outside the inner loop, so the time of failed attempts goes to the
        // level that finally succeeds.
        const double start = threadCpuSeconds();
        for (;;) {
            // rows * 100 + columns gives each size its own start, 1010 for 10 x 10 and 3030 for 30
            // x 30. The product exceeds 32 bits and wraps, which is defined for unsigned numbers.
            // n keeps counting across levels, so a later level does not repeat an earlier one's
            // seeds.
            const std::uint32_t seed = 7'000'003u * static_cast<std::uint32_t>(rows * 100 + columns) + 13u * n++;
            engine::SeededRandom clues(seed), order(seed ^ 0x9E3779B9u), turn(seed * 2654435761u);
            if (RM::generateMadnesslevelString(rows, columns, clues, order, turn, engine::CancellationToken{}).succeeded())
                break;
        }
        times.push_back(threadCpuSeconds() - start);
    }
    return times;
}

double mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    // An empty list gives 0 and avoids dividing by its size.
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

void printAnchorComparison() {
    std::printf("\nAgainst the black-and-white anchor (CPU time per proven-unique level, one core)\n");
    const bool havePattern = access(PATTERN, X_OK) == 0;
    if (!havePattern) std::printf("  %s is not installed (sgt-puzzles): the anchor column is left out\n", PATTERN);
    std::printf("  %-8s %8s %10s %10s %10s %12s %8s\n", "size", "levels", "mean ms", "p50 ms", "p99 ms",
                "Pattern ms", "ratio");
    for (const AnchorSize& size : ANCHOR_SIZES) {
        const std::vector<double> ours = ourTimes(size.rows, size.columns, size.levels);
        // Pattern is asked for 100 puzzles at each size, whereas the levels column of the table
        // gives the number of ours.
        const std::vector<double> pattern = patternTimes(size.rows, size.columns, 100);
        char name[16];
        std::snprintf(name, sizeof name, "%dx%d", size.rows, size.columns);
        std::printf("  %-8s %8d %10.3f %10.3f %10.3f", name, size.levels, 1e3 * mean(ours), 1e3 * percentile(ours, 0.5),
                    1e3 * percentile(ours, 0.99));
        // The ratio is our mean over Pattern's: 3 ms against 1.5 ms prints as 2.0x, so a value
        // below 1 means ours took less time.
        if (pattern.empty()) std::printf(" %12s %8s\n", "-", "-");
        else std::printf(" %12.3f %7.1fx\n", 1e3 * mean(pattern), mean(ours) / mean(pattern));
    }
    std::printf("  process peak resident memory: %.1f MiB\n", static_cast<double>(peakRssKb()) / 1024.0);
}

}  // namespace

// The turn sizes a season can ask (blocks of 1 to 3 by 1 to 3), each made
// through the run controller's own path: a generation on the worker task,
// awaited by a routine of the scene, retried until it succeeds, the result
// turned into the level record on the main thread. Time: from the start of
// the first attempt to the level record, frames stepped without waiting.
void printTurnReport(int levelsPerSize) {
    std::printf("\nTurns through the run controller's worker path (%d levels per size):\n", levelsPerSize);
    bool fastEnough = true;
    for (int rows : {5, 10, 15})
        for (int columns : {5, 10, 15}) {
            // Each size gets its own data context and scene, so no state of the controller carries
            // over from the size before.
            DataContext context;
            DataContext::Scope scope(context);
            engine::Scene scene;
            auto& controller = scene.createObject("RandomManager").addComponent<RandomManager>();
            controller.randomColors = {engine::Color(1, 1, 1, 1), engine::Color(0.2f, 0.2f, 0.3f, 1),
                                       engine::Color(0.9f, 0.3f, 0.2f, 1), engine::Color(0.9f, 0.8f, 0.1f, 1)};
            // The seed differs for each size, for example 510 for 5 x 10 and 1005 for 10 x 5, and
            // is the same in each run. It is set once per size, so the levels of one size draw on
            // from a single stream.
            controller.rnd = std::make_unique<engine::SeededRandom>(static_cast<std::uint32_t>(rows * 100 + columns));
            // The controller gets one frame in the scene before the first level is asked for, so
            // that frame is not part of any timing.
            scene.step(1.0f / 60);
            std::vector<double> seconds;
            for (int n = 0; n < levelsPerSize; ++n) {
                // The record is cleared because the wait below ends when its id becomes
                // GENERATED_LEVEL_ID. An id left over from the previous level would end it at
                // once, before anything had been made.
                controller.levelStruct = LevelStructClass();
                // The field ending in x takes the rows and the one ending in y the columns;
                // swapping them would turn a 5 x 15 level into a 15 x 5 one.
                controller.MADNESS_SQUARE_SIZE_x = rows;
                controller.MADNESS_SQUARE_SIZE_y = columns;
                controller.needToGeneratelevel = true;
                const auto start = std::chrono::steady_clock::now();
                controller.LaunchQuilmarMadness();
                while (controller.levelStruct.id != RandomManager::GENERATED_LEVEL_ID) scene.step(1.0f / 60);
                // The measured time includes the frames stepped while waiting, so it covers the
                // handover to the worker and back as well as the generation.
                seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            const double p99 = percentile(seconds, 0.99);
            // Only the 15 x 15 size decides the verdict, with 0.2 s as the 200 ms of the last
            // line. The other sizes are printed without a limit.
            if (rows == 15 && columns == 15 && p99 >= 0.2) fastEnough = false;
            std::printf("  %2d rows x %2d columns: p50 %7.2f ms, p99 %7.2f ms, max %7.2f ms\n", rows, columns,
                        1e3 * percentile(seconds, 0.50), 1e3 * p99, 1e3 * percentile(seconds, 1.0));
        }
    std::printf("  15 x 15 under 200 ms at p99: %s\n", fastEnough ? "yes" : "NO");
}

int main(int argc, char** argv) {
    bool dump = false, reportOnly = false, turnsOnly = false;
    // Collects what is not one of this program's own flags. The loop starts at 0, so the program
    // name comes first in the list, where the benchmark library expects it.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dump") == 0) dump = true;
        else if (std::strcmp(argv[i], "--report-only") == 0) reportOnly = true;
        else if (std::strcmp(argv[i], "--turns-only") == 0) turnsOnly = true;
        else if (std::strcmp(argv[i], "--anchor-only") == 0) {
            // Runs as soon as the flag is met, so arguments after it are not looked at and flags
            // before it have no effect.
            printAnchorComparison();
            return 0;
        }
        else rest.push_back(argv[i]);
    }
    // When several flags are given, the dump wins over the turn sizes, and both win over the
    // report. The returned reports are dropped here, so the output consists of the level lines
    // alone.
    if (dump) {
        for (int i = 0; i < SIZE_COUNT; ++i) makeLevels(i, true);
        return 0;
    }
    if (turnsOnly) {
        printTurnReport(200);
        return 0;
    }
    if (!reportOnly) {
        int restCount = static_cast<int>(rest.size());
        // Initialize takes out the flags it knows and lowers restCount to match. Whatever is left
        // is unknown to both sides and ends the run with 1 before any benchmark starts.
        benchmark::Initialize(&restCount, rest.data());
        if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    // The reports come after the timings, so the peak resident memory they print also covers the
    // benchmarks when those have run.
    printReport();
    printTurnReport(200);
    printAnchorComparison();
    return 0;
}
