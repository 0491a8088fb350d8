#pragma once

class GalleryScore;
class UiBuild;

namespace engine {
class GameObject;
}

// The leaderboard screen's objects on the score menu's panel: the title, the
// week or season, the six pooled rows, the page arrows, the first-rank button,
// the unranked sentence and the friends-board objects that stay hidden.
GalleryScore& buildGalleryScore(UiBuild& ui, engine::GameObject& screen);
