#pragma once

#include "AssetRefs.h"
#include "PictureSink.h"

namespace pictures {

// Each draws one folder's pictures into the sink.
void drawBoard(PictureSink& out);        // board/: cells, blocks, clue digits and marks, pencils, colour-blind symbols
void drawBoardTools(PictureSink& out);   // board/tools/: the magic and hypothesis buttons
void drawBonuses(PictureSink& out);      // board/bonus/: coins and the objects cells carry
void drawUi(PictureSink& out);           // ui/: buttons, panels, toggles, stars, badges, icons
void drawBackgrounds(PictureSink& out);  // backgrounds/
void drawCat(PictureSink& out);          // cat/: the parts every cat shares, the bubble, effects
void drawAchievements(PictureSink& out);  // Achievements/: one badge per achievement id
void drawNews(PictureSink& out);          // news/: the news popup's own pictures
// The pictures the data files name: cats and their parts, items, themes, chests.
void drawCatalogue(PictureSink& out, const AssetRefs& refs);

}  // namespace pictures
