/*
 * Proves or refutes that a level is the only grid matching its line clues, using an external SAT
 * solver. Every pair of cell and colour becomes a variable, the clues become clauses in a Cnf, and
 * its DIMACS text goes to the solver through a temporary file. The solver's exit code and printed
 * model come back, and the model is compared with the level. The same formula plus one clause that
 * forbids the level is then solved again.
 */
#include "SatChecker.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "board/LineClue.h"

namespace {

// Gives the first executable match in PATH order, or an empty string when PATH is unset or nothing
// matches; empty PATH elements are skipped.
std::string findInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return "";
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + program;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// A formula under construction. Variable `truth` is asserted true, so
// constants can stand in clauses like any literal.
struct Cnf {
    // Must stay declared before truth: members initialise in declaration order, and truth's
    // initialiser calls newVar(). Numbers start at 1 because 0 ends a clause in DIMACS.
    int vars = 0;
    std::vector<std::vector<int>> clauses;
    int truth;
    Cnf() : truth(newVar()) { add({truth}); }
    int newVar() { return ++vars; }
    void add(std::vector<int> clause) { clauses.push_back(std::move(clause)); }

    // s[t] is true exactly when at least t of the literals are (t = 0 .. most).
    std::vector<int> atLeast(const std::vector<int>& literals, int most) {
        // The state before any literal is read: "at least 0" holds, every higher threshold is
        // false.
        std::vector<int> previous(static_cast<std::size_t>(most) + 1, -truth);
        previous[0] = truth;
        for (std::size_t j = 0; j < literals.size(); ++j) {
            const int x = literals[j];
            std::vector<int> current(previous.size(), -truth);
            current[0] = truth;
            for (int t = 1; t <= most; ++t) {
                // After j + 1 literals no more than j + 1 can be true, so the entry stays constant
                // false and costs no variable.
                if (t > static_cast<int>(j) + 1) continue;
                const int v = newVar();
                // Together the four clauses say v = previous[t] or (previous[t - 1] and x). The
                // first two force v up, the last two force it down; callers assert thresholds both
                // true and false, so both directions are needed.
                add({-previous[t], v});
                add({-previous[t - 1], -x, v});
                add({-v, previous[t], previous[t - 1]});
                add({-v, previous[t], x});
                current[t] = v;
            }
            previous = std::move(current);
        }
        return previous;
    }

    std::string dimacs() const {
        std::string text = "p cnf " + std::to_string(vars) + " " + std::to_string(clauses.size()) + "\n";
        for (const auto& clause : clauses) {
            for (int literal : clause) text += std::to_string(literal) + " ";
            text += "0\n";
        }
        return text;
    }
};

}  // namespace

SatChecker::SatChecker() {
    // CaDiCaL is preferred; with neither program found solver_ stays empty and available() is
    // false.
    solver_ = findInPath("cadical");
    if (solver_.empty()) solver_ = findInPath("minisat");
}

const char* SatChecker::name(Verdict v) {
    switch (v) {
        case Verdict::Unique: return "unique";
        case Verdict::NotUnique: return "NOT UNIQUE";
        case Verdict::Unsatisfiable: return "clues unsatisfiable";
        case Verdict::SolverFailed: return "solver failed";
    }
    return "?";
}

int SatChecker::solve(const std::string& dimacs, int variables, std::vector<bool>& model) const {
    char inPath[] = "/tmp/zarnikel_satXXXXXX";
    const int fd = mkstemp(inPath);
    if (fd < 0) return -1;
    // A short write counts as failure, since a cut-off formula would be solved as a different one.
    if (write(fd, dimacs.data(), dimacs.size()) != static_cast<ssize_t>(dimacs.size())) {
        close(fd);
        unlink(inPath);
        return -1;
    }
    close(fd);
    // The two programs answer differently: MiniSat writes its model to the file named as second
    // argument, CaDiCaL prints it to the pipe.
    const bool minisat = solver_.find("minisat") != std::string::npos;
    const std::string outPath = std::string(inPath) + ".out";
    const std::string command = minisat ? solver_ + " -verb=0 " + inPath + " " + outPath + " >/dev/null 2>&1"
                                        : solver_ + " -q " + inPath + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        unlink(inPath);
        return -1;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // The output is read to its end first, as closing the pipe early could kill a solver that is
    // still printing.
    const int status = pclose(pipe);
    unlink(inPath);
    if (minisat) {
        std::ifstream result(outPath);
        std::stringstream text;
        text << result.rdbuf();
        output = text.str();
        unlink(outPath.c_str());
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code != 10) return code;
    // One slot more than there are variables, so a DIMACS number is its own index and slot 0 goes
    // unused.
    model.assign(static_cast<std::size_t>(variables) + 1, false);
    std::stringstream lines(output);
    std::string token;
    while (lines >> token) {
        if (token == "v" || token == "s" || token == "SAT" || token == "SATISFIABLE") continue;
        char* end = nullptr;
        // Only tokens that are whole numbers count. From "v 1 -2 3 0" slots 1 and 3 become true;
        // -2 keeps its false and the closing 0 is ignored.
        const long literal = std::strtol(token.c_str(), &end, 10);
        if (*end != '\0') continue;
        if (literal > 0 && literal <= variables) model[static_cast<std::size_t>(literal)] = true;
    }
    return 10;
}

SatChecker::Verdict SatChecker::check(const std::string& level, int columns, int paletteSize) const {
    // The level holds one digit per cell, row after row, so columns must not be 0: 12 digits in 4
    // columns are 3 rows.
    const int rows = static_cast<int>(level.size()) / columns;
    const int cells = rows * columns;
    Cnf cnf;
    std::vector<int> first(static_cast<std::size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        // Colour k of cell i is variable first[i] + k. With 3 colours, truth is 1, cell 0 gets 2
        // to 4 and cell 1 gets 5 to 7.
        first[i] = cnf.vars + 1;
        std::vector<int> some;
        for (int k = 0; k < paletteSize; ++k) some.push_back(cnf.newVar());
        cnf.add(some);
        for (int a = 0; a < paletteSize; ++a)
            for (int b = a + 1; b < paletteSize; ++b) cnf.add({-(first[i] + a), -(first[i] + b)});
    }
    auto encodeLine = [&](const std::vector<int>& indexes) {
        std::vector<int> solution;
        for (int i : indexes) solution.push_back(level[static_cast<std::size_t>(i)] - '0');
        for (int k = 0; k < paletteSize; ++k) {
            const std::int16_t value = LineClue::compute(solution, k);
            const int count = LineClue::count(value);
            std::vector<int> lits;
            for (int i : indexes) lits.push_back(first[i] + k);
            // One threshold beyond the count, so the two clauses below can pin it exactly: a count
            // of 3 means at least 3 and not at least 4. A count of 0 simply bars the colour from
            // the line.
            const std::vector<int> s = cnf.atLeast(lits, count + 1);
            cnf.add({s[count]});
            cnf.add({-s[count + 1]});
            // A single cell is always one run, so grouping adds nothing below two.
            if (count < 2) continue;
            // A run starts where the colour follows another colour (or the line's start).
            std::vector<int> starts{lits[0]};
            for (std::size_t j = 1; j < lits.size(); ++j) {
                const int start = cnf.newVar();
                cnf.add({-start, lits[j]});
                cnf.add({-start, -lits[j - 1]});
                cnf.add({-lits[j], lits[j - 1], start});
                starts.push_back(start);
            }
            // Cells 0, 1 and 3 of a colour start runs at 0 and 3, which makes runs[2] true; a
            // group clue forbids that, any other demands it.
            const std::vector<int> runs = cnf.atLeast(starts, 2);
            cnf.add({LineClue::isGroup(value) ? -runs[2] : runs[2]});
        }
    };
    for (int r = 0; r < rows; ++r) {
        std::vector<int> line;
        for (int c = 0; c < columns; ++c) line.push_back(r * columns + c);
        encodeLine(line);
    }
    for (int c = 0; c < columns; ++c) {
        std::vector<int> line;
        for (int r = 0; r < rows; ++r) line.push_back(r * columns + c);
        encodeLine(line);
    }

    std::vector<bool> model;
    const int firstRun = solve(cnf.dimacs(), cnf.vars, model);
    if (firstRun == 20) return Verdict::Unsatisfiable;
    if (firstRun != 10) return Verdict::SolverFailed;
    std::vector<int> block;
    for (int i = 0; i < cells; ++i) {
        int colour = -1;
        for (int k = 0; k < paletteSize; ++k)
            if (model[static_cast<std::size_t>(first[i] + k)]) colour = k;
        // A model other than the level is a second solution.
        if (colour != level[static_cast<std::size_t>(i)] - '0') return Verdict::NotUnique;
        block.push_back(-(first[i] + colour));
    }
    // The model was just found equal to the level, so this clause, "some cell differs", rules out
    // the level alone.
    cnf.add(block);
    const int secondRun = solve(cnf.dimacs(), cnf.vars, model);
    if (secondRun == 20) return Verdict::Unique;
    if (secondRun == 10) return Verdict::NotUnique;
    return Verdict::SolverFailed;
}
