/*
 * Shows the game's own promotions as full-screen ads. A load picks a promotion and decodes its
 * picture; a show builds a panel under the canvas, whose component then counts down, posts the
 * reward and handles the close. The service and its ads share one Shared block, while an ad, its
 * panel and its queued events share one AdState. Callbacks to the game are posted to the scene's
 * MainThreadQueue instead of being called from inside load, showAd or close. Closing drops the
 * promotion, so a further show needs another load.
 */
#include "platform/ads/BuiltInAdService.h"

#include <cmath>
#include <optional>

#include "platform/app/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {

// Held by the service and by each ad it creates, so an ad can still load and show after the
// service is destroyed. The scene is a plain reference and must outlive them all.
struct BuiltInAdService::Shared {
    Scene& scene;
    Ref<GameObject> canvas;
    std::function<std::vector<Promotion>()> promotions;
    Look look;
    // No code here resets it: isAdReady counts on the Ref reading as empty once the panel's object
    // is destroyed.
    Ref<GameObject> panel;  // the one panel on screen
    std::size_t next = 0;   // promotions take turns
};

namespace {

// One ad object's state, shared with the events it has posted and with its
// panel: when the ad object is dropped they find no one to tell.
struct AdState {
    FullScreenAd* ad = nullptr;
    RewardedAd* rewarded = nullptr;
    AdInfo info;
    std::optional<BuiltInAdService::Promotion> loaded;
    std::shared_ptr<Texture2D> picture;
    bool showing = false;
};

// The event holds the state, not the ad, and looks at state->ad when it runs, so an ad destroyed
// between posting and delivery gets no callback.
void later(Scene& scene, const std::shared_ptr<AdState>& state, std::function<void(FullScreenAd&)> event) {
    scene.system<MainThreadQueue>().post([state, event = std::move(event)] {
        if (state->ad) event(*state->ad);
    });
}

// The promotion on screen: counts down, then rewards; a tap on the picture
// opens its address; the close button ends it.
class PromotionPanel : public Component {
public:
    std::shared_ptr<AdState> state;
    Ref<Label> countdown;
    double remaining = 15;
    bool finished = false;

    void close() {
        if (!state) return;
        // Moving the state out leaves the member null, so a second tap on the close button returns
        // at once, update stops before it can reward, and onDestroy has nothing left to do.
        const std::shared_ptr<AdState> ended = std::move(state);
        ended->showing = false;
        ended->loaded.reset();  // an ad is shown once; the next needs a new load
        ended->picture.reset();
        later(scene(), ended, [info = ended->info](FullScreenAd& ad) {
            if (ad.onAdClosed) ad.onAdClosed(info);
        });
        destroy(&gameObject());
    }

protected:
    void update() override {
        if (finished || !state) return;
        remaining -= scene().time().deltaTime;
        if (remaining > 0) {
            // Rounded up: 14.2 seconds left shows 15 and 0.3 shows 1, so 0 never appears; the text
            // is cleared instead.
            if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(remaining)));
            return;
        }
        // Set before the reward is posted and checked at the top, so a panel left open rewards
        // once.
        finished = true;
        if (countdown) countdown->text.clear();
        if (state->rewarded)
            later(scene(), state, [state = state](FullScreenAd&) {
                if (state->rewarded && state->rewarded->onAdRewarded) state->rewarded->onAdRewarded({"reward", 1}, state->info);
            });
    }
    // After close() the state is null, so this acts when the panel goes without it. No close event
    // is posted then, and the promotion stays loaded.
    void onDestroy() override {
        // Gone with the scene (or a new scene): nothing is granted.
        if (state) state->showing = false;
    }
};

GameObject& stretched(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& o = scene.createObject(name, &parent);
    Transform& t = o.transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {0, 0};
    t.setAnchoredPosition({0, 0});
    return o;
}

// One point serves as both anchors and the pivot, so the position runs from that point of the
// parent to the same point of the object: {1, 1} with {-70, -70} sets the corner 70 units inside
// the parent's on both axes.
GameObject& placed(Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    Transform& t = o.transform();
    t.anchorMin = t.anchorMax = t.pivot = anchor;
    t.sizeDelta = size;
    t.setAnchoredPosition(position);
    return o;
}

Label& label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
             Vec2 position, Vec2 size, float fontSize) {
    auto& l = placed(scene, parent, name, anchor, position, size).addComponent<Label>();
    l.text = text;
    l.fontSize = fontSize;
    l.alignment = TextAlignment::Center;
    l.color = Color::white();
    l.raycastTarget = false;
    return l;
}

template <class Base>
class BuiltInAd : public Base {
public:
    BuiltInAd(std::shared_ptr<BuiltInAdService::Shared> service, const std::string& adUnitId)
        : service_(std::move(service)), state_(std::make_shared<AdState>()) {
        state_->ad = this;
        // if constexpr is needed because an interstitial's this does not convert to RewardedAd*,
        // so a plain if would not compile.
        if constexpr (std::is_same_v<Base, RewardedAd>) state_->rewarded = this;
        state_->info = {adUnitId, "", BuiltInAdService::NETWORK};
    }
    // An open panel stays on screen, since it holds the state itself; its later events and its
    // reward then reach no one.
    ~BuiltInAd() override {
        state_->ad = nullptr;
        state_->rewarded = nullptr;
    }

    // Does nothing, and posts nothing, while this ad is on screen. A failed load leaves an earlier
    // loaded promotion in place, because loaded and picture are replaced only after the new
    // picture decodes.
    void load() override {
        if (state_->showing) return;
        Scene& scene = service_->scene;
        std::vector<BuiltInAdService::Promotion> promotions = service_->promotions ? service_->promotions() : decltype(promotions){};
        if (promotions.empty()) return failed(1, "no promotion panel to show");
        // The counter is shared by the service's ads and moves on even if the picture then fails,
        // so the next load can try another. With 3 promotions and next at 4 this takes index 1 and
        // leaves next at 5.
        BuiltInAdService::Promotion promotion = promotions[service_->next++ % promotions.size()];
        PngDecodeResult picture = readPngFile(promotion.picture);
        if (!picture) return failed(2, "the picture " + promotion.picture.string() + " does not decode: " + picture.error);
        state_->picture = std::make_shared<Texture2D>(std::move(*picture.texture));
        state_->loaded = std::move(promotion);
        later(scene, state_, [info = state_->info](FullScreenAd& ad) {
            if (ad.onAdLoaded) ad.onAdLoaded(info);
        });
    }

    // The panel check spans the whole service: while one ad is on screen, no other ad of it is
    // ready.
    bool isAdReady() const override { return state_->loaded && !state_->showing && !service_->panel; }

    void showAd(const std::string& placement) override {
        if (!isAdReady()) {
            Log::warning("ads: no ad ready to show for " + placement);
            return;
        }
        state_->info.placement = placement;
        state_->showing = true;
        Scene& scene = service_->scene;
        GameObject* canvas = service_->canvas.get();
        if (!canvas) {
            state_->showing = false;
            Log::error("ads: no canvas to show the promotion on");
            return;
        }
        const BuiltInAdService::Look& look = service_->look;
        GameObject& panel = stretched(scene, *canvas, "PromotionAd");
        panel.addComponent<Image>().color = Color(0.05f, 0.05f, 0.08f, 0.92f);  // takes every tap behind it
        auto& promotion = panel.addComponent<PromotionPanel>();
        promotion.state = state_;
        promotion.remaining = look.countdownSeconds;

        GameObject& picture = placed(scene, panel, "Picture", {0.5f, 0.5f}, {0, 120}, {640, 640});
        auto& image = picture.addComponent<Image>();
        image.sprite = Sprite::create(state_->picture);
        image.preserveAspect = true;
        auto& open = picture.addComponent<Button>();
        open.targetGraphic = &image;
        // Captures the state instead of this, as the ad may be destroyed while its panel is open.
        // The address then still opens, but no click event arrives.
        open.onClick.addListener([state = state_, scenePtr = &scene] {
            if (!state->loaded || state->loaded->url.empty()) return;
            const std::string url = state->loaded->url;
            later(*scenePtr, state, [info = state->info](FullScreenAd& ad) {
                if (ad.onAdClicked) ad.onAdClicked(info);
            });
            Application::openURL(url);
        });
        label(scene, panel, "Text", state_->loaded->text, {0.5f, 0.5f}, {0, -300}, {700, 160}, look.fontSize);
        promotion.countdown = &label(scene, panel, "Countdown", std::to_string(static_cast<int>(std::ceil(look.countdownSeconds))),
                                     {0, 1}, {90, -90}, {120, 80}, look.fontSize);
        GameObject& close = placed(scene, panel, "Close", {1, 1}, {-70, -70}, {100, 100});
        auto& closeImage = close.addComponent<Image>();
        closeImage.sprite = look.closeIcon;
        auto& closeButton = close.addComponent<Button>();
        closeButton.targetGraphic = &closeImage;
        closeButton.onClick.addListener([&promotion] { promotion.close(); });
        service_->panel = &panel;
        later(scene, state_, [info = state_->info](FullScreenAd& ad) {
            if (ad.onAdDisplayed) ad.onAdDisplayed(info);
        });
    }

private:
    void failed(int code, std::string why) {
        later(service_->scene, state_, [error = AdError{code, std::move(why)}](FullScreenAd& ad) {
            if (ad.onAdLoadFailed) ad.onAdLoadFailed(error);
        });
    }

    std::shared_ptr<BuiltInAdService::Shared> service_;
    std::shared_ptr<AdState> state_;
};

}  // namespace

BuiltInAdService::BuiltInAdService(Scene& scene, GameObject& canvas, std::function<std::vector<Promotion>()> promotions,
                                   Look look)
    : shared_(std::make_shared<Shared>(Shared{scene, &canvas, std::move(promotions), std::move(look), {}, 0})) {}

BuiltInAdService::~BuiltInAdService() = default;

// Checks that a promotions function was given, not that it returns something; an empty list shows
// up later as a failed load with code 1.
bool BuiltInAdService::validateIntegration() {
    if (shared_->canvas && shared_->promotions) return true;
    Log::warning("ads: the built-in service has no canvas or no promotions");
    return false;
}

void BuiltInAdService::init(const std::string& appKey, const std::string& userId) {
    userId_ = userId;
    const bool usable = !appKey.empty() && validateIntegration();
    started_ = usable;
    auto report = [this, usable, appKey] {
        if (usable) {
            if (onInitializationCompleted) onInitializationCompleted(std::string(NETWORK) + " " + appKey);
        } else if (onInitializationFailed) {
            onInitializationFailed({1, appKey.empty() ? "no app key" : "the built-in service cannot show ads here"});
        }
    };
    // As a network answers: on a later frame, on the main thread.
    std::weak_ptr<int> alive = alive_;
    // report holds a raw this, so the posted task first locks alive, which expires together with
    // the service.
    shared_->scene.system<MainThreadQueue>().post([alive, report] {
        if (alive.lock()) report();
    });
}

std::unique_ptr<RewardedAd> BuiltInAdService::createRewardedAd(const std::string& adUnitId) {
    return std::make_unique<BuiltInAd<RewardedAd>>(shared_, adUnitId);
}

std::unique_ptr<InterstitialAd> BuiltInAdService::createInterstitialAd(const std::string& adUnitId) {
    return std::make_unique<BuiltInAd<InterstitialAd>>(shared_, adUnitId);
}

std::string BuiltInAdService::metaData(const std::string& key) const {
    // A key never set and one set to an empty string read the same.
    const auto it = metaData_.find(key);
    return it == metaData_.end() ? std::string() : it->second;
}

GameObject* BuiltInAdService::shownPanel() const { return shared_->panel.get(); }

}  // namespace engine
