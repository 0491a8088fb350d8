#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A text the player types. A press on the field focuses it; while focused it
// receives the characters typed each frame from the event system ("\b" erases
// the last character, return ends the edit of a single-line field). The edit
// ends (onEndEdit with the text) on return, when the player presses elsewhere,
// or when the field is disabled.
//
// Every text, typed or set by code, is filtered by the content type and cut to
// the character limit (counted in characters, not bytes). The caret is always
// at the end.
class InputField : public Selectable, public PointerClickHandler, public TextInputHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,  // as Standard here: there is no system keyboard to correct
        IntegerNumber,  // digits, a leading minus
        DecimalNumber,  // digits, one point, a leading minus
        Alphanumeric,   // ASCII letters and digits
        Name,           // letters, spaces and apostrophes; each word capitalised
        EmailAddress,   // the characters of an address, one "@", no ".."
        Password,       // anything, shown masked
        Pin,            // digits, shown masked
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: no limit
    bool readOnly = false;
    std::string asteriskChar = "*";
    Ref<Label> textComponent;  // shows displayedText()
    Ref<Label> placeholder;    // shown while the text is empty
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { set(text, true); }
    void setTextWithoutNotify(const std::string& text) { set(text, false); }
    // What the player sees: the text, or one mask character per character for passwords and pins.
    std::string displayedText() const;

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    void onPointerDown(PointerEventData& eventData) override;
    void onPointerClick(PointerEventData& eventData) override;
    void onSelect() override;
    void onDeselect() override;
    void onTextInput(const std::string& typed) override;

protected:
    void onEnable() override { refreshLabels(); }
    void onDisable() override;

private:
    void set(const std::string& text, bool notify);
    std::string filtered(const std::string& text) const;
    bool accepts(const std::string& current, const std::string& character) const;
    void refreshLabels();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
