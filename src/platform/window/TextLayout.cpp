/*
 * Breaks styled runs into tokens, fills lines with them greedily, then places the lines in the
 * box. All widths are measured before any line is filled, and all line heights are known before
 * the first line is placed, because vertical alignment needs the total. Coordinates run down from
 * the box's top left corner and may be negative when the text is larger than the box.
 */
#include "platform/window/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Token {
    std::string text;
    std::size_t run = 0;
    TextStyle style;
    bool space = false;
    bool lineBreak = false;
    float width = 0;
};

struct Line {
    std::vector<Token> tokens;
    float width = 0;
    TextStyle style;  // sets the height of a line without words
};

// Keeps a line that holds only leading spaces from being broken before its first word, which would
// leave a blank line above it.
bool hasWords(const Line& line) {
    return std::any_of(line.tokens.begin(), line.tokens.end(), [](const Token& t) { return !t.space; });
}

// Words, runs of spaces and line breaks, each in one run's style.
std::vector<Token> tokenize(const std::vector<TextRun>& runs, float pixelsPerUnit) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        // A token never crosses a run, so one style is enough to measure and draw it.
        const TextStyle style{pixelSizeFor(run.size, pixelsPerUnit), run.bold, run.italic};
        const std::string& s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            Token t;
            t.run = r;
            t.style = style;
            if (s[i] == '\n') {
                t.lineBreak = true;
                ++i;
            } else {
                const bool space = s[i] == ' ' || s[i] == '\t';
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && ((s[j] == ' ' || s[j] == '\t') == space)) ++j;
                t.text = s.substr(i, j - i);
                t.space = space;
                i = j;
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

// Keeps the line's width equal to the sum of its tokens, so that spaces at its end do not shift
// centred or right-aligned text.
void trimTrailingSpaces(Line& line) {
    while (!line.tokens.empty() && line.tokens.back().space) {
        line.width -= line.tokens.back().width;
        line.tokens.pop_back();
    }
}

}  // namespace

int pixelSizeFor(float size, float pixelsPerUnit) {
    const float px = size * std::fabs(pixelsPerUnit);
    // The negated test sends NaN to 1 as well. A negative scale gives the same size as its
    // positive one.
    if (!(px >= 1)) return 1;
    // Capped before rounding so that the result fits an int.
    return static_cast<int>(std::lround(std::min(px, 4096.0f)));
}

TextBlockLayout layoutText(const std::vector<TextRun>& runs, float pixelsPerUnit, float boxWidth, float boxHeight,
                           TextAlignment alignment, FontMetrics& metrics) {
    std::vector<Token> tokens = tokenize(runs, pixelsPerUnit);
    for (Token& t : tokens)
        if (!t.lineBreak) t.width = metrics.width(t.text, t.style);

    // Lines, greedy: a word that does not fit moves to the next line.
    std::vector<Line> lines(1);
    // Text without any token still gets one line, and with it a height and a caret.
    lines.back().style = tokens.empty() ? TextStyle{pixelSizeFor(runs.empty() ? 36 : runs.front().size, pixelsPerUnit)}
                                        : tokens.front().style;
    for (const Token& t : tokens) {
        if (t.lineBreak) {
            trimTrailingSpaces(lines.back());
            // The new line takes the break's style, so the empty line in "a\n\nb" has a height.
            lines.push_back({{}, 0, t.style});
            continue;
        }
        // With a box of 50, words of 30 and a space of 10, the second word would reach 70 and
        // moves down, and the first line is trimmed back to 30. The 0.01 lets a line that fits
        // exactly stay whole despite rounding in the sums.
        if (!t.space && hasWords(lines.back()) && lines.back().width + t.width > boxWidth + 0.01f) {
            trimTrailingSpaces(lines.back());
            lines.push_back({{}, 0, t.style});
        }
        Line& line = lines.back();
        if (line.tokens.empty()) line.style = t.style;
        line.width += t.width;
        line.tokens.push_back(t);
    }
    trimTrailingSpaces(lines.back());

    TextBlockLayout out;
    // Relies on the alignment values running row by row from the top left: 5 gives column 2 and
    // row 1, the right side at middle height.
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 top, 1 middle, 2 bottom

    struct LineBox {
        float ascent = 0, height = 0;
    };
    std::vector<LineBox> boxes;
    float total = 0;
    for (const Line& line : lines) {
        LineBox box{metrics.ascent(line.style), metrics.lineHeight(line.style)};
        // Starts from zero when there are tokens, so that the tallest of them sets the height
        // rather than the line's own style.
        if (!line.tokens.empty()) box = {};
        for (const Token& t : line.tokens) {
            box.ascent = std::max(box.ascent, metrics.ascent(t.style));
            box.height = std::max(box.height, metrics.lineHeight(t.style));
        }
        boxes.push_back(box);
        total += box.height;
        out.width = std::max(out.width, line.width);
    }
    out.height = total;

    // With a box of 100 and a total of 60, the middle starts at 20 and the bottom at 40. A total
    // of 120 starts the middle at -10, running over both edges equally.
    float y = row == 0 ? 0 : row == 1 ? (boxHeight - total) / 2 : boxHeight - total;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        const LineBox& box = boxes[li];
        float x = column == 0 ? 0 : column == 1 ? (boxWidth - line.width) / 2 : boxWidth - line.width;
        for (const Token& t : line.tokens) {
            if (!t.text.empty()) {
                // Same run, same line: one piece, so each is drawn at once.
                PlacedText* last = out.pieces.empty() ? nullptr : &out.pieces.back();
                // Lowers smaller text onto the shared baseline: beside an ascent of 40, a piece
                // with an ascent of 20 starts 20 further down.
                const float top = y + box.ascent - metrics.ascent(t.style);
                const TextRun& run = runs[t.run];
                // Compares what the runs look like, not which run they are, so neighbouring runs
                // that match are joined too. The joined width is the sum of the token widths,
                // which keeps the next comparison of x exact.
                if (last && last->style == t.style && last->color == run.color && last->link == run.link &&
                    last->y == top && std::fabs(last->x + last->width - x) < 0.01f) {
                    last->text += t.text;
                    last->width += t.width;
                } else {
                    out.pieces.push_back({t.text, t.style, run.color, x, top, t.width, metrics.lineHeight(t.style),
                                          run.link});
                }
            }
            x += t.width;
        }
        // Overwritten for each line, so the last one's values remain.
        out.caretX = x;
        out.caretY = y;
        out.caretHeight = box.height;
        y += box.height;
    }
    return out;
}

}  // namespace engine
