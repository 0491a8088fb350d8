/*
 * Builds the story screen in code: a masked, scrolling chat column, the reply button with its
 * filling bar, and the reward button, all handed to one SimpleStory. The chat starts empty;
 * SimpleStory fills it from three prefabs, for the talk cell, the answer cell and the speech
 * bubble. Each prefab's build function works on the object it is given and captures nothing, so it
 * can serve any number of cells. The reply and reward buttons get their tap actions elsewhere,
 * after this screen exists.
 */
#include "cat/StoryScreenBuild.h"

#include "cat/ChatCellTalk_sub.h"
#include "cat/ChatCell_Answer.h"
#include "cat/ChatCell_Talk.h"
#include "cat/SimpleStory.h"
#include "cat/StorySubObject_PaintingWithValidation.h"
#include "platform/core/Scene.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "screens/UiBuild.h"
#include "screens/UiSprites.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {

constexpr float HEADER_ROOM = 200;  // the top header and the story's title over the chat
constexpr float FOOTER_ROOM = 270;  // the reply button and the bottom bar under it
constexpr float BUBBLE_WIDTH = 900;  // the canvas is about 760 across: 720 once scaled
// SimpleStoryChat.cpp has a constant of the same name that includes the spacing (360). Change both
// together with column.spacing.
constexpr float ELEMENT_HEIGHT = 340;  // with the layout's spacing of 20: 360 per chat element
constexpr float PARTS_SCALE = 100;     // cat part pictures are sized in units of 100 pixels
const Color INK{0.16f, 0.18f, 0.27f, 1};

// Anchors and pivot all sit in the parent's middle, so the size is absolute and the position is
// the offset between the two centres.
GameObject& centred(GameObject& parent, const std::string& name, Vec2 size, Vec2 position = {}) {
    GameObject& o = parent.scene().createObject(name, &parent);
    engine::Transform& t = o.transform();
    t.anchorMin = t.anchorMax = t.pivot = kCenter;
    t.sizeDelta = size;
    t.setAnchoredPosition(position);
    return o;
}

// Starts with no size and no picture, and lets taps through to whatever lies behind the cat.
Image& part(GameObject& parent, const std::string& name, Vec2 position) {
    Image& image = centred(parent, name, {0, 0}, position).addComponent<Image>();
    image.raycastTarget = false;
    return image;
}

void fixedHeight(GameObject& object, float height) {
    object.addComponent<engine::LayoutElement>().preferredHeight = height;
}

// A cat head of part pictures, as the main cat lays its own out.
struct HeadParts {
    Image *head, *earL, *earR, *nose, *collar, *glasses, *hat, *mouth;
};
// Part positions are given in picture units and the holder's scale turns them into canvas units.
// For side 160 the scale is 100 * 160 / 320 = 50, so an ear at 0.65 sits 32.5 from the middle and
// the hat at 0.95 sits 47.5 above it. The parts are created from the ears up to the hat; keep that
// order, as siblings are drawn in sequence.
HeadParts headParts(GameObject& holder, float side) {
    GameObject& parts = centred(holder, "Parts", {side / PARTS_SCALE, side / PARTS_SCALE});
    parts.transform().localScale = {PARTS_SCALE * side / 320, PARTS_SCALE * side / 320, 1};
    HeadParts p{};
    p.earL = &part(parts, "EarL", {-0.65f, 0.7f});
    p.earR = &part(parts, "EarR", {0.65f, 0.7f});
    p.head = &part(parts, "Cat", {0, 0});
    p.nose = &part(parts, "Nose", {0, -0.15f});
    p.mouth = &part(parts, "Mouth", {0, -0.35f});
    p.collar = &part(parts, "Collar", {0, -0.75f});
    p.glasses = &part(parts, "Glasses", {0, 0.1f});
    p.hat = &part(parts, "Hat", {0, 0.95f});
    return p;
}

engine::Prefab speechBubblePrefab() {
    engine::Prefab prefab;
    prefab.name = "ChatCellTalkElement";
    prefab.build = [](GameObject& bubble) {
        UiBuild ui(bubble.scene());
        engine::Transform& t = bubble.transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = {BUBBLE_WIDTH, 300};
        // The bubble starts small, 900 * 0.4 = 360 wide; the 720 noted at BUBBLE_WIDTH stands for
        // a scale of 0.8.
        t.localScale = {0.4f, 0.4f, 1};
        fixedHeight(bubble, ELEMENT_HEIGHT);
        Image& back = ui.image(bubble, Color::white(), "ui/panel");
        back.type = Image::Type::Sliced;
        back.raycastTarget = false;
        // The text keeps to the left: the story cat's head settles on the right.
        GameObject& frame = ui.rect(bubble, "Frame", kLeft, {30, 0}, {560, 260});
        // The text ends 30 + 560 = 590 into the 900 of the bubble, which leaves 310 for the head.
        engine::Label& text = ui.label(frame, "Text", "", kCenter, {0, 0}, {560, 260}, 40);
        text.color = INK;
        text.alignment = engine::TextAlignment::Left;
        // This component makes the object count as a chat element in isChatElement.
        bubble.addComponent<ChatCellTalk_sub>();
    };
    return prefab;
}

engine::Prefab talkCellPrefab() {
    engine::Prefab prefab;
    prefab.name = "ChatCellTalk";
    prefab.build = [](GameObject& cell) {
        UiBuild ui(cell.scene());
        engine::Transform& t = cell.transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = {756, 350};
        fixedHeight(cell, 350);
        ChatCell_Talk& talk = cell.addComponent<ChatCell_Talk>();

        // First child: the head holder; its first child the tail of the typing
        // bubble (hidden when the talk ends), its second the head.
        // The holder sits left of the middle: once under a bubble, the head
        // (410 to its right) settles at the bubble's right end.
        GameObject& holder = centred(cell, "HeadHolder", {10, 10}, {-230, 0});
        Image& tail = ui.image(centred(holder, "Tail", {60, 40}, {110, -10}), Color::white(), "cat/bubble");
        tail.raycastTarget = false;
        GameObject& head = centred(holder, "CatHead", {160, 160}, {-80, 0});
        const HeadParts parts = headParts(head, 160);
        talk.CatHead = parts.head;
        talk.CatHead_earLeft = parts.earL;
        talk.CatHead_earRight = parts.earR;
        talk.CatHead_nose = parts.nose;
        talk.Collar = parts.collar;
        talk.Glasses = parts.glasses;
        talk.Hat = parts.hat;
        talk.mouthSprite = parts.mouth;
        UiSprites& sprites = UiSprites::of(cell.scene());
        parts.mouth->sprite = sprites.get("cat/mouth");
        // The first frame is the closed mouth already shown, so the animation starts without a
        // jump.
        talk.SpriteTalkingAnimation = {sprites.get("cat/mouth"), sprites.get("cat/mouth_open")};

        GameObject& typing = ui.rect(cell, "TypingBubble", kCenter, {60, 0}, {300, 130});
        Image& typingBack = ui.image(typing, Color::white(), "ui/panel");
        typingBack.type = Image::Type::Sliced;
        typingBack.raycastTarget = false;
        talk.TalkMessage = &ui.label(typing, "TalkMessage", "", kCenter, {0, 0}, {260, 110}, 56);
        talk.TalkMessage->color = INK;
        talk.CatName = &ui.label(cell, "CatName", "", kTop, {0, -10}, {400, 60}, 36);
        talk.CatName->color = INK;
    };
    return prefab;
}

engine::Prefab answerCellPrefab() {
    engine::Prefab prefab;
    prefab.name = "ChatCellAnswerElement";
    prefab.build = [](GameObject& cell) {
        UiBuild ui(cell.scene());
        engine::Transform& t = cell.transform();
        t.anchorMin = t.anchorMax = t.pivot = kCenter;
        t.sizeDelta = {700, 320};
        fixedHeight(cell, ELEMENT_HEIGHT);
        // Counted by isChatElement and looked up by addAnswerCell, which sets up no cell without
        // it.
        ChatCell_Answer& answer = cell.addComponent<ChatCell_Answer>();
        GameObject& head = centred(cell, "CatHead", {160, 160}, {-230, 0});
        const HeadParts parts = headParts(head, 160);
        answer.CatHead = parts.head;
        answer.CatHead_earLeft = parts.earL;
        answer.CatHead_earRight = parts.earR;
        answer.CatHead_nose = parts.nose;
        answer.Collar = parts.collar;
        answer.Glasses = parts.glasses;
        answer.Hat = parts.hat;
        // The answer cell gets no mouth pointer, unlike the talk cell, so the picture is set here.
        parts.mouth->sprite = UiSprites::of(cell.scene()).get("cat/mouth");

        GameObject& buttonObject = centred(cell, "StoryStepPaintingButton", {290, 290}, {120, 0});
        // Invisible, but it is the area that takes the taps: the pictures on top have
        // raycastTarget off, so the whole 290 by 290 square reacts.
        Image& touch = ui.image(buttonObject, Color::clear());
        auto& tap = buttonObject.addComponent<engine::Button>();
        tap.targetGraphic = &touch;
        auto& painting = buttonObject.addComponent<StorySubObject_PaintingWithValidation>();
        tap.onClick.addPersistentListener(painting, [&painting] { painting.LaunchPaintingGame(); });
        answer.StoryStepPaintingButton = &painting;
        Image& reveal = ui.image(centred(buttonObject, "RevealPainting", {230, 230}), Color::white());
        reveal.raycastTarget = false;
        reveal.preserveAspect = true;
        // Painting and frame start hidden and the mystery picture visible. The painting component
        // gets all three, so that it can switch between them.
        reveal.gameObject().setActive(false);
        painting.RevealPaintingImage = &reveal;
        Image& frame = ui.image(centred(buttonObject, "Cadre", {280, 280}), Color::white(), "ui/frame");
        frame.type = Image::Type::Sliced;
        frame.raycastTarget = false;
        frame.gameObject().setActive(false);
        painting.cadreImage = &frame;
        GameObject& mystery = centred(buttonObject, "Mystery", {200, 200});
        ui.image(mystery, Color::white(), "ui/unknown").raycastTarget = false;
        painting.mysteryButton = &mystery;
    };
    return prefab;
}

}  // namespace

// Adds the SimpleStory component to storyMenu itself, so the story is active only while the screen
// is. StorySceneParts::build is meant to run on the result, as it reads the buttons stored here.
SimpleStory& buildStoryScreen(UiBuild& ui, GameObject& storyMenu) {
    ui.image(storyMenu, Color(1, 1, 1, 0.35f)).raycastTarget = false;
    SimpleStory& story = storyMenu.addComponent<SimpleStory>();

    GameObject& view = ui.stretch(storyMenu, "ChatScroll");
    // The view fills the screen less 200 + 270 = 470 in height and is moved up by (270 - 200) / 2
    // = 35. Its top edge thus lies 200 below the screen's top and its lower edge 270 above the
    // bottom.
    view.transform().sizeDelta = {0, -(HEADER_ROOM + FOOTER_ROOM)};
    view.transform().setAnchoredPosition({0, (FOOTER_ROOM - HEADER_ROOM) / 2});
    ui.image(view, Color::clear());
    view.addComponent<engine::Mask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    // The chat is a single column as wide as the view, so it scrolls up and down only.
    scroll.horizontal = false;
    GameObject& content = ui.rect(view, "ChatBackground", kTop, {0, 0}, {0, 0});
    // Stretched along the view's top edge: a width of 0 in sizeDelta means the view's own width.
    // Init keeps that value and sets the height, so the content grows downwards.
    content.transform().anchorMin = {0, 1};
    content.transform().anchorMax = {1, 1};
    auto& column = content.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 20;
    column.padding.top = 20;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // Cells keep the sizes their prefabs give them. Nothing here fits the content to its children
    // either, which is why Init computes the height.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    scroll.content = &content;
    story.chatScroll = &scroll;
    story.ChatBackground = &content;

    // Under the chat: the reply button, its bar filling behind its text.
    engine::Button& reply = ui.button(storyMenu, "ReplyButton", "story_reply", kBottom, {0, 140}, {480, 110});
    GameObject& bar = ui.rect(reply.gameObject(), "FillBar", kBottom, {0, 8}, {440, 12});
    Image& fill = ui.image(bar, Color::white(), "ui/gauge_fill");
    // Filled makes fillAmount decide how much of the bar shows; SimpleStory::update moves it
    // towards its target.
    fill.type = Image::Type::Filled;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    story.backgroundImageToFill = &fill;
    reply.gameObject().setActive(false);
    story.replyButton = &reply.gameObject();

    // The reward button: its first child the label, then the part tapped.
    GameObject& reward = ui.rect(storyMenu, "RewardButton", kCenter, {0, 0}, {700, 320});
    fixedHeight(reward, ELEMENT_HEIGHT);
    // Has to stay the first child, because Init writes the gift text on the label it finds there.
    engine::Label& rewardLabel = ui.label(reward, "Label", "", kTop, {0, -10}, {680, 70}, 32);
    rewardLabel.color = INK;
    // rewardActions looks this child up by its name to attach the opening of the reward.
    GameObject& rewardTap = ui.rect(reward, "ButtonObject", kCenter, {0, -30}, {220, 220});
    Image& gift = ui.image(rewardTap, Color::white(), "Chests/story_closed");
    gift.preserveAspect = true;
    rewardTap.addComponent<engine::Button>().targetGraphic = &gift;
    // Hidden until Init offers the reward. Init then moves it into the chat column, and
    // checkCompletedAnimationState takes it out again before clearing the cells.
    reward.setActive(false);
    story.rewardButton = &reward;

    // SimpleStory instantiates these when it builds the chat, so they must be set before the
    // screen is first opened.
    story.talkCellTemplate = talkCellPrefab();
    story.answerCellTemplate = answerCellPrefab();
    story.speechBubbleTemplate = speechBubblePrefab();
    return story;
}
