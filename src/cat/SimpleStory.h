#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cat/CatCharacter.h"
#include "cat/SimpleStoryData.h"
#include "data/GameServer.h"
#include "data/SimpleStoryDataSave.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

class ChatCell_Talk;
class PaintingsSO;
class StoryPaintingLauncher;

namespace engine {
class GameObject;
}

// The story screen's logic: which story is current, its bundle (loaded from
// the story folder or downloaded), its progress record, and the chat that
// shows it. Everything returns at once while stories are hidden in this
// build (StoryMode::hidden()).
//
// The data side lives in SimpleStory.cpp, the chat in SimpleStoryChat.cpp.
class SimpleStory : public engine::Component {
public:
    // --- data
    SimpleStoryData currentStoryData;
    std::optional<CatCharacter> currentStoryDataCat;  // set when the title button is dressed
    std::optional<SimpleStoryDataSave> SimpleStorySave;  // none until read or made
    std::map<int, SimpleStoryData> bundles;  // loaded this run, by story number
    std::optional<SimpleStoryData> storyFromWeb;
    std::string archiveUri = "/quilmar/Stories/";
    std::string storyLocalPath;  // "StoryDataFolder" under the data folder
    bool alreadyFetchedBundle = false;
    engine::Ref<engine::GameObject> SimpleStoryTitleButton;
    bool NeedToInitiate = true;
    GameServer server;  // where the bundles are downloaded from (set with the scene)

    bool DoesStoryPathExist();
    void LaunchLoadStoryFromFile(int n);
    engine::Routine LoadStoryFromFile(int n);
    engine::Routine LoadStoryFromWeb(int n);
    void InitSave(int n);
    void silentInit();
    void checkReward();
    void markPaintingAsDone(int k, int paintingId, int levelId);
    static PaintingsSO* getPaintingSO(int group);  // the database of a painting group in use
    void LaunchNextPainting();
    int donePaintings() const;  // true entries of the record's levelsDone, 0 without a record
    // The progress record's code, "story" + LocalInfo::simpleStoryNumber.
    static std::string currentStoryCode();

    // --- chat
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> replyButton;
    engine::Ref<engine::GameObject> ChatBackground;  // the scroll view's content
    engine::Ref<engine::ScrollRect> chatScroll;
    engine::Prefab talkCellTemplate;
    engine::Prefab answerCellTemplate;
    engine::Prefab speechBubbleTemplate;
    StoryPaintingLauncher* storyHandler = nullptr;  // what the answers' painting buttons call
    engine::Ref<engine::Image> backgroundImageToFill;
    float TargetFillAmount = 1;
    float TargetFilltic = 0.0025f;
    std::string TextBuffer;  // the text of the bubble being made
    bool alreadyinitiated = false;
    bool InitiatedTheLastStory = false;
    bool TalkAnimationStarted = false;

    void Init(bool pComeFromGame);
    bool checkCompletedAnimationState(bool pComeFromGame);
    void CallForAnAnswer(int k);
    void Close();
    void ResetChatBackGround();
    std::string getDialogueStringCorrespondingToStringIndex(int step) const;
    static int NumberOfElementsInSplit(const std::string& text);
    int getElaborateSiblingIndex(int n) const;  // S(n)
    // The non-empty "*"-separated parts of a step's text, one per speech bubble.
    static std::vector<std::string> splitParts(const std::string& text);
    // A speech bubble or an answer cell: what S(n) counts.
    static bool isChatElement(const engine::GameObject& object);
    // The story screen opens: the chat hides, an interrupted talk is cleared,
    // and 0.5 s later the chat shows again and is built or completed.
    void openChat(bool pComeFromGame);
    // The chat content's height with n done paintings on that screen.
    static float contentHeight(int elementsBeforeStep, int n, int screenHeight);

protected:
    void update() override;

private:
    ChatCell_Talk& addTalkCell(bool noNeedAnswer);
    void addAnswerCell(int k);
    void buildSteps(int first, int n);
};
