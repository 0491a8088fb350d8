/*
 * Builds whole menu pages by code: each function hangs widgets on an object it is given, and most
 * add the component that runs the page, store the widgets in its fields and bind the listeners. No
 * saved setting or figure is read while building; the components work later through the fields
 * filled here. Sound and music changes from the quick tab and from the options screen end in the
 * same Options methods. Many callbacks capture their component by reference, so it must outlive
 * the widget that calls them.
 */
#include "screens/MenuScreensBuild.h"

#include "board/Game.h"
#include "online/AuthenticationManager.h"
#include "screens/BugReport.h"
#include "screens/ButtonProgress.h"
#include "screens/OptionHideHint.h"
#include "screens/OptionScreen.h"
#include "screens/OptionShowGrid.h"
#include "screens/Options.h"
#include "screens/PhoneShapeButton.h"
#include "screens/SoundElement.h"
#include "screens/UiBuild.h"
#include "screens/batterySaver.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "screens/DetailedStatPanel.h"
#include "screens/ScreensManager.h"
#include "screens/StatScreen.h"
#include "screens/achievElem.h"
#include "screens/achievementlayerscript.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace MenuScreensBuild {

// The page starts inactive; the tab, once switched on, hands over to
// Options::DisplayOptionContent. The listeners keep a reference to options and the game pointer
// itself, so both must outlive the panel.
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
    // Without a game the colour-blind toggle is still built and stored in options, but gets no
    // listener here, as there is nothing to switch.
    if (game)
        options.blindToggle->onValueChanged.addPersistentListener(options,
                                                                  [game](bool on) { game->ToggleBlindMode(on); });

    engine::Toggle& tab = ui.toggle(panel, "OptionTab", "tab_settings", kBottom, {0, 15}, {260, 70});
    // A toggle reports being switched off as well; only the change to on opens the page, so
    // leaving the tab triggers nothing here.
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

// The board, boardUI and experienceBar pointers are only passed on to components, never
// dereferenced here. Call this once per screen, since each call adds the components and listeners
// again. The result gives the caller the four buttons to reach afterwards.
OptionsScreenButtons optionsScreen(UiBuild& ui, GameObject& screen, Options& options, Board* board, BoardUI* boardUI,
                                   GameObject* experienceBar) {
    ui.image(screen, Color(1, 0.97f, 0.94f, 1)).raycastTarget = true;
    engine::Label& title = ui.textKey(screen, "Title", "menu_options", kTop, {0, -180}, {700, 80}, 48);
    title.alignment = engine::TextAlignment::Center;

    // The support corner: five taps on the title reveal the support's two
    // buttons, on the left above the cat, until the screen is left.
    OptionsScreenButtons buttons;
    GameObject& support = ui.rect(screen, "SupportButtons", kTopLeft, {20, -290}, {230, 200});
    support.setActive(false);
    auto& report = title.gameObject().addComponent<BugReport>();
    report.bugButton = &support;
    // The button added next shares the title's object and has no graphic of its own, so the label
    // has to take touches for taps to be counted.
    title.raycastTarget = true;
    title.gameObject().addComponent<engine::Button>().onClick.addPersistentListener(
        report, [&report] { report.IncrementBugReportCounter(); });
    buttons.supportMail = &ui.button(support, "MailSupport", "support_mail", kTop, {0, 0}, {230, 90},
                                     [&report] { report.SendEMailToSingleRecipient(); });
    buttons.supportBackup = &ui.button(support, "Backup", "support_backup", kTop, {0, -110}, {230, 90},
                                       [&report] { report.launchPopBackup(); });

    // The switches stand right of the cat, who sits in the lower left corner.
    GameObject& column = ui.rect(screen, "Switches", kTopRight, {-20, -270}, {480, 790});
    float y = 0;
    // Each call places one switch and moves y down by 88, so the order of the calls below is the
    // order on screen. Nine switches of height 78 end at 8 * 88 + 78 = 782, within the column's
    // 790; a tenth would need a taller column.
    auto row = [&](const char* name, const char* key) -> engine::Toggle& {
        engine::Toggle& toggle = ui.toggle(column, name, key, kTop, {0, y}, {480, 78});
        y -= 88;
        return toggle;
    };

    auto& sound = screen.addComponent<soundAndMusic>();
    sound.soundToggle = &row("SoundToggle", "option_sound");
    sound.musicToggle = &row("MusicToggle", "option_music");
    sound.soundToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetSound(on); });
    sound.musicToggle->onValueChanged.addPersistentListener(options, [&options](bool on) { options.SetMusic(on); });

    // From battery to notch, each component both holds its toggle and handles its changes, so the
    // listener captures the component itself.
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

    // One component holds the three privacy switches, but no listener captures it. The news
    // listener looks up the ScreensManager at the moment of the change and does nothing without
    // one; the other two call static methods.
    auto& privacy = screen.addComponent<OptionScreen>();
    privacy.newsToggle = &row("NewsToggle", "option_no_news");
    privacy.shareDataToggle = &row("ShareDataToggle", "option_share_data");
    privacy.targetAdsToggle = &row("TargetAdsToggle", "option_target_ads");
    privacy.newsToggle->onValueChanged.addPersistentListener(privacy, [](bool on) {
        if (ScreensManager::instance) ScreensManager::instance->setNews(on);
    });
    privacy.shareDataToggle->onValueChanged.addPersistentListener(privacy,
                                                                  [](bool on) { OptionScreen::setShareData(on); });
    privacy.targetAdsToggle->onValueChanged.addPersistentListener(privacy,
                                                                  [](bool on) { OptionScreen::setTargetAds(on); });

    // Below the switches: the old save's reimport, and the full re-download,
    // which takes everything downloaded away first and so asks to be held.
    engine::Button& reimport = ui.button(screen, "ReimportButton", "option_reimport_save", kBottomRight, {-20, 150},
                                         {480, 80});
    auto& reimportSave = reimport.gameObject().addComponent<ReimportOldSaveButton>();
    reimport.onClick.addPersistentListener(reimportSave, [&reimportSave] { reimportSave.ReimportSave(); });
    reimport.gameObject().addComponent<SoundElement>();
    buttons.reimport = &reimport;
    // No click callback is given, so a plain tap starts nothing here; the action hangs on the
    // resolution event of the ButtonProgress below.
    engine::Button& redownload = ui.button(screen, "RedownloadButton", "hold_to_redownload", kBottomRight,
                                           {-20, 50}, {480, 80});
    GameObject& fill = ui.stretch(redownload.gameObject(), "HoldFill");
    // First among the button's children, so the label that follows is drawn over the fill and
    // stays readable.
    fill.setSiblingIndex(0);
    engine::Image& fillImage = ui.image(fill, Color(0.31f, 0.78f, 0.47f, 0.6f), "ui/button");
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    fillImage.raycastTarget = false;
    // The label is looked up by its child name; if none is found, the text simply keeps its size.
    if (GameObject* label = redownload.gameObject().find("Label"))
        if (auto* text = label->getComponent<engine::Label>()) text->fontSize = 26;
    auto& hold = redownload.gameObject().addComponent<ButtonProgress>();
    hold.m_FillImage = &fillImage;
    hold.m_ResolutionEvent.addPersistentListener(hold, [] {
        if (ScreensManager::instance) ScreensManager::instance->RedownloadAllLevels();
    });
    buttons.redownload = &redownload;
    return buttons;
}

}  // namespace MenuScreensBuild

namespace {

// Shared by the statistics and achievements pages. The options screen above writes the same colour
// out itself, so a change of page colour has to be made in both places.
const Color kPage{1, 0.97f, 0.94f, 1};

// Returns the label it was given, so a creation call can be wrapped and its result stored in one
// expression.
engine::Label& inked(engine::Label& label, engine::TextAlignment alignment) {
    label.color = kInk;
    label.alignment = alignment;
    return label;
}

// A bar that shows a value out of a maximum.
engine::Slider& gaugeBar(UiBuild& ui, GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& bar = ui.rect(parent, name, anchor, position, size);
    ui.image(bar, Color::white(), "ui/gauge_back").raycastTarget = false;
    GameObject& fill = ui.stretch(bar, "Fill");
    ui.image(fill, Color(0.31f, 0.78f, 0.47f, 1), "ui/gauge_fill").raycastTarget = false;
    // The value shows through fillRect, the child made above. The slider is not interactable, so a
    // player cannot drag the figure it displays.
    auto& slider = bar.addComponent<engine::Slider>();
    slider.fillRect = &fill;
    slider.interactable = false;
    return slider;
}

// A figure of the statistics: its name on the left, its value on the right.
engine::Label& figure(UiBuild& ui, GameObject& parent, const char* name, const char* key, float y) {
    GameObject& row = ui.rect(parent, name, kTop, {0, y}, {700, 56});
    inked(ui.textKey(row, "Name", key, kTopLeft, {0, 0}, {420, 56}, 30), engine::TextAlignment::Left);
    // Only the value label goes back to the caller; the whole row is reached as its parent.
    return inked(ui.label(row, "Value", "", kTopRight, {0, 0}, {270, 56}, 30), engine::TextAlignment::Right);
}

}  // namespace

namespace MenuScreensBuild {

// One StatScreen, placed on the screen's object, serves both pages. The footer's listeners capture
// the same component that is returned, so it must stay on the screen as long as they do.
StatScreen& statScreen(UiBuild& ui, GameObject& screen, GameObject& details) {
    ui.image(screen, kPage).raycastTarget = true;
    auto& stats = screen.addComponent<StatScreen>();

    GameObject& header = ui.rect(screen, "Header", kTop, {0, -170}, {720, 230});
    stats.header = &header;
    inked(ui.textKey(header, "Title", "stat_title", kTop, {0, 0}, {700, 70}, 44), engine::TextAlignment::Center);
    inked(ui.textKey(header, "AchievementsName", "stat_achievements", kTop, {0, -85}, {700, 46}, 30),
          engine::TextAlignment::Center);
    // The bar and the count share a middle line: -155 less half of 30 and -143 less half of 54
    // both give -170.
    stats.AchievementSlider = &gaugeBar(ui, header, "AchievementSlider", kTop, {-80, -155}, {520, 30});
    stats.nbAchievementCompleted =
        &inked(ui.label(header, "AchievementCount", "", kTop, {270, -143}, {150, 54}, 32), engine::TextAlignment::Left);

    // Nine rows a little closer than their height, so the last stays above the
    // cat in the lower left corner and the footer's buttons on the right.
    GameObject& body = ui.rect(header, "Figures", kTop, {0, -215}, {700, 540});
    // The figures are children of the header, so moving or hiding it takes them along. Offsets
    // step by 54, from 0 down to -486 for the tenth row, which starts hidden.
    stats.starsCollected = &figure(ui, body, "Stars", "stat_stars", 0);
    stats.playTime = &figure(ui, body, "PlayTime", "stat_play_time", -54);
    stats.totalItemsOwned = &figure(ui, body, "Items", "stat_items", -108);
    stats.collectionValue = &figure(ui, body, "CollectionValue", "stat_collection", -162);
    stats.coinsCollected = &figure(ui, body, "CoinsEarned", "stat_coins", -216);
    stats.tileCoins = &figure(ui, body, "TileCoins", "stat_tile_coins", -270);
    stats.magicTiles = &figure(ui, body, "GoldenTiles", "stat_golden_tiles", -324);
    stats.FishsCollected = &figure(ui, body, "Fish", "stat_fish", -378);
    stats.week_number = &figure(ui, body, "LastWeek", "stat_last_week", -432);
    stats.myScore = &figure(ui, body, "MyRank", "stat_my_rank", -486);
    // The stored label is the value, so its parent is the row: hiding that removes name and value
    // together and leaves nine visible rows.
    stats.myScore->gameObject().parent()->setActive(false);

    // Above the cat, who sits in the lower left corner of the menus.
    GameObject& footer = ui.rect(screen, "Footer", kBottom, {0, 150}, {720, 80});
    stats.footer = &footer;
    // The footer is only 80 high and serves as an anchor for a taller stack: buttons of height 80
    // stand every 90, two above its middle, one on it and one below.
    ui.button(footer, "DetailsButton", "stat_details", {1, 0.5f}, {-20, 180}, {260, 80},
              [&stats] { stats.detailOfItemOwned(); });
    ui.button(footer, "AchievementsButton", "stat_achievements", {1, 0.5f}, {-20, 90}, {260, 80},
              [] { ScreensManager::instance->displayAchievements(); });
    ui.button(footer, "ScoresButton", "stat_scores", {1, 0.5f}, {-20, 0}, {260, 80},
              [] { ScreensManager::instance->DisplayScoreMenu(); });
    // In the buttons' column: the cat covers the footer's left end.
    GameObject& google = ui.button(footer, "GoogleScoreButton", "stat_google_scores", {1, 0.5f}, {-20, -90}, {260, 80},
                                   [&stats] { stats.getOldDeviceHighscores(); })
                             .gameObject();
    google.setActive(false);
    stats.googleScoreButton = &google;
    // Evaluated at each call, so a connection made after the screen was built counts. Without an
    // AuthenticationManager the answer is false.
    stats.isGoogleConnected = [] {
        const AuthenticationManager* manager = AuthenticationManager::Instance;
        return manager && manager->whatIsConnected[static_cast<int>(AuthenticationManager::ConnexionKind::Google)];
    };

    // The detail page: epic items and all items of each kind.
    stats.details = &details;
    ui.image(details, kPage).raycastTarget = true;
    inked(ui.textKey(details, "Title", "stat_details", kTop, {0, -170}, {700, 70}, 44),
          engine::TextAlignment::Center);
    // The place of a key in this list is the index of its panel in itemDetails: 0 for cats, 4 for
    // themes. Reordering the list means matching the code that fills itemDetails, or numbers land
    // under the wrong kind.
    const char* kinds[5] = {"stat_cats", "stat_hats", "stat_collars", "stat_boxes", "stat_themes"};
    // Five panels between the title and the cat in the lower left corner.
    for (int k = 0; k < 5; ++k) {
        GameObject& panel = ui.rect(details, std::string("Detail") + std::to_string(k), kTop,
                                    {0, -245 - 127.0f * static_cast<float>(k)}, {700, 120});
        ui.image(panel, Color(1, 1, 1, 0.7f), "ui/panel").type = engine::Image::Type::Sliced;
        auto& detail = panel.addComponent<DetailedStatPanel>();
        detail.sectionName = &inked(ui.textKey(panel, "Section", kinds[k], kTopLeft, {25, -6}, {650, 40}, 28),
                                    engine::TextAlignment::Left);
        inked(ui.textKey(panel, "EpicName", "stat_epic", kTopLeft, {25, -48}, {320, 30}, 22),
              engine::TextAlignment::Left);
        detail.epic = &inked(ui.label(panel, "Epic", "", kTopLeft, {25, -80}, {320, 36}, 26),
                             engine::TextAlignment::Left);
        detail.title = &inked(ui.textKey(panel, "TotalName", "stat_owned", kTopRight, {-25, -48}, {320, 30}, 22),
                              engine::TextAlignment::Right);
        detail.total = &inked(ui.label(panel, "Total", "", kTopRight, {-25, -80}, {320, 36}, 26),
                              engine::TextAlignment::Right);
        stats.itemDetails[static_cast<std::size_t>(k)] = &detail;
    }
    return stats;
}

// The view clips, the board inside it grows with its rows, and the layer component receives the
// board, the scroll rect and the row template. No row is made here.
achievementlayerscript& achievementsScreen(UiBuild& ui, GameObject& screen) {
    ui.image(screen, kPage).raycastTarget = true;
    inked(ui.textKey(screen, "Title", "stat_achievements", kTop, {0, -170}, {700, 70}, 44),
          engine::TextAlignment::Center);
    GameObject& view = ui.rect(screen, "Rows", kTop, {0, -250}, {730, 1080});
    // The mask takes its shape from this image, whose alpha of 0.01 keeps it all but invisible.
    ui.image(view, Color(1, 1, 1, 0.01f));
    view.addComponent<engine::Mask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // The height starts at 0 and comes from the rows: the layout group adds up their heights and
    // the fitter applies the sum. Ten rows give 10 * 150 + 9 * 16 = 1644, of which the view shows
    // 1080.
    GameObject& board = ui.rect(view, "Board", kTop, {0, 0}, {730, 0});
    auto& column = board.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 16;
    column.childForceExpandHeight = false;
    column.childForceExpandWidth = false;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    board.addComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &board;

    auto& layer = screen.addComponent<achievementlayerscript>();
    layer.achievementboard = &board;
    layer.scrollRect = &scroll;
    layer.achievementPrefab.name = "AchievementRow";
    layer.achievementPrefab.active = false;
    // Stored in the template to be run later for a row, so it captures nothing and makes its own
    // UiBuild from the row's scene; the outer ui may be gone by then.
    layer.achievementPrefab.build = [](GameObject& row) {
        UiBuild ui(row.scene());
        row.transform().sizeDelta = {710, 150};
        // The LayoutElement repeats the size set above for the layout group and the fitter, so a
        // new row size has to be written in both places.
        row.addComponent<engine::LayoutElement>().preferredHeight = 150;
        row.getComponent<engine::LayoutElement>()->preferredWidth = 710;
        ui.image(row, Color::white(), "ui/panel").type = engine::Image::Type::Sliced;
        auto& elem = row.addComponent<achievElem>();
        GameObject& icon = ui.rect(row, "Icon", {0, 0.5f}, {15, 0}, {110, 110});
        elem.achievIcon = &ui.image(icon, Color(1, 1, 1, 0.35f), "ui/star_empty");
        // The text boxes run from 140 to 530 in the 710 wide row and the bar starts at 710 - 15 -
        // 160 = 535, so wider ones would run into it.
        elem.achievName = &inked(ui.label(row, "Name", "", kTopLeft, {140, -12}, {390, 48}, 28),
                                 engine::TextAlignment::Left);
        elem.achievDescription = &inked(ui.label(row, "Description", "", kTopLeft, {140, -62}, {390, 80}, 24),
                                        engine::TextAlignment::TopLeft);
        // Built like gaugeBar, with the same sprites and colours, so a change of look has to be
        // made in both.
        GameObject& barObject = ui.rect(row, "Progress", {1, 0.5f}, {-15, -25}, {160, 22});
        ui.image(barObject, Color::white(), "ui/gauge_back").raycastTarget = false;
        GameObject& fill = ui.stretch(barObject, "Fill");
        ui.image(fill, Color(0.31f, 0.78f, 0.47f, 1), "ui/gauge_fill").raycastTarget = false;
        auto& slider = barObject.addComponent<engine::Slider>();
        slider.fillRect = &fill;
        slider.interactable = false;
        elem.progBar = &barObject.addComponent<AchievementProgressionBar>();
        elem.poucentage = &inked(ui.label(row, "Percentage", "", {1, 0.5f}, {-15, 20}, {160, 46}, 28),
                                 engine::TextAlignment::Right);
        // The star, the chest button and the bar share the right end of the row: the chest spans
        // 570 to 680, the bar 535 to 695. Only the star is hidden here, so achievElem has to
        // settle which of them show.
        GameObject& validated = ui.rect(row, "Validated", {1, 0.5f}, {-40, 0}, {100, 100});
        ui.image(validated, Color::white(), "ui/star_full").raycastTarget = false;
        validated.setActive(false);
        elem.validated = &validated;
        elem.chestButton = &ui.button(row, "ChestButton", "", {1, 0.5f}, {-30, 0}, {110, 110});
        ui.image(ui.stretch(elem.chestButton->gameObject(), "Chest"), Color::white(), "Chests/wood_closed")
            .raycastTarget = false;
        // This is the button's own object, so switching it off removes the picture and the tap
        // together.
        elem.chest = &elem.chestButton->gameObject();
    };
    return layer;
}

// Adds no component of its own, since both buttons only pass on to the ScreensManager. At 0 and
// -140, with a height of 110, they leave 30 between them.
void personnalScreen(UiBuild& ui, GameObject& screen) {
    GameObject& column = ui.rect(screen, "PersonnalButtons", kCenter, {0, 0}, {560, 300});
    ui.button(column, "StatsButton", "stat_title", kTop, {0, 0}, {520, 110},
              [] { ScreensManager::instance->displayStatMenu(); });
    ui.button(column, "OptionsButton", "menu_options", kTop, {0, -140}, {520, 110},
              [] { ScreensManager::instance->DisplayOptionMenu(); });
}

}  // namespace MenuScreensBuild
