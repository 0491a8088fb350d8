#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "board/BoardCatAvatar.h"
#include "board/Constants_quilmar.h"
#include "cat/CatNeighbours.h"
#include "data/CustomisationSO.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "screens/BubbleTextUI.h"
#include "screens/SpawnableBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class RandomSource;
class Sprite;
}  // namespace engine

struct CatCode;

// The animated cat of the interface. The one avatar flagged as the main cat
// is CatAvatar::Instance: it moves to its place on each screen, reacts to
// play through named animation states, talks through its speech bubble,
// glows with love after eating and wears the player's items. Other avatars
// are copies spawned from the main one's template (item tiles, the DezOva
// stand, leaderboard rows) or placed for the story; they share the code but
// are never Instance. Main thread only.
class CatAvatar : public SpawnableBehaviour, public BubbleTextUI::HideFollowUps, public BoardCatAvatar {
public:
    // Each state's name is the animation trigger fired when it is set.
    enum class STATES : std::int32_t {
        idle = 0,
        sleep = 1,
        happy = 2,
        angry = 3,
        distract = 4,
        speak = 5,
        custom = 6,
        eat = 7,
        badOnce = 8,
        speakShort = 9,
        hypothese = 10,
        stop = 11,
        equip = 12,
        intro = 13,
    };
    static constexpr int STATE_COUNT = 14;
    // The cat's drawing is this many canvas units square at scale 1.
    static constexpr float DRAWING_SIZE = 320;
    static std::string_view stateName(STATES state);

    // Prefixes and suffix of the red texts of errors spoken by the cat.
    static constexpr std::string_view ERROR_COLOR_OPEN = "<color=#FF5656>";
    static constexpr std::string_view ERROR_COLOR_CLOSE = "</color>";

    // The main cat; null until it is set up and once it is gone.
    static CatAvatar* Instance;

    // --- Parts, set when the avatar is built.
    engine::Ref<engine::Image> hat, cat, collar, earL, earR, nose;
    engine::Ref<engine::GameObject> CatAvatarCanvas;  // where the main placements put the holder
    engine::Ref<BubbleTextUI> bubbleTxt;              // may be absent (copies destroy theirs)
    engine::Ref<engine::ParticleSystem> loveParticle;
    engine::Ref<engine::Animator> animator;           // found on the avatar's object when not set
    bool isMainCatavar = false;
    engine::Ref<engine::GameObject> boxAndBodyGroup;  // optional
    // Optional apart from glasses.
    engine::Ref<engine::Image> shadow, box, glasses, pawL, pawR, body, eyeL, eyeR, mouth;
    STATES currentState = STATES::custom;
    float targetScale = 1;  // the holder's scale once the cat is in view
    float loveIntensity = 0;
    engine::Ref<engine::ParticleSystem> poufParticleSystem;  // optional
    bool isClickable = true;
    engine::Tween parentTransformTween, transformTween, bubbleTween, hatTween;
    engine::Vec3 initialPosition;
    engine::Ref<engine::GameObject> rectTransformParent;  // the holder; the avatar is its second child

    // --- What the engine needs beside the scene's fields.
    // Set by the scene on the main cat (copies take the main cat's); each
    // neighbour outlives the cats, as the scene's managers do.
    CatNeighbours neighbours;
    engine::Prefab holderPrefab;             // the template copies are spawned from
    engine::RandomSource* random = nullptr;  // none: the game's random source

    float LoveIntensity() const { return loveIntensity; }
    void setLoveIntensity(float value) { loveIntensity = value; }

    // --- States and animation.
    void setState(STATES pState);
    void idle();
    // The idle state unless already idle (a touch after sleeping). Not named
    // awake: that is the engine's set-up step.
    void wakeUp();
    void sleep();
    void BeHappyOnce();
    void beAngry();
    void beBadOnce();
    void beThinking();
    void Equip();
    void Touch();
    void StopAnim();
    void distract() {}
    void eat();
    void jump();
    void PlayEatAnimation(float pScale, float pSpeed);
    void ResetSpeedAnimator();
    void SetDuringCusto(bool pValue);
    void AffectRandomAnimation();

    // --- Display and speech.
    float Appear(float pDelay, bool withoutHappiness);
    float Disappear();
    void AppearAndStopDirect(bool pIdle);
    bool IsDisplayed() const;
    void DisplayBoxAndBody(bool pValue);
    void displayDummyHead(bool pValue);
    void increaseLove();
    void hideLove(bool isLoveHidden);
    void Speak(const std::string& pText, float pDelay);
    // An error in red: the text between the colour tags.
    void SpeakError(const std::string& pText, float pDelay);
    static std::string errorText(const std::string& text);
    void DisplayTuto(const std::string& pText);
    // The same after `pDelay` seconds, as a routine the caller starts (best on the cat itself).
    engine::Routine DisplayTuto(std::string pText, float pDelay);
    void hideBubble();

    // --- Placements (main cat).
    void MoveToLeftBottomCorner(bool WithoutHappiness) override;
    void MoveToLeftTopCornerMenu();
    void MoveToLeftTopCornerShop();
    void MoveToLeftTopCornerGame(engine::Vec3 pPosition, bool withoutHappiness);
    void MoveToLeftTopCornerGame(float x, float y, float z, bool withoutHappiness) override {
        MoveToLeftTopCornerGame(engine::Vec3{x, y, z}, withoutHappiness);
    }
    void MoveToCenterLaunch();
    void MoveToCenterOption();
    void moveForPicture();
    void MoveToCustoShopButton(engine::GameObject* pParent);
    void MoveToLeftTopCornerPopup();
    void MoveToCenterDirect();
    // During a tutorial text over a level: the cat at the foot of the free
    // part of the board's corner, its bubble above it as wide as that part
    // and at its reading size; elsewhere, the left bottom corner.
    void MoveToTutorialSeat(const std::string& pText, bool withoutHappiness);

    // --- Touching the cat.
    void TouchCat();
    void TouchHat();
    void TouchGlasses();
    void TouchCollar();
    void TouchBox();
    void DisplayCusto(Constants_quilmar::ITEM_TYPE pItemType);

    // --- Looks: by catalogue id (an id that matches nothing shows the kind's
    // fallback item), by item, from the profile, and stepping through a kind.
    void SetDefaultPlayerCat(bool pDisplayPouf);
    void SetCustomisationCat(int pValue);
    void SetCustomisationHat(int pValue);
    void SetCustomisationGlasses(int pValue);
    void SetCustomisationCollar(int pValue);
    void SetCustomisationBox(int pValue);
    void SetCustomisationCat(const CustomisationSO::CatClass& pCat);
    void SetCustomisationHat(const CustomisationSO::CommonItemClass& pCommun);
    void SetCustomisationHat(std::shared_ptr<engine::Sprite> pSprite);
    // No item: no glasses.
    void SetCustomisationGlasses(const CustomisationSO::CommonItemClass* pCommun);
    void SetCustomisationGlasses(std::nullptr_t) { SetCustomisationGlasses(static_cast<const CustomisationSO::CommonItemClass*>(nullptr)); }
    void SetCustomisationGlasses(std::shared_ptr<engine::Sprite> pSprite);
    void SetCustomisationCollar(const CustomisationSO::CommonItemClass& pCommun);
    void SetCustomisationBox(const CustomisationSO::CommonItemClass& pCommun);
    void ChangeCustomisationCat(int pValue);
    void ChangeCustomisationHat(int pValue);
    void ChangeCustomisationGlasses(int pValue);
    void ChangeCustomisationCollar(int pValue);
    void ChangeCustomisationBox(int pValue);
    static void SetNativeSize(engine::Image& pImage);
    // A saved look: box, collar, cat, hat and glasses by id, then its theme
    // on the whole interface (a theme id the catalogue lacks gives theme 0).
    void WearCatCode(const CatCode& code, bool storeTheme);

    // --- Copies.
    // A copy of this cat, spawned from the pool for `owner`: not the main
    // cat, no speech bubble, its part buttons and touch targets off, box and
    // body hidden; it shares this cat's neighbours. Null, logged, without a template.
    CatAvatar* SpawnCopy(SpawnableBehaviour& owner) const;

    // --- What hiding the bubble leads to.
    void showTutorialText(const std::string& text) override;
    void returnToRunningLevel() override;

protected:
    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::Animator* getAnimator();
    engine::RandomSource& rng();
    std::shared_ptr<engine::Sprite> spriteNamed(const std::string& name) const;
    void setSprite(engine::Image* image, const std::string& name);
    // Re-parents the holder (when given a parent), kills its tweens and after
    // 0.01 s tweens it in 0.01 s to its anchors, position and, when given, scale.
    void placeHolder(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position, const float* scale,
                     bool elasticScale = false);
    // The bubble's own place, size and scale beside the cat; every placement
    // but the tutorial's puts back the built ones.
    struct BubblePlace {
        engine::Vec2 position, size;
        float scale = 1;
    };
    std::optional<BubblePlace> builtBubble_;
    float bubbleScale_ = 1;
    void placeBubble(const BubblePlace& place);
    void restoreBubble();
    // Counts the holder's placements: a placement waiting for the end of the
    // frame gives way to any made meanwhile.
    int placements_ = 0;
    engine::Routine seatForTutorial(engine::Ref<engine::GameObject> seat, std::string pText, bool withoutHappiness,
                                    int placement);
    bool isMainCat() const { return Instance == this; }
};
