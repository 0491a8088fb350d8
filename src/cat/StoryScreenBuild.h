#pragma once

class SimpleStory;
class UiBuild;

namespace engine {
class GameObject;
}

// The story screen as the scene lays it out inside `storyMenu`: the chat's
// scroll view (its content a vertical layout), the reply button with its
// fill bar, the reward button (its first child the label, then the part the
// player taps) and the templates of the talk cell, the speech bubble and the
// answer cell. The screen object carries the SimpleStory.
SimpleStory& buildStoryScreen(UiBuild& ui, engine::GameObject& storyMenu);
