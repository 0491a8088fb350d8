#pragma once

#include <string>
#include <vector>

// An independent uniqueness check for generated levels: the level's clues as
// a SAT formula, solved by CaDiCaL or MiniSat from the system: solve, block
// the grid found, solve again. Unique when the first model is the level and
// the second run finds nothing.
class SatChecker {
public:
    enum class Verdict { Unique, NotUnique, Unsatisfiable, SolverFailed };

    SatChecker();
    bool available() const { return !solver_.empty(); }
    const std::string& solverName() const { return solver_; }
    Verdict check(const std::string& level, int columns, int paletteSize) const;
    static const char* name(Verdict v);

private:
    // Runs the solver on a DIMACS text: 10 satisfiable (model filled), 20
    // unsatisfiable, anything else a failure.
    int solve(const std::string& dimacs, int variables, std::vector<bool>& model) const;
    std::string solver_;
};
