/*
 * Plays through the shop by pressing named controls and compares the texts, pictures and marks on
 * screen with the purchase record, the save file and the recorded service pages. Most tests open
 * the shop with an exact balance, select a tab and an item, press its buy key and read the money
 * that is left. Balances are chosen so that the remainder proves each price, with achievement
 * rewards counted in where spending triggers them. The shop, the world and the open slot share one
 * state, so money and unlocked levels have to be set before the shop is opened. Video offers and
 * pop-ups depend on frame counts and need waits between presses.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "source/achive/AchiveAnimation.h"
#include "source/framework/Amath.h"
#include "source/shop/Shop.h"
#include "source/shop/ShopFreeMoneyMenu.h"
#include "source/unitAll/my/skill/BaseSkill.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using Notice = engine::VideoAds::Notice;

// Frames to wait after opening the offer before its keys can be pressed.
constexpr int offerGrowthFrames = 21;

/// What a new player taps at each step of the tutorial.
constexpr std::array tutorialTaps{Shop::weaponTab, "damage",         "buyWeapon", Shop::skillTab, "skill_cont_1",
                                  "buySkill",      Shop::passiveTab, "pass_a_1",  "buy_pass"};

// Gives the tests a slot whose tutorial is already done, ways into the shop, and readers that
// translate what is on screen into names. Tests of the tutorial set the help_shop flag back to
// false before they enter the shop.
class ShopTest : public GameTest {
protected:
    ShopTest() { openVeteranSlot(); }

    static ShopDataBase& record() { return world().shopDataBase(); }

    // Replaces a shop that is already open, so one test can visit several times with different
    // balances.
    void openShop(int money, int levelOpen = 2) {
        if (const auto shop = Shop::current())
            shop->destroy();
        // addMoney takes a difference: with 300 in hand and 100 wanted it adds -200, which makes
        // the balance exact whatever was earned before.
        world().addMoney(money - world().myMoney);
        world().levelOpen = levelOpen;
        world().openShop();
        // Cleared after the opening, so a test counts just the sounds and pages of its own
        // presses.
        sounds.clear();
        services->pages.clear();
    }

    void pressAll(std::initializer_list<std::string_view> names) {
        for (const auto name : names)
            press(name);
    }

    /// Waits for the menu that ends a level, and presses its way out.
    void leaveForShopBy(std::string_view button) {
        waitUntil([&] { return find(button) != nullptr; });
        // find sees the button as soon as it exists, which can be before it takes a press.
        wait(60);
        press(button);
        waitForShop();
    }

    void waitForShop() {
        // Both conditions matter: a shop can exist while the world does not yet take touches.
        waitUntil([] { return Shop::current() && world().touchable; });
    }

    void restartAndChooseTheSlot() {
        restartProgram();
        wait(60);
        press("play");
        wait(60);
        press("Profile_1_cont");
        waitForShop();
    }

    void openOffer() {
        press("freeMoney");
        wait(offerGrowthFrames);
    }

    static size_t offersOpen() { return all<ShopFreeMoneyMenu>().size(); }

    // The field must be on screen and be a TextField; find's result is used without a check, and
    // the cast throws on another type.
    static std::string textOf(std::string_view field) { return dynamic_cast<TextField&>(*find(field)).text; }

    /// The name in the shop's atlas of the picture that an image or a button shows.
    static std::string pictureOf(const DisplayObject& object) {
        const auto* image = dynamic_cast<const Image*>(&object);
        // Anything but an Image is searched through its first child, again and again, until an
        // Image turns up. The path must therefore lead to one.
        if (!image)
            return pictureOf(*object.children().front());
        for (const auto& [name, texture] : World::assets().getTextureAtlas("shop")->textures()) {
            if (texture == image->texture)
                return name;
        }
        // Reached when the texture does not belong to the shop's atlas.
        return "";
    }

    /// The pictures of a tile's pieces of that name.
    static std::vector<std::string> piecesOf(std::string_view tile, std::string_view piece) {
        // Filled in child order, so a row of stars can be compared piece by piece.
        std::vector<std::string> pictures;
        for (const auto& child : find(tile)->children()) {
            if (child->name == piece)
                pictures.push_back(pictureOf(*child));
        }
        return pictures;
    }

    /// Whether an attention mark stands on a control.
    static bool isMarked(std::string_view control) {
        // A mark is known by place alone: a playing MovieClip whose centre lies within the
        // control. Stopped clips do not count.
        const Rect bounds = find(control)->stageBounds();
        return std::ranges::any_of(all<MovieClip>(), [&](const auto& mark) {
            return mark->isPlaying() && bounds.contains(mark->stageBounds().centre());
        });
    }

    // Finds the running step by its hint, counted from 1 to match the hint names; 0 means that no
    // hint is shown.
    static int tutorialStep() {
        for (int step = 1; step <= std::ssize(tutorialTaps); ++step) {
            if (find("shop_help_" + std::to_string(step)))
                return step;
        }
        return 0;
    }
};

TEST_F(ShopTest, ANewPlayerWinsFollowsTheTutorialAndKeepsWhatHeBought) {
    record().setParamsFirst("help_shop", false);
    startBattle(1, {{}});
    leaveForShopBy("next");
    EXPECT_TRUE(showsText("$ 521"));
    for (int step = 1; step <= std::ssize(tutorialTaps); ++step) {
        ASSERT_EQ(tutorialStep(), step);
        // Steps count from 1 and the array from 0. The three purchases cost 100, 300 and 100,
        // which takes the 521 down to the 21 checked below.
        press(tutorialTaps[step - 1]);
    }
    EXPECT_EQ(tutorialStep(), 0);
    press(Shop::mapTab);

    // The first round ends inside level 2, and the second starts the program again and must find
    // the same purchases in the stored slot.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "straight away");
        if (restarted)
            restartAndChooseTheSlot();
        EXPECT_TRUE(showsText("$ 21"));
        press("play_level");
        waitUntil([] { return world().currLevel && world().touchable; });
        EXPECT_EQ(currentLevel().getCurrLevelId(), 2);
        // The next three checks match the three purchases: the damage part, skill 1 and the first
        // passive of line a.
        EXPECT_EQ(hero().stats().minDamage, 8);
        EXPECT_EQ(hero().skill().getSkillName(), "skill_1");
        EXPECT_EQ(hero().maxHP(), 240);
    }
}

TEST_F(ShopTest, TheTutorialCanBeFinishedWithNoMoneyAfterADefeat) {
    record().setParamsFirst("help_shop", false);
    startArena(1);
    hero().setDamage(1000);
    world().addMoney(-world().myMoney); // The first defeat has paid an achievement.
    leaveForShopBy("quit");

    int offersDeclined = 0;
    for (const char* control : tutorialTaps) {
        press(control);
        // Without money a buy key brings up the video offer. Declining it must still move the
        // tutorial on, which happens at the weapon, the skill and the passive, hence 3.
        if (offersOpen() > 0) {
            wait(offerGrowthFrames);
            press("no");
            ++offersDeclined;
        }
    }
    EXPECT_EQ(offersDeclined, 3);
    EXPECT_EQ(tutorialStep(), 0);
    EXPECT_TRUE(record().flag("help_shop"));
    EXPECT_TRUE(showsText("$ 0"));
    pressAll({Shop::mapTab, "play_level"});
    waitUntil([] { return world().currLevel != nullptr; });
}

TEST_F(ShopTest, TheTutorialAnswersOnlyWhatItAsksForButAllowsAChangeOfMind) {
    record().setParamsFirst("help_shop", false);
    openShop(600);
    // Step 1 waits for the weapon tab, so all of these must be ignored, without even a click
    // sound.
    pressAll({"home_btn", "freeMoney", "music", "level_1", "play_level", Shop::skillTab});
    EXPECT_THAT(sounds, ElementsAre());

    // Choosing crit after damage keeps step 3 and changes what will be bought, as the weapon level
    // below confirms.
    pressAll({Shop::weaponTab, "damage", "crit"});
    EXPECT_EQ(tutorialStep(), 3);
    pressAll({"buyWeapon", Shop::skillTab, "skill_cont_2", "skill_cont_10"});
    EXPECT_EQ(record().weaponLevel(WeaponPart::crit), 1);
    EXPECT_EQ(tutorialStep(), 5);
    press("skill_cont_1");
    EXPECT_FALSE(record().flag("help_shop"));
    // The flag is set here, three steps before the end, so a player who leaves during the passives
    // has finished the tutorial as far as the record goes.
    press("buySkill");
    EXPECT_TRUE(record().flag("help_shop"));

    pressAll({Shop::passiveTab, "pass_a_2", "pass_a_1", "pass_b_1"});
    EXPECT_EQ(tutorialStep(), 9);
    press("buy_pass");
    EXPECT_TRUE(record().ownsPassive(PassiveLine::b, 1));
    // 600 less 100 for the part, 300 for the skill and 100 for the passive.
    EXPECT_TRUE(showsText("$ 100"));
    EXPECT_EQ(timesPlayed("buy"), 3);
}

TEST_F(ShopTest, TheTabsAreMarkedWhileTheMoneyCoversSomethingBehindThem) {
    // The balances lie one below and exactly on the two cheapest prices: 100 for a rifle part or a
    // passive, 300 for a skill.
    for (const auto& [money, cheapThings, skill] :
         {std::tuple{99, false, false}, {100, true, false}, {299, true, false}, {300, true, true}}) {
        openShop(money);
        EXPECT_EQ(isMarked(Shop::weaponTab), cheapThings) << money;
        EXPECT_EQ(isMarked(Shop::passiveTab), cheapThings) << money;
        EXPECT_EQ(isMarked(Shop::skillTab), skill) << money;
    }
    // With each part at its highest level there is nothing left to buy, so even a large balance
    // must not mark the tab. The levels are set before the shop is built.
    for (const WeaponPart part : allWeaponParts)
        record().setWeaponLevel(part, ShopDataBase::highestWeaponLevel);
    openShop(99'999);
    EXPECT_FALSE(isMarked(Shop::weaponTab));
}

TEST_F(ShopTest, EachTabHasItsCaptionAndForgetsItsSelectionWhenLeft) {
    openShop(0);
    for (const auto& [tab, caption, control, description] :
         {std::tuple{Shop::weaponTab, "RIFFLE UPGRADE", "fireRate", "Increases the fire rate"},
          {Shop::skillTab, "LAUNCHER UPGRADE", "skill_cont_11", "Chain of explosions covers all area"},
          {Shop::passiveTab, "UPGRADES", "pass_c_1", "+3% to the chance of bonus drop"},
          {Shop::achievementTab, "ACHIEVEMENTS", "achive_24", "Earn 55 stars"}}) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(showsText("MISSIONS"));
        EXPECT_FALSE(find("alpha"));
        // Pressing the open tab a second time must keep the selection, so the description is still
        // there afterwards.
        pressAll({tab, control, tab});
        EXPECT_TRUE(showsText(caption));
        EXPECT_TRUE(find("alpha")->stageBounds().contains(find(tab)->stageBounds().centre()));
        EXPECT_EQ(textOf("text_description"), description);

        // Going to the map and back is what drops the selection. The two texts are joined so that
        // one comparison proves both empty.
        pressAll({Shop::mapTab, tab});
        EXPECT_EQ(textOf("text_description") + textOf("text_cost"), "");
        EXPECT_FALSE(find("buyWeapon") || find("buySkill") || find("buy_pass"));
        press(Shop::mapTab);
    }
    // Six presses for each of the four tabs, the repeated one included.
    EXPECT_EQ(timesPlayed("click"), 24);
}

TEST_F(ShopTest, TheMapShowsStatesAndStarsAndPlaysOnlyUnlockedStages) {
    record().recordStars(3, 2);
    openShop(0, 7);
    // Two recorded stars give two open pictures and a closed one. An unlocked stage without stars
    // shows three closed, and a locked stage has no star pieces.
    EXPECT_THAT(piecesOf("level_3", "star"), ElementsAre("starMapOpen", "starMapOpen", "starMapClose"));
    EXPECT_THAT(piecesOf("level_7", "star"), ElementsAre("starMapClose", "starMapClose", "starMapClose"));
    EXPECT_THAT(piecesOf("level_8", "star"), ElementsAre());
    for (const auto& [tile, strip] :
         {std::pair{"level_6", "liniyaOpen"}, {"level_7", "liniyachois"}, {"level_8", "liniyaClose"}})
        EXPECT_THAT(piecesOf(tile, "status"), ElementsAre(strip));

    // A locked stage can be selected and shows its name, but offers no play key.
    press("level_18");
    EXPECT_EQ(textOf("text_names") + textOf("text_description"), "Stage 18");
    EXPECT_FALSE(find("play_level"));
    // Coming back to the map selects the newest unlocked stage in place of the one chosen before.
    pressAll({Shop::skillTab, Shop::mapTab});
    EXPECT_EQ(textOf("text_names"), "Stage 7");

    // 21 means that all 20 stages are won, so there is no newest stage to select and no play key
    // until a stage is chosen.
    openShop(0, 21);
    EXPECT_FALSE(find("play_level"));
    pressAll({"level_12", Shop::skillTab, Shop::mapTab});
    EXPECT_EQ(textOf("text_names"), "");
    // The name is blank after the change of tabs, yet play_level still starts stage 12. The home
    // press straight after it must not interfere.
    pressAll({"play_level", "home_btn"});
    waitUntil([] { return world().currLevel && world().touchable; });
    EXPECT_EQ(currentLevel().getCurrLevelId(), 12);
    EXPECT_FALSE(Shop::current());
}

TEST_F(ShopTest, APurchaseNeedsItsWholePriceAndReachesTheDiskWithIt) {
    // Each row is tab, control, buy key, price and the page that a purchase reports.
    const std::tuple<const char*, const char*, const char*, int, const char*> goods[] = {
        {Shop::weaponTab, "lanche", "buyWeapon", 100, "Buy_WeaponUpg_lanche"},
        {Shop::skillTab, "skill_cont_4", "buySkill", 1600, "Buy_Skill_4"},
        {Shop::passiveTab, "pass_c_1", "buy_pass", 100, "Buy_Pass_c_1"},
    };
    const auto onDisk = [this] { return Json::parse(storage.files.at("profile_1.json")); };
    for (const auto& [tab, control, key, price, page] : goods) {
        SCOPED_TRACE(page);
        // One coin short of the price, so the purchase must fail and leave the slot's store as it
        // was.
        openShop(price - 1);
        const Json poor = SaveSlot(1).store();
        // A running video wait holds the offer back; with the wait at 0 the same press opens it.
        world().videoWait = 1;
        pressAll({tab, control, key});
        EXPECT_EQ(offersOpen(), 0U);
        world().videoWait = 0;
        press(key);
        EXPECT_EQ(offersOpen(), 1U);
        EXPECT_EQ(SaveSlot(1).store(), poor);
        // The weapon key reports its page on a refused press too, so two refusals give 2. The
        // skill and passive keys report nothing when refused.
        EXPECT_EQ(timesViewed(page), std::string(key) == "buyWeapon" ? 2 : 0);

        openShop(price);
        pressAll({tab, control});
        // Lets the save from the opening reach the disk, so the next change in the file comes from
        // the purchase.
        wait(30);
        const Json before = onDisk();
        EXPECT_TRUE(isMarked(control));
        press(key);
        EXPECT_FALSE(isMarked(control));
        EXPECT_TRUE(showsText("$ 0"));
        EXPECT_THAT(services->pages, ElementsAre(page));
        // Stops at the first change of the file, so the money and the goods must both be in that
        // same write.
        waitUntil([&] { return onDisk() != before; }, 30);
        EXPECT_EQ(onDisk()["myMoney"], 0);
        EXPECT_NE(onDisk()["shopDB"], before["shopDB"]);
    }
}

TEST_F(ShopTest, EachRiflePartClimbsToItsEighthLevel) {
    // The eight prices add up to 18,800, and four parts make 75,200, so the last purchase brings
    // the balance down to the rewards alone.
    openShop(75'200);
    press(Shop::weaponTab);
    for (const auto& [part, piece, prefix] : {std::tuple{"damage", "magazin", "gb_"},
                                              {"crit", "barred", "b_"},
                                              {"fireRate", "gunBody", "m_"},
                                              {"lanche", "launcher", "l_"}}) {
        press(part);
        int level = 0;
        for (const int price : {100, 200, 500, 1000, 2000, 3000, 5000, 7000}) {
            // The picture is numbered one ahead of the purchases made: 1 is shown at the price of
            // 100 and 8 at the price of 7000.
            EXPECT_EQ(pictureOf(*find(piece)), prefix + std::to_string(++level));
            EXPECT_EQ(textOf("text_cost"), "$ " + std::to_string(price));
            press("buyWeapon");
        }
        EXPECT_EQ(textOf("text_cost"), "Max upgrade");
        EXPECT_FALSE(find("buyWeapon"));
        EXPECT_DOUBLE_EQ(find(std::string("polzunok_") + part)->rotation, Amath::toRadians(160));
    }
    // 400, 1200 and 1500 from the achievement table.
    EXPECT_TRUE(showsText("$ 3100")) << "Spender, Full upgrade and Full set have paid";
}

TEST_F(ShopTest, ABoughtSkillIsLoadedAndAnEarlierOneCanBeLoadedAgain) {
    // Covers skill 1 at 300 and skill 12 at 20,000 exactly; what is left is the 400 and the 10,000
    // that the achievements pay.
    openShop(20'300);
    pressAll({Shop::skillTab, "skill_cont_1", "buySkill", "skill_cont_12", "buySkill"});
    EXPECT_EQ(record().equippedSkill(), 12);
    // The skill in use offers neither a buy key nor a load key. A bought one that is not in use
    // offers load.
    EXPECT_EQ(textOf("text_cost"), "Loaded");
    EXPECT_FALSE(find("buySkill") || find("load"));
    EXPECT_TRUE(showsText("$ 10400")) << "Spender and PFG-9K have paid";

    press("skill_cont_1");
    EXPECT_EQ(textOf("text_cost"), "Bought");
    press("load");
    EXPECT_EQ(record().equippedSkill(), 1);
    EXPECT_FALSE(find("load"));
    for (const auto& [tile, status] :
         {std::pair{"skill_cont_1", "loaded"}, {"skill_cont_12", "bought"}, {"skill_cont_2", "notBuy"}})
        EXPECT_THAT(piecesOf(tile, "status"), ElementsAre(status));
    // Skill 2 is not bought and carries an attention piece on its tile.
    EXPECT_EQ(piecesOf("skill_cont_2", "attent").size(), 1U);
}

TEST_F(ShopTest, PassivesAreBoughtInOrder) {
    openShop(16'600);
    // pass_b_3 shows its price but no buy key, because the passives before it in line b are not
    // owned.
    pressAll({Shop::passiveTab, "pass_b_1", "pass_b_3"});
    EXPECT_EQ(textOf("text_cost"), "$ 500");
    EXPECT_FALSE(find("buy_pass"));

    for (const std::string line : {"a", "b"}) {
        for (int position = 1; position <= ShopDataBase::passivesInLine; ++position) {
            const std::string button = "pass_" + line + "_" + std::to_string(position);
            // An unowned passive carries a filter, which the purchase takes away. The videlen
            // piece must be beside each passive at the moment its turn has come.
            EXPECT_TRUE(find(button)->filter);
            EXPECT_TRUE(find(button)->parent()->getChildByName("videlen"));
            pressAll({button, "buy_pass"});
            EXPECT_FALSE(find(button)->filter);
            EXPECT_EQ(textOf("text_cost"), "BOUGHT");
            EXPECT_FALSE(find("buy_pass"));
        }
    }
    // Two full lines use up the 16,600. The rest is 400 for spending and 300 for ten passives.
    EXPECT_TRUE(showsText("$ 700")) << "Spender and Passive skills have paid";
}

TEST_F(ShopTest, AWatchedVideoPaysOnceByTheTable) {
    // The pairs stand on both sides of each limit: the reward changes between 5 and 6, 10 and 11,
    // and 15 and 16.
    for (const auto& [levelOpen, reward] :
         {std::pair{5, 150}, {6, 300}, {10, 300}, {11, 600}, {15, 600}, {16, 1000}, {21, 1000}}) {
        SCOPED_TRACE(levelOpen);
        openShop(0, levelOpen);
        // The round before has left a wait of 600 and one video shown, either of which would spoil
        // this round's checks.
        world().videoWait = services->videosShown = 0;
        services->send(Notice::videoFetched);
        openOffer();
        // A double press must show one video, and the doubled completion notice below must pay
        // once.
        pressAll({"get", "get"});
        EXPECT_EQ(services->videosShown, 1);
        services->send(Notice::videoCompleted);
        services->send(Notice::videoCompleted);

        EXPECT_TRUE(showsText("$ " + std::to_string(reward)));
        EXPECT_EQ(SaveSlot(1).myMoney(), reward);
        EXPECT_THAT(services->pages, ElementsAre("videoReklamaShow_OK"));
        EXPECT_EQ(world().videoWait, 600);
        // The wait of 600 is now running, so the button opens no offer.
        press("freeMoney");
        EXPECT_EQ(offersOpen(), 0U);
    }
}

TEST_F(ShopTest, AClosedReelPaysNothingAndTheOfferCanBeUsedAgain) {
    options.services.videoAds = nullptr; // The game's own reel stands in.
    restartProgram();
    wait();
    // The restart goes back to the menu, so the slot has to be opened again before the shop.
    world().openSlot(1);
    openShop(0);
    openOffer();
    press("get");
    wait(30);
    press("reel_close");
    // Longer than the reel's 150 frames, so a payment that was still pending would show up here.
    wait(200);
    EXPECT_EQ(world().myMoney, 0);

    press("no");
    openOffer();
    press("get");
    waitUntil([] { return offersOpen() == 0; });
    // The default levelOpen of 2 falls in the lowest band of rewards.
    EXPECT_EQ(world().myMoney, 150);
}

TEST_F(ShopTest, TheOfferBlocksTheShopAndClosesWhenNoVideoIsReady) {
    openShop(0);
    const Point key = find("freeMoney")->stageBounds().centre();
    // Finger 1 is held down through a complete tap by the other finger and then lifted on the same
    // key.
    touch(TouchPhase::began, key, 1);
    tap(key);
    touch(TouchPhase::ended, key, 1);
    EXPECT_EQ(offersOpen(), 1U) << "two fingers open one offer";

    // Four frames early, so get must do nothing and the tab underneath must not react either.
    wait(offerGrowthFrames - 4);
    pressAll({"get", Shop::skillTab});
    EXPECT_EQ(offersOpen(), 1U) << "it takes no tap while it grows";
    EXPECT_TRUE(showsText("MISSIONS"));
    wait(2);
    press("get");
    EXPECT_EQ(offersOpen(), 0U);
    // No video was shown, no money paid and no wait started.
    EXPECT_EQ(services->videosShown + world().myMoney + world().videoWait, 0);
}

TEST_F(ShopTest, AFingerThatRestedOnAControlDoesNotPressItThroughTheOffer) {
    openShop(0);
    const Point tab = find(Shop::skillTab)->stageBounds().centre();
    // Goes down before the offer opens and is lifted after it has covered the tab, which must not
    // count as a press.
    touch(TouchPhase::began, tab, 1);
    openOffer();
    touch(TouchPhase::ended, tab, 1);
    EXPECT_TRUE(showsText("MISSIONS"));

    pressAll({"no", Shop::skillTab});
    EXPECT_TRUE(showsText("LAUNCHER UPGRADE"));
}

TEST_F(ShopTest, AVideoThatEndsAfterTheShopHasClosedStillPays) {
    openShop(0);
    services->send(Notice::videoFetched);
    openOffer();
    pressAll({"get", "no", "home_btn"});
    // The shop must be gone before the notice is sent, so the payment cannot depend on it.
    waitUntil([] { return !Shop::current(); });
    services->send(Notice::videoCompleted);
    EXPECT_EQ(SaveSlot(1).myMoney(), 150);
}

TEST_F(ShopTest, EveryAchievementOpensAtItsThresholdPaysOnceAndShowsOnItsTile) {
    struct Case {
        std::string key;
        std::string event;
        int needed; ///< On top of what the cases before it have reported; in stars for "star".
        int reward;
    };
    // The order is part of the test: position plus one is the tile's number, and rows that share
    // an event add up. The kill rows therefore open at 10, 100, 250 and 500 kills, whatever their
    // keys say, the rifle rows at 8 and 32 upgrades, and the star rows at 15 and 55.
    const Case cases[] = {
        {"kill_10", "kill", 10, 150},
        {"kill_70", "kill", 90, 200},
        {"kill_150", "kill", 150, 750},
        {"kill_300", "kill", 250, 1000},
        {"riffle_upgrade", "riffle_upgrade", 8, 1200},
        {"RNDx7", "RNDx7", 50, 300},
        {"pick_bonus", "pick_bonus", 25, 200},
        {"first_lose", "first_lose", 1, 200},
        {"pick_money500", "pick_money500", 500, 150},
        {"spender", "spender", 5000, 400},
        {"chainLight", "chainLight", 50, 300},
        {"defender", "defender", 500, 400},
        {"maxDamage", "maxDamage", 10000, 300},
        {"regHP", "regHP", 1000, 2000},
        {"bonus_killer", "bonus_killer", 800, 1500},
        {"PFG-9K", "PFG-9K", 1, 10000},
        {"pass_10", "pass_10", 10, 300},
        {"full_riffle_upgrade", "riffle_upgrade", 24, 1500},
        {"boss_1", "boss_1", 1, 500},
        {"boss_2", "boss_2", 1, 1200},
        {"boss_3", "boss_3", 1, 15000},
        {"boss_4", "boss_4", 1, 40000},
        {"starry", "star", 15, 600},
        {"superStar", "star", 40, 8000},
    };
    int stars = 0;
    const auto report = [&](const Case& each, int times) {
        for (int i = 0; i < times; ++i) {
            if (each.event == "star") {
                // Adds one star at a time, three to a stage: the counts 0, 1 and 2 give stage 1
                // its first, second and third star, and 3 gives stage 2 its first. The 55th star
                // lands on stage 19.
                record().recordStars(stars / 3 + 1, stars % 3 + 1); // Showing the map reports them.
                ++stars;
            } else {
                world().achivManager().checkAchive(each.event, 1);
            }
        }
    };

    openShop(0);
    int paid = 0;
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& each = cases[index];
        SCOPED_TRACE(each.key);
        const std::string tile = "achive_" + std::to_string(index + 1);
        // Stops one short of the threshold, where the tile must still be closed.
        report(each, each.needed - 1);
        // Passing through the map reports the new stars and makes the achievement tab show its
        // tiles afresh.
        pressAll({Shop::mapTab, Shop::achievementTab, tile});
        EXPECT_THAT(piecesOf(tile, "ikon"), ElementsAre("achiveClose"));
        EXPECT_EQ(textOf("text_cost"), "Cost open $" + std::to_string(each.reward));

        report(each, 1);
        paid += each.reward;
        pressAll({Shop::mapTab, Shop::achievementTab, tile});
        EXPECT_THAT(piecesOf(tile, "ikon"), ElementsAre("achive_" + each.key));
        EXPECT_EQ(textOf("text_cost"), "Got $" + std::to_string(each.reward));
        EXPECT_TRUE(showsText("$ " + std::to_string(paid)));
        EXPECT_EQ(timesViewed("Achive_open_" + each.key), 1);
        EXPECT_EQ(all<AchiveAnimation>().size(), 1U);
    }

    restartProgram();
    world().openSlot(1);
    for (const Case& each : cases)
        world().achivManager().checkAchive(each.event, 20'000);
    EXPECT_EQ(world().myMoney, paid);
}

TEST_F(ShopTest, ThePopUpShowsTheNameThenTheRewardAndGoesWithItsLevel) {
    startArena(2);
    world().achivManager().checkAchive("boss_1");
    EXPECT_TRUE(showsText("The First Boss"));
    EXPECT_EQ(timesPlayed("achive"), 1);
    // The name shows for about 78 frames before the reward takes its place, with one frame of
    // tolerance.
    EXPECT_NEAR(waitUntil([] { return showsText("500 coins"); }), 18 + 60, 1);
    EXPECT_NEAR(waitUntil([] { return all<AchiveAnimation>().empty(); }), 60 + 30, 1);

    world().achivManager().checkAchive("boss_2");
    // Opening the shop ends the level while the second pop-up is still up, and the pop-up must go
    // with it.
    world().openShop();
    EXPECT_TRUE(all<AchiveAnimation>().empty());
}

TEST_F(ShopTest, GoingHomeLeavesNothingBehind) {
    // Goes to the shop and back to the menu, and returns the census by value. A busy visit also
    // leaves selections, hover shadows, switched-off sound and a fresh pop-up for the shop to
    // clear away.
    const auto visit = [this](bool busy) {
        openShop(5000);
        if (busy) {
            for (const auto& [tab, control] : {std::pair{Shop::mapTab, "level_9"},
                                               {Shop::passiveTab, "pass_a_1"},
                                               {Shop::skillTab, "skill_cont_3"},
                                               {Shop::achievementTab, "achive_2"}}) {
                pressAll({tab, control});
                touch(TouchPhase::hover, find(control)->stageBounds().centre());
                EXPECT_TRUE(find("shadow")->stageBounds().contains(find(control)->stageBounds().centre()));
            }
            pressAll({"sound", "music"});
            EXPECT_FALSE(world().soundOn() || world().musicOn());
            world().achivManager().checkAchive("boss_1");
        }
        press("home_btn");
        wait(60);
        EXPECT_TRUE(find("play"));
        return engine::census;
    };
    // Lets the menu settle before the reference is taken, for the same 60 frames that a visit
    // waits after going home.
    wait(60);
    const engine::Census onTheMenu = engine::census;
    // The plain visit comes first, so a difference that appears in the next line alone points to
    // the busy part.
    EXPECT_EQ(visit(false), onTheMenu);
    EXPECT_EQ(visit(true), onTheMenu);
}

} // namespace
