/*
 * Holds the text of an input field and guards every change to it. Typed characters and text set by
 * code take the same path: the whole candidate text is split into UTF-8 characters, filtered by
 * content type and limit, stored if it differs, shown in the labels and then announced. Focus is a
 * single flag that presses, clicks and selection raise, and that return, deselection and disabling
 * lower. Typing has an effect only while that flag is up.
 */
#include "platform/ui/InputField.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Splits UTF-8 text into characters (a stray byte counts as one).
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 starts a 2-byte character, while a lone
        // continuation byte such as 0xA9 matches no pattern and counts as 1.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off at the end falls back to one byte, which also keeps the loop below
        // from reading past the text.
        if (i + n > text.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool isAscii(const std::string& c) { return c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x80; }
bool isDigit(const std::string& c) { return isAscii(c) && std::isdigit(static_cast<unsigned char>(c[0])); }
bool isAsciiLetter(const std::string& c) { return isAscii(c) && std::isalpha(static_cast<unsigned char>(c[0])); }
// Every character outside ASCII counts as a letter, so accented names pass, but so do non-ASCII
// symbols.
bool isLetter(const std::string& c) { return !isAscii(c) || isAsciiLetter(c); }
bool isControl(const std::string& c) { return isAscii(c) && (static_cast<unsigned char>(c[0]) < 0x20 || c[0] == 0x7F); }
char last(const std::string& s) { return s.empty() ? '\0' : s.back(); }

}  // namespace

std::string InputField::displayedText() const {
    if (contentType != ContentType::Password && contentType != ContentType::Pin) return text_;
    std::string masked;
    // Counts characters, not bytes, so a 2-byte character shows one mask.
    for (std::size_t i = 0, n = characters(text_).size(); i < n; ++i) masked += asteriskChar;
    return masked;
}

// Judges one character against the text accepted before it, which is how rules such as "only one
// point" or "minus only in front" work without parsing the whole text.
bool InputField::accepts(const std::string& current, const std::string& c) const {
    // The line type alone decides about newlines, before any content rule, so even a multi-line
    // pin field takes them.
    if (c == "\n") return lineType != LineType::SingleLine;
    // Tab is spared here and left to the content type: Standard keeps it, Pin refuses it.
    if (c != "\t" && isControl(c)) return false;
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return isDigit(c);
        case ContentType::IntegerNumber:
            return isDigit(c) || (c == "-" && current.empty());
        case ContentType::DecimalNumber:
            return isDigit(c) || (c == "-" && current.empty()) || (c == "." && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return isDigit(c) || isAsciiLetter(c);
        case ContentType::Name:
            // Refuses a leading space and a second space in a row.
            if (c == " ") return !current.empty() && last(current) != ' ';
            return isLetter(c) || c == "'";
        case ContentType::EmailAddress:
            if (isDigit(c) || isAsciiLetter(c)) return true;
            if (c == "@") return current.find('@') == std::string::npos;
            if (c == ".") return last(current) != '.';
            // A NUL would match the end of the searched string, but the control check above has
            // already refused it.
            return isAscii(c) && std::strchr("!#$%&'*+-/=?^_`{|}~", c[0]) != nullptr;
    }
    return false;
}

std::string InputField::filtered(const std::string& text) const {
    std::string out;
    int count = 0;
    for (std::string c : characters(text)) {
        // Only accepted characters use up the limit: a pin field limited to 4 turns "12a345" into
        // "1234".
        if (characterLimit > 0 && count >= characterLimit) break;
        // Must come before the check, which would refuse a carriage return as a control character.
        if (c == "\r") c = "\n";
        if (!accepts(out, c)) continue;
        if (contentType == ContentType::Name && isAsciiLetter(c)) {
            // Judged on the output so far, so "new YORK" becomes "New York"; letters outside ASCII
            // keep their case.
            const bool wordStart = out.empty() || last(out) == ' ';
            c[0] = static_cast<char>(wordStart ? std::toupper(static_cast<unsigned char>(c[0]))
                                               : std::tolower(static_cast<unsigned char>(c[0])));
        }
        out += c;
        ++count;
    }
    return out;
}

void InputField::set(const std::string& text, bool notify) {
    std::string next = filtered(text);
    // Compares after filtering, so a refused character or an unchanged text fires no event.
    if (next == text_) return;
    text_ = std::move(next);
    // Text and labels are up to date before listeners run, so they see the new state.
    refreshLabels();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::refreshLabels() {
    if (Label* label = textComponent.get()) {
        label->richText = false;  // typed angle brackets are text, not markup
        label->text = displayedText();
    }
    if (Label* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    // A press, its click and the selection may all ask for focus; only the first one starts an
    // edit.
    if (focused_ || !isUsable()) return;
    focused_ = true;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates or disables the field cannot end
    // the same edit twice.
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (e.button == PointerButton::Left) activateInputField();
}

void InputField::onPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left) activateInputField();
}

void InputField::onSelect() {
    Selectable::onSelect();
    activateInputField();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onTextInput(const std::string& typed) {
    if (!focused_ || readOnly || !isUsable()) return;
    // Each character goes through its own update, so listeners hear of every accepted change and
    // may alter the text or end the edit in between.
    for (const std::string& c : characters(typed)) {
        if (!focused_) return;  // a listener ended the edit
        if (c == "\b") {
            auto chars = characters(text_);
            if (chars.empty()) continue;
            // Removes a whole character, so a multi-byte one is never left cut in half.
            chars.pop_back();
            std::string shorter;
            for (auto& ch : chars) shorter += ch;
            set(shorter, true);
        } else if ((c == "\n" || c == "\r") && lineType != LineType::MultiLineNewline) {
            // Return also ends a MultiLineSubmit edit, and anything typed after it in the same
            // batch is dropped.
            deactivateInputField();
            return;
        } else {
            set(text_ + c, true);
        }
    }
}

void InputField::onDisable() {
    Selectable::onDisable();
    // Disabling a focused field still reports its text through onEndEdit.
    deactivateInputField();
}

}  // namespace engine
