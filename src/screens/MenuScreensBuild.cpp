#include "screens/MenuScreensBuild.h"

#include "board/Game.h"
#include "screens/OptionHideHint.h"
#include "screens/OptionScreen.h"
#include "screens/OptionShowGrid.h"
#include "screens/Options.h"
#include "screens/PhoneShapeButton.h"
#include "screens/SoundElement.h"
#include "screens/UiBuild.h"
#include "screens/batterySaver.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kCenter{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
}  // namespace

namespace MenuScreensBuild {

void quickSettingsTab(UiBuild& ui, GameObject& panel, Options& options, Game* game) {
    GameObject& page = ui.rect(panel, "OptionContent", kCenter, {0, -50}, {480, 800});
    page.setActive(false);
    options.optionUI = &page;
    auto settingToggle = [&](const char* name, const char* key, float y) -> engine::Toggle& {
        return ui.toggle(page, name, key, kTop, {0, y}, {440, 90});
    };
    options.soundToggle = &settingToggle("SoundToggle", "option_sound", -60);
    options.musicToggle = &settingToggle("MusicToggle", "option_music", -170);
    options.blindToggle = &settingToggle("BlindToggle", "option_colorblind", -280);
    options.recolorToggle = &settingToggle("RecolorToggle", "option_recolor", -390);
    options.soundToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetSound(on); });
    options.musicToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetMusic(on); });
    options.recolorToggle->onValueChanged.addPersistentListener(options,
                                                                [&options](bool on) { options.SetRecolorOn(on); });
    if (game)
        options.blindToggle->onValueChanged.addPersistentListener(options,
                                                                  [game](bool on) { game->ToggleBlindMode(on); });

    engine::Toggle& tab = ui.toggle(panel, "OptionTab", "tab_settings", kBottom, {0, 15}, {260, 70});
    tab.onValueChanged.addPersistentListener(options, [&options](bool on) {
        if (on) options.DisplayOptionContent();
    });

    GameObject& line = ui.rect(panel, "MessageLine", kTop, {0, -104}, {480, 30});
    options.backgroundTextImage = &ui.image(line, Color(0, 0, 0, 0.25f));
    options.backgroundTextImage->raycastTarget = false;
    options.nameText = &ui.label(line, "Message", "", kCenter, {0, 0}, {470, 30}, 22);
    options.nameText->color = Color::white();
    options.nameText->alignment = engine::TextAlignment::Center;
}

void optionsScreen(UiBuild& ui, GameObject& screen, Options& options, Board* board, BoardUI* boardUI,
                   GameObject* experienceBar) {
    ui.image(screen, Color(1, 0.97f, 0.94f, 1)).raycastTarget = true;
    ui.textKey(screen, "Title", "menu_options", kTop, {0, -200}, {700, 80}, 48).alignment =
        engine::TextAlignment::Center;
    GameObject& column = ui.rect(screen, "Switches", kTop, {0, -300}, {700, 1100});
    float y = 0;
    auto row = [&](const char* name, const char* key) -> engine::Toggle& {
        engine::Toggle& toggle = ui.toggle(column, name, key, kTop, {0, y}, {640, 90});
        y -= 110;
        return toggle;
    };

    auto& sound = screen.addComponent<soundAndMusic>();
    sound.soundToggle = &row("SoundToggle", "option_sound");
    sound.musicToggle = &row("MusicToggle", "option_music");
    sound.soundToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetSound(on); });
    sound.musicToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetMusic(on); });

    auto& battery = screen.addComponent<batterySaver>();
    battery.batteryToggle = &row("BatteryToggle", "option_battery");
    battery.batteryToggle->onValueChanged.addPersistentListener(battery,
                                                                [&battery](bool on) { battery.SetBattery(on); });

    auto& hints = screen.addComponent<OptionHideHint>();
    hints.board = board;
    hints.toggle = &row("HideHintToggle", "option_hide_hints");
    hints.toggle->onValueChanged.addPersistentListener(hints, [&hints](bool on) { hints.Toggle(on); });

    auto& grid = screen.addComponent<OptionShowGrid>();
    grid.boardUI = boardUI;
    grid.toggle = &row("GridToggle", "option_grid");
    grid.toggle->onValueChanged.addPersistentListener(grid, [&grid](bool on) { grid.Toggle(on); });

    auto& notch = screen.addComponent<PhoneShapeButton>();
    notch.sliderxp = experienceBar;
    notch.notchToggle = &row("NotchToggle", "option_notch");
    notch.notchToggle->onValueChanged.addPersistentListener(notch,
                                                            [&notch](bool on) { notch.TogglePhoneShape(on); });

    auto& privacy = screen.addComponent<OptionScreen>();
    privacy.newsToggle = &row("NewsToggle", "option_no_news");
    privacy.shareDataToggle = &row("ShareDataToggle", "option_share_data");
    privacy.targetAdsToggle = &row("TargetAdsToggle", "option_target_ads");
    privacy.newsToggle->onValueChanged.addPersistentListener(privacy, [](bool on) { OptionScreen::setNews(on); });
    privacy.shareDataToggle->onValueChanged.addPersistentListener(privacy,
                                                                  [](bool on) { OptionScreen::setShareData(on); });
    privacy.targetAdsToggle->onValueChanged.addPersistentListener(privacy,
                                                                  [](bool on) { OptionScreen::setTargetAds(on); });
}

}  // namespace MenuScreensBuild
