/*
 * Tests what outlives a single level: save slots, sound and music, the shop window, sliding
 * controls and adverts. The slot cases edit JSON in the in-memory storage, restart the program and
 * look at what it accepted, what it set aside and what it warned about. The others call the world
 * directly or send it notices as the platform would, and then count the effects. Restarts matter
 * here, because much of the state under test has to come back from the storage.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "source/shop/Shop.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using VideoNotice = engine::VideoAds::Notice;

namespace {

class WorldTest : public GameTest {
protected:
    /// Leaves a sound slot 1 and slot 2 on the disk, and returns the first.
    Json saveTwoSlots() {
        world().openSlot(2);
        world().addMoney(77);
        world().openSlot(1);
        world().addMoney(500);
        restartProgram();
        // Parsed after the restart, so it is what the program really left in the storage.
        return Json::parse(storage.files.at("profile_1.json"));
    }

    void restartWithSlot(const std::string& text, bool withLastGoodCopy) {
        // The files are swapped inside the restart, so that nothing the old program saves can
        // replace the prepared text, and warnings are cleared there so that those of the new start
        // are the ones counted.
        restartProgram([&] {
            std::erase_if(storage.files, [&](const auto& file) {
                // Also removes damaged files set aside by an earlier case, which is what lets each
                // case expect the number 1.
                return file.first.starts_with("profile_1") && !(withLastGoodCopy && file.first.ends_with(".bak"));
            });
            storage.files["profile_1.json"] = text;
            warnings.clear();
        });
    }
};

TEST_F(WorldTest, ADamagedSlotIsSetAsideAndTheOthersAreUntouched) {
    const Json sound = saveTwoSlots();
    const auto with = [&sound](const char* pointer, const Json& value) {
        Json changed = sound;
        // Works on a copy, so each case differs from the sound slot in one value only.
        changed[Json::json_pointer(pointer)] = value;
        return changed.dump();
    };
    const std::string damaged[] = {
        sound.dump().substr(0, 200),
        "[1, 2]",
        with("/levelOpen", 99),
        with("/levelOpen", 0),
        with("/myMoney", -1),
        with("/myMoney", 1e30),
        with("/myMoney", "lots"),
        with("/created", 3),
        with("/shopDB", 5),
        with("/shopDB/weapon_panel_crit/lvl", 12),
        with("/shopDB/currHeroSkill/skill", 40),
        with("/shopDB/allSkillClass/skillClass/3", 13),
        with("/shopDB/b_passSkill/buyOrNot", {true, false}),
        with("/shopDB/level_star/star/20", 4),
        with("/shopDB/help_stage", nullptr),
        with("/achivDB/boss_2", {{"complit", true}}),
    };
    for (const bool withCopy : {true, false}) {
        for (const std::string& text : damaged) {
            SCOPED_TRACE(text.substr(0, 60));
            restartWithSlot(text, withCopy);
            EXPECT_EQ(warnings.size(), 1U);
            // The rejected text is kept unchanged under a new name. With a last good copy the slot
            // returns with its 500; without one it counts as never created and starts at 0.
            EXPECT_EQ(storage.files["profile_1.json.damaged-1"], text);
            EXPECT_EQ(SaveSlot(1).isCreated(), withCopy);
            EXPECT_EQ(SaveSlot(2).myMoney(), 77);
            world().openSlot(1);
            EXPECT_EQ(world().myMoney, withCopy ? 500 : 0);
        }
    }
}

TEST_F(WorldTest, EmptyRecordsAndOtherPricesAreNotDamage) {
    Json slot = saveTwoSlots();
    slot["shopDB"]["weapon_panel_damage"]["cost_array"][0] = 7;
    slot["achivDB"] = Json::object();
    slot["myMoney"] = INT_MAX;
    slot.erase("heroManagement");
    // No copy is left to fall back on, so a rejected slot would show up as lost money as well as a
    // warning.
    restartWithSlot(slot.dump(), false);
    world().openSlot(1);
    // One more than INT_MAX would overflow, so the sum has to stop at the maximum.
    world().addMoney(1);

    EXPECT_THAT(warnings, ElementsAre());
    EXPECT_EQ(world().shopDataBase().weaponPrice(WeaponPart::damage), 7);
    EXPECT_FALSE(world().achivManager().getOpenOrNot("kill_10"));
    EXPECT_EQ(world().myMoney, INT_MAX);
}

TEST_F(WorldTest, AChangeMadeInPlaceReachesTheDiskWithinASecond) {
    world().openSlot(3);
    wait(30);
    world().shopDataBase().recordStars(3, 2);
    // A worse result must not replace a better one, so 2 stars remain. Nothing saves by hand or
    // restarts, so the change has to reach the storage on its own.
    world().shopDataBase().recordStars(3, 1);
    wait(30);
    EXPECT_EQ(Json::parse(storage.files.at("profile_3.json"))["shopDB"]["level_star"]["star"][3], 2);
}

TEST_F(WorldTest, OverlappingSlidesLeaveAControlAsTouchableAsItWas) {
    for (const bool touchable : {true, false}) {
        const auto control = world().add<Sprite>();
        control->touchable = touchable;
        World::tweenOtherGui(*control, Axis::x, 0, 200, 0.7);
        wait(3);
        // Starts while the first slide still runs and has touch switched off. If this slide took
        // that state for the original one, the control would stay dead once both had ended.
        BaseLevel::tweenOtherGui(*control, Axis::x, 200, 50, false, 0.2);
        wait(5);
        EXPECT_FALSE(control->touchable);
        wait(30);
        EXPECT_EQ(control->touchable, touchable);
        EXPECT_EQ(control->x, 50);
    }
}

TEST_F(WorldTest, AScreenChangeTakesAnOpenShopDown) {
    openVeteranSlot();
    world().openShop();
    // A second call while the shop is open adds no second window.
    world().openShop();
    EXPECT_EQ(all<Shop>().size(), 1U);
    world().createLevel(2);
    EXPECT_THAT(all<Shop>(), ElementsAre());
}

TEST_F(WorldTest, TheBackgroundMutesAndRestoresOnlyWhatIsOn) {
    switchMusic("battle_mus");
    world().setSoundOn(false);
    runtime().sendToBackground();
    // The repeated notice finds the music already at 0. Taking that as the volume to restore would
    // leave it silent after the return.
    runtime().sendToBackground();
    EXPECT_EQ(device.audio().music->volume, 0);
    runtime().bringToForeground();
    EXPECT_EQ(device.audio().music->volume, 1);

    restartProgram();
    std::vector<double> volumes;
    device.audio().onPlay = [&volumes](const auto& sound) { volumes.push_back(sound.volume); };
    // Both values are read before the loop begins, so the first is the setting that came through
    // the restart.
    for (const bool on : {world().soundOn(), true}) {
        world().setSoundOn(on);
        playSound("click");
        playSound("explosuv", 0.7);
    }
    EXPECT_THAT(volumes, ElementsAre(0, 1, 0.7));
}

TEST_F(WorldTest, APlaylistOfSeveralTracksChainsUntilItIsStopped) {
    world().soundManager().addSoundInPlaylist("win_mus", "lose_mus");
    switchMusic("win_mus");
    for (const char* next : {"lose_mus", "win_mus"}) {
        // An empty track stands for one that has played to its end. The second round shows that
        // the list starts over after its last track.
        device.audio().music.reset();
        wait();
        EXPECT_EQ(device.audio().music.value().name, next);
    }
    world().soundManager().stopPlaylist();
    wait();
    EXPECT_FALSE(device.audio().music);
}

TEST_F(WorldTest, ARewardedVideoPaysOnceAndOnlyWhenCompleted) {
    ServiceHooks& hooks = world().services();
    int paid = 0;
    for (const VideoNotice ending :
         {VideoNotice::videoFailed, VideoNotice::videoNotCompleted, VideoNotice::videoCompleted}) {
        services->send(VideoNotice::videoFetched);
        EXPECT_TRUE(hooks.videoReadyOrNot());
        hooks.showRewardedVideo([&paid] { ++paid; });
        // Asked for while a video is already showing, this must neither show another nor pay
        // twice.
        hooks.showRewardedVideo([&paid] { ++paid; });
        services->send(ending);
        EXPECT_FALSE(hooks.videoReadyOrNot());
        // A completion that comes late finds no waiting reward, so even the round that paid pays
        // nothing more.
        services->send(VideoNotice::videoCompleted);
    }
    EXPECT_EQ(services->videosShown, 3);
    EXPECT_EQ(paid, 1);
}

TEST_F(WorldTest, AdvertsReportTheirPages) {
    world().services().showAD();
    services->send(engine::BannerAds::Notice::bannerFailed);
    services->send(engine::BannerAds::Notice::bannerShown);
    services->send(engine::BannerAds::Notice::bannerOpened);
    services->interstitialReady = true;
    restartProgram();
    // The failed banner adds no page. The second LoadEnd comes from the restart, where an
    // interstitial is ready and is shown.
    EXPECT_THAT(services->pages,
                ElementsAre("LoadEnd", "reklamaShowOk", "reklamaOPENED", "LoadEnd", "Interstitial_show"));
    EXPECT_EQ(services->interstitialsShown, 1);
}

} // namespace
