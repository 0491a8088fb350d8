#!/usr/bin/env python3
"""Checks and builds the built-in levels.

  levelcheck.py check assets/paintings/basic.json ...
      Counts the solutions of every level under the game's clues (per line and
      column, per colour: the count, plus whether the cells form one unbroken
      run when there are two or more). Prints each level that does not have
      exactly one solution, with a second solution, and exits 1 if any.

  levelcheck.py build tools/designs/basic.txt assets/paintings/basic.json
      Reads a design file (see tools/designs/README.md), cuts each picture into
      its levels, checks them and writes the painting database.

  levelcheck.py fix tools/designs/basic.txt
      For each picture whose tiles are not unique, proposes single-cell
      changes that make them unique.
"""
import json
import sys

GROUP = 100


def clue(line, colour):
    count = sum(1 for c in line if c == colour)
    if count >= 2:
        first = line.index(colour)
        if all(c == colour for c in line[first:first + count]):
            return count + GROUP
    return count


class Contradiction(Exception):
    pass


def propagate_line(masks, idx, clues, ncol):
    """Narrows the masks of the cells idx of one line; returns True if any changed."""
    changed = False
    L = len(idx)
    for c in range(ncol):
        value = clues[c]
        grouped = value > GROUP
        n = value - GROUP if grouped else value
        bit = 1 << c
        possible = [i for i in range(L) if masks[idx[i]] & bit]
        fixed = [i for i in range(L) if masks[idx[i]] == bit]
        if len(possible) < n or len(fixed) > n:
            raise Contradiction
        if len(possible) == n:
            for i in possible:
                if masks[idx[i]] != bit:
                    masks[idx[i]] = bit
                    changed = True
            fixed = possible
        elif len(fixed) == n:
            for i in possible:
                if masks[idx[i]] != bit:
                    masks[idx[i]] &= ~bit
                    changed = True
                    if masks[idx[i]] == 0:
                        raise Contradiction
            possible = fixed
        if grouped:
            can = [bool(masks[idx[i]] & bit) for i in range(L)]
            starts = []
            for s in range(L - n + 1):
                if all(can[s:s + n]) and all(s <= f < s + n for f in fixed):
                    starts.append(s)
            if not starts:
                raise Contradiction
            lo, hi = starts[-1], starts[0] + n  # cells in every placement: [lo, hi)
            first, last = starts[0], starts[-1] + n  # cells in some placement: [first, last)
            for i in range(L):
                m = masks[idx[i]]
                if lo <= i < hi:
                    if m != bit:
                        masks[idx[i]] = bit
                        changed = True
                elif not (first <= i < last) and m & bit:
                    masks[idx[i]] = m & ~bit
                    changed = True
                    if masks[idx[i]] == 0:
                        raise Contradiction
        elif n >= 2:
            possible = [i for i in range(L) if masks[idx[i]] & bit]
            if len(possible) == n and possible[-1] - possible[0] == n - 1:
                raise Contradiction
    return changed


def count_solutions(rows_clues, cols_clues, lines, columns, ncol, limit=2):
    full = (1 << ncol) - 1
    row_idx = [[r * columns + c for c in range(columns)] for r in range(lines)]
    col_idx = [[r * columns + c for r in range(lines)] for c in range(columns)]
    found = []

    def solve(masks):
        try:
            dirty = True
            while dirty:
                dirty = False
                for r in range(lines):
                    dirty |= propagate_line(masks, row_idx[r], rows_clues[r], ncol)
                for c in range(columns):
                    dirty |= propagate_line(masks, col_idx[c], cols_clues[c], ncol)
        except Contradiction:
            return
        open_cells = [i for i, m in enumerate(masks) if m & (m - 1)]
        if not open_cells:
            cells = [m.bit_length() - 1 for m in masks]
            for r in range(lines):
                line = cells[r * columns:(r + 1) * columns]
                if [clue(line, k) for k in range(ncol)] != rows_clues[r]:
                    return
            for c in range(columns):
                line = cells[c::columns]
                if [clue(line, k) for k in range(ncol)] != cols_clues[c]:
                    return
            found.append(cells)
            return
        cell = min(open_cells, key=lambda i: bin(masks[i]).count("1"))
        for k in range(ncol):
            if len(found) >= limit:
                return
            if masks[cell] & (1 << k):
                copy = list(masks)
                copy[cell] = 1 << k
                solve(copy)

    solve([full] * (lines * columns))
    return found


def clues_of(cells, lines, columns, ncol):
    rows = [[clue(cells[r * columns:(r + 1) * columns], k) for k in range(ncol)] for r in range(lines)]
    cols = [[clue(cells[c::columns], k) for k in range(ncol)] for c in range(columns)]
    return rows, cols


def solutions_of_rows(rows, ncol, limit=2):
    lines, columns = len(rows), len(rows[0])
    cells = [int(ch) for row in rows for ch in row]
    rc, cc = clues_of(cells, lines, columns, ncol)
    return count_solutions(rc, cc, lines, columns, ncol, limit), cells


def check_database(path):
    with open(path) as f:
        database = json.load(f)
    bad = 0
    for painting in database["paintings"]:
        for level in painting["levels"]:
            found, cells = solutions_of_rows(level["rows"], len(level["palette"]))
            if len(found) != 1:
                bad += 1
                columns = len(level["rows"][0])
                print(f"{path}: painting {painting['id']} level {level['id']}: {len(found)} solutions")
                for sol in found:
                    if sol != cells:
                        for r in range(len(level["rows"])):
                            print("   ", level["rows"][r], " ", "".join(map(str, sol[r * columns:(r + 1) * columns])))
    return bad


# ---- design files -------------------------------------------------------------
#
# A design file holds the database header as "key: value" lines, then one
# block per painting:
#
#   painting 3
#   tiles 1x1          (tile columns x tile rows of the painting's grid)
#   size 10x5          (lines x columns of each level)
#   background #F4EBD9
#   palette #FFFFFF #222222 #E04040
#   ..111.....         (the whole picture, one character per cell; the
#   .12221....          characters . 1 2 3 are the palette indexes 0 to 3)
#   end


def read_design(path):
    header, paintings = {}, []
    current = None
    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#") and current is None:
                continue
            if current is None:
                if line.startswith("painting "):
                    current = {"id": int(line.split()[1]), "rows": []}
                    continue
                key, value = line.split(":", 1)
                header[key.strip()] = value.strip()
                continue
            word = line.split()[0]
            if word == "end":
                paintings.append(current)
                current = None
            elif word == "tiles":
                tc, tr = line.split()[1].split("x")
                current["tiles"] = (int(tc), int(tr))
            elif word == "size":
                lines, columns = line.split()[1].split("x")
                current["size"] = (int(lines), int(columns))
            elif word == "background":
                current["background"] = line.split()[1]
            elif word == "palette":
                current["palette"] = line.split()[1:]
            else:
                current["rows"].append(line.strip().replace(".", "0"))
    return header, paintings


def cut(painting):
    tc, tr = painting["tiles"]
    lines, columns = painting["size"]
    rows = painting["rows"]
    if len(rows) != tr * lines or any(len(r) != tc * columns for r in rows):
        raise SystemExit(f"painting {painting['id']}: the picture must be {tr * lines} lines of {tc * columns}")
    tiles = []
    for ty in range(tr):
        for tx in range(tc):
            tiles.append([r[tx * columns:(tx + 1) * columns] for r in rows[ty * lines:(ty + 1) * lines]])
    return tiles


def build(design_path, out_path):
    header, paintings = read_design(design_path)
    levels_per_painting = None
    database = {}
    for key in ("paintingGroup", "textKey", "groupDifficultyTextKey", "galleryTextKey"):
        database[key] = header.get(key, "")
    for key in ("numberOfPaintingPerGallery", "numberOfDifficulties", "numberOfGalleries",
                "numberOfPaintingLineOnGallery"):
        database[key] = int(header.get(key, "0"))
    for key in ("defaultPaintingPixelSize", "selectedPaintingPixelSize"):
        database[key] = float(header.get(key, "0"))
    first_level = int(header.get("firstLevelId", "1"))
    level_id = first_level
    bad = 0
    database["paintings"] = []
    for painting in paintings:
        tiles = cut(painting)
        levels = []
        for t, rows in enumerate(tiles):
            found, cells = solutions_of_rows(rows, len(painting["palette"]))
            if len(found) != 1:
                bad += 1
                print(f"painting {painting['id']} tile {t + 1}: {len(found)} solutions")
                columns = len(rows[0])
                for sol in found:
                    if sol != cells:
                        for r in range(len(rows)):
                            print("   ", rows[r], " ", "".join(map(str, sol[r * columns:(r + 1) * columns])))
            levels.append({"id": level_id, "background": painting["background"], "palette": painting["palette"],
                           "rows": rows})
            level_id += 1
        database["paintings"].append({"id": painting["id"], "numberOfColumn": painting["tiles"][0],
                                      "levels": levels})
    with open(out_path, "w") as f:
        f.write(format_database(database))
    return bad


def format_database(database):
    # One level per block, one row per line: the pictures stay visible in the file.
    out = ["{"]
    for key, value in database.items():
        if key != "paintings":
            out.append(f"  {json.dumps(key)}: {json.dumps(value)},")
    out.append('  "paintings": [')
    for p, painting in enumerate(database["paintings"]):
        out.append(f'    {{"id": {painting["id"]}, "numberOfColumn": {painting["numberOfColumn"]}, "levels": [')
        for l, level in enumerate(painting["levels"]):
            out.append(f'      {{"id": {level["id"]}, "background": {json.dumps(level["background"])}, '
                       f'"palette": {json.dumps(level["palette"])}, "rows": [')
            for r, row in enumerate(level["rows"]):
                out.append(f'        "{row}"' + ("," if r + 1 < len(level["rows"]) else ""))
            out.append("      ]}" + ("," if l + 1 < len(painting["levels"]) else ""))
        out.append("    ]}" + ("," if p + 1 < len(database["paintings"]) else ""))
    out.append("  ]")
    out.append("}")
    return "\n".join(out) + "\n"


def fix(design_path):
    _, paintings = read_design(design_path)
    for painting in paintings:
        ncol = len(painting["palette"])
        for t, rows in enumerate(cut(painting)):
            found, cells = solutions_of_rows(rows, ncol)
            if len(found) == 1:
                continue
            lines, columns = len(rows), len(rows[0])
            print(f"painting {painting['id']} tile {t + 1}: {len(found)} solutions; single changes that fix it:")
            shown = 0
            other = next((s for s in found if s != cells), None)
            # Cells where the two solutions differ are the first candidates.
            order = list(range(lines * columns))
            if other:
                order.sort(key=lambda i: cells[i] == other[i])
            for i in order:
                for k in range(ncol):
                    if k == cells[i]:
                        continue
                    trial = list(cells)
                    trial[i] = k
                    rc, cc = clues_of(trial, lines, columns, ncol)
                    if len(count_solutions(rc, cc, lines, columns, ncol)) == 1:
                        print(f"    line {i // columns + 1} column {i % columns + 1}: {cells[i]} -> {k}")
                        shown += 1
                        break
                if shown >= 5:
                    break


def main(argv):
    if len(argv) >= 3 and argv[1] == "check":
        return 1 if sum(check_database(p) for p in argv[2:]) else 0
    if len(argv) == 4 and argv[1] == "build":
        return 1 if build(argv[2], argv[3]) else 0
    if len(argv) == 3 and argv[1] == "fix":
        fix(argv[2])
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
