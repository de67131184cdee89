/*
 * Plays one session through the game by script, writes a picture at each stop and prints a line
 * for it, then the total. All the scenes share that session and its store, so progress, money and
 * owned goods carry over from one to the next. The first scenes walk from screen to screen and
 * depend on their order, while later ones mostly start an arena or battle of their own. Waiting is
 * counted in frames or tied to a condition on the game's state.
 */
#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "source/gui/BigHealBar.h"
#include "source/unitAll/my/bonus/BaseBonus.h"
#include "tools/playtest/ClipSheets.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Stager.h"
#include "tools/playtest/Tree.h"

namespace playtest {
namespace {

// The zero keeps file names in numeric order: 4 gives "04", 14 stays "14".
std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

class Gallery : private Stager {
public:
    // The base is built before _session, so the function it receives must not be called until this
    // constructor has finished.
    explicit Gallery(const Invocation& invocation)
        : Stager([this] { _session.wait(1); }), _invocation(invocation), _session(_saves, invocation.seed) {}

    /// Returns how many pictures it has written.
    int showEverything() {
        std::filesystem::create_directories(_invocation.argument);
        showMenuAndComic();
        showFirstLevel();
        showShop();
        showSoldiers();
        showSkills();
        showBoxes();
        showPauseAndDefeat();
        // Boss n fights on level 5n. showEnding starts nothing itself and picks up where the last
        // of these battles leaves off.
        for (int boss = 1; boss <= 4; ++boss)
            showBoss(boss);
        showEnding();
        showSoldOutShop();
        showEditor();
        // No frame passes between laying out a clip and drawing it, so the game cannot disturb the
        // sheet.
        showEachClip([this](const std::string& name) { shot("clip-" + name); });
        return _pictures;
    }

private:
    // The name becomes the file's name, so it must differ from picture to picture. The line is
    // printed after the file is written, and a reader of the output can then open it.
    void shot(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(_invocation.argument) / (name + ".png");
        _session.shot(file);
        _invocation.print({{"picture", file.string()}});
        ++_pictures;
    }

    void shotAfter(int frames, const std::string& name) {
        wait(frames);
        shot(name);
    }

    // Waits until the control can really be hit, since it may still be covered or off the stage.
    // The frames after the press give the new screen time to appear.
    void pressAndShow(std::string_view control, const std::string& name, int frames = 30) {
        waitUntil([&] { return _session.isLive(control); });
        press(control);
        shotAfter(frames, name);
    }

    void showTalk(const std::string& name) {
        waitUntil([] { return showsText("Tap to continue"); });
        shot(name);
        tap({400, 120});
    }

    void showMenuAndComic() {
        shotAfter(40, "menu-main");
        pressAndShow("credits", "menu-credits");
        press("back_cred");
        // Slot 2 gets its progress and money before the slots are shown.
        world().openSlot(2);
        world().saveSharedObject("levelOpen", 13);
        world().addMoney(4200);
        pressAndShow("play", "menu-slots");
        pressAndShow("clear_bnt_1", "menu-clear");
        pressAndShow("Profile_1_cont", "comic-start", 60);
        // The number of taps is not fixed: they go on until the button turns up.
        while (!find("btn_next"))
            tap({150, 130});
        shotAfter(30, "comic-whole");
        press("btn_next");
    }

    void showFirstLevel() {
        shotAfter(45, "level-run-in");
        showTalk("level-talk");
        for (int page = 1; page <= 5; ++page) {
            // The condition also acts: each check strikes the soldiers first, and the value after
            // the comma decides whether to wait on. The later waits in this scene work the same
            // way.
            waitUntil([this] { return killSoldiers(), _session.isLive("btn_next"); });
            shot("help-" + std::to_string(page));
            press("btn_next");
            wait(12);
        }
        waitUntil([] { return killSoldiers(), world().shopDataBase().flag("help_skill"); });
        shotAfter(50, "help-skill");
        waitUntil([] { return killSoldiers(), find("next"); });
        shotAfter(60, "level-victory");
    }

    static void killSoldiers() {
        for (const auto& enemy : world().allEnemy.objects()) {
            // An enemy at x 600 or beyond is spared until a later call finds it below that.
            if (enemy->x < 600)
                enemy->setDamage(1000);
        }
    }

    void showShop() {
        world().addMoney(2500);
        int step = 0;
        // The order is that of the tutorial, which has to be followed control by control. It gives
        // shop-tutorial-1 to shop-tutorial-9.
        for (const char* control : {"next", "weapon_bnt_zakladka", "damage", "buyWeapon", "skill_bnt_zakladka",
                                    "skill_cont_1", "buySkill", "passiv_bnt_zakladka", "pass_a_1"})
            pressAndShow(control, "shop-tutorial-" + std::to_string(++step));
        pressAndShow("buy_pass", "shop-passives");
        press("weapon_bnt_zakladka");
        pressAndShow("fireRate", "shop-weapon");
        press("skill_bnt_zakladka");
        pressAndShow("skill_cont_10", "shop-skills");
        press("achive_btn_zakladka");
        pressAndShow("achive_5", "shop-achievements");
        pressAndShow("mapbtn", "shop-map");
        world().achivManager().checkAchive("first_lose");
        shotAfter(60, "shop-achievement-opened");
        wait(200);
        pressAndShow("freeMoney", "shop-offer");
        pressAndShow("get", "shop-reel", 100);
        wait(100);
        // A short wait, to catch the loading screen while it is still up.
        pressAndShow("play_level", "level-loading", 8);
    }

    /// Each on his own, with his card, as his shot leaves; and then all together in each of the four places.
    void showSoldiers() {
        for (const std::string_view kind : waveKinds) {
            startArena(2);
            wait(220);
            const auto soldier = spawn(kind, 300, kind.starts_with("mile") ? 260 : 520);
            wait(25);
            waitUntil([&] { return soldier->animName() == "attack"; });
            // Comes after the wait for the attack to begin, so that objects of an earlier moment
            // do not count. Frame 11 or the last frame ends the wait for a soldier who puts
            // nothing into allOther.
            waitUntil([&] {
                return !world().allOther.objects().empty() || soldier->currFrame() == 11 || soldier->onLastFrame();
            });
            shot("soldier-" + className(*soldier));
        }
        for (const int level : {4, 9, 14, 19}) {
            startArena(level);
            // The hero holds his fire so that the group is still there for both pictures.
            hero().doNotFire(true);
            // Four columns, with each soldier 28 lower than the one before: index 5 stands at x
            // 200 + 1 * 60 = 260 and y 420 + 140 = 560.
            for (int index = 0; index < std::ssize(waveKinds); ++index)
                spawn(waveKinds.at(index), 200 + index % 4 * 60, 420 + index * 28);
            wait(170);
            for (int view = 1; view <= 2; ++view)
                shotAfter(40, "place-" + twoDigits(level) + "-" + std::to_string(view));
        }
    }

    void startSkirmish(int level) {
        startArena(level);
        wait(40);
        steerTo(290);
        // The level shifts the choice of kinds. The x values scatter between 210 and 369 around
        // the hero's 290, the same way on every run: index 0 gives 290, index 1 gives 343, index 2
        // gives 236.
        for (int index = 0; index < 8; ++index)
            spawn(waveKinds.at((index * 5 + level) % waveKinds.size()), 290 + (index * 53 + 80) % 160 - 80,
                  400 + index * 42);
        wait(10);
    }

    void showSkills() {
        // Entry n is the wait in frames between the taps and the picture of skill n. The length of
        // the array also ends the loop, so a further skill needs an entry here.
        constexpr std::array bestFrame{5, 15, 14, 12, 18, 44, 18, 3, 26, 20, 27, 24, 62};
        ShopDataBase& record = world().shopDataBase();
        for (int skill = 0; skill < std::ssize(bestFrame); ++skill) {
            // The rifle and the hero's look improve along the way.
            record.equipSkill(skill);
            // Whole-number division: skill 1 gives level 0, skill 5 gives 3 and skill 12 gives 8.
            for (const WeaponPart part : allWeaponParts)
                record.setWeaponLevel(part, skill * 2 / 3);
            // One position per round, from 1 for skills 0 to 3 up to 6 for skill 12. Earlier ones
            // stay owned.
            for (const PassiveLine line : allPassiveLines)
                record.markPassiveOwned(line, std::max(skill / 2, 1));
            // The levels climb from 3 for skill 0 to 19 for skill 12.
            startSkirmish(3 + skill * 4 / 3);
            tap({480, 260});
            tap({480, 260});
            shotAfter(bestFrame.at(skill), "skill-" + twoDigits(skill));
        }
    }

    void showBoxes() {
        for (int group = 1; group <= StaticParam::bonusGroups; ++group) {
            for (int tier = 1; tier <= 3; ++tier) {
                startSkirmish(group * 4 - 1);
                hero().setDamage(100);
                const auto box = StaticParam::getClassBonus(group, tier)();
                box->init({320, 330});
                box->setBeginToHero();
                // The box is still needed after it counts as destroyed, because its class gives
                // the picture its name.
                waitUntil([&box] { return box->isDestroyed(); });
                shotAfter(12, "box-" + className(*box));
            }
        }
        startArena(2);
        // One column per group and one row per tier: box 4 is group 2, tier 2, at x 280 + 90 = 370
        // and y 230 + 70 = 300.
        for (int box = 0; box < 3 * StaticParam::bonusGroups; ++box) {
            const int group = box / 3;
            StaticParam::getClassBonus(group + 1, box % 3 + 1)()->init({280.0 + 90 * group, 230.0 + 70 * (box % 3)});
        }
        shot("box-all");
    }

    void showPauseAndDefeat() {
        startSkirmish(8);
        pressAndShow("pause", "level-pause", 40);
        press("return");
        wait(40);
        hero().setDamage(1000);
        // The waits add up, so the second picture comes 210 frames after the blow.
        shotAfter(100, "level-farewell");
        shotAfter(110, "level-defeat");
    }

    void showBoss(int number) {
        const std::string name = "boss-" + std::to_string(number);
        // With no waves to fight, the battle goes straight to the boss's talk.
        startBattle(5 * number, std::vector<WaveEntry>{});
        showTalk(name + "-talk");
        waitUntil([] { return !all<BigHealBar>().empty(); });
        hero().doNotFire(true);
        const auto boss = currentLevel().boss;
        for (int attack = 1; attack <= 6; ++attack) {
            // First empty, then filled again: this makes sure that the picture shows a new attack
            // and not the remains of the last one.
            waitUntil([] { return world().allOther.objects().empty(); });
            waitUntil([] { return !world().allOther.objects().empty(); });
            // Odd attacks are shown as they begin, even ones 20 frames on.
            shotAfter(attack % 2 == 0 ? 20 : 0, name + "-attack-" + std::to_string(attack));
            // A fifth of what is left cannot use the boss up: six such blows leave about a quarter
            // of the health, and the later attacks still get their turn.
            boss->setDamage(boss->HP() / 5);
        }
        // Strikes anew at each check until the boss is dead, so it does not depend on one blow
        // being enough.
        waitUntil([&boss] { return boss->setDamage(10'000), boss->dead(); });
        shotAfter(70, name + "-death");
    }

    void showEnding() {
        shotAfter(150, "ending-caption");
        waitUntil([] { return find("back_cred"); });
        shot("ending-credits");
        wait(30);
        press("back_cred");
        wait(60);
    }

    /// The icons have their colours only once they are owned.
    void showSoldOutShop() {
        ShopDataBase& record = world().shopDataBase();
        for (int position = 1; position <= ShopDataBase::skillsOnSale; ++position)
            record.markSkillOwned(position);
        // The reference matters: it changes the manager's own entries, not copies.
        for (engine::Json& achievement : world().achivManager().getAchivDB())
            achievement["complit"] = true;
        world().openShop();
        shotAfter(30, "sold-out-map");
        pressAndShow("weapon_bnt_zakladka", "sold-out-weapon");
        pressAndShow("skill_bnt_zakladka", "sold-out-skills");
        pressAndShow("passiv_bnt_zakladka", "sold-out-passives");
        pressAndShow("achive_btn_zakladka", "sold-out-achievements");
    }

    /// With the waves of an early level, which leave its page readable.
    void showEditor() {
        startBattle(4);
        // Taken before createLevel(1) and put back after it, so that xmlLevel holds the waves of
        // the battle above when the picture is taken.
        const auto waves = world().xmlLevel;
        world().createLevel(1);
        currentLevel().switchEditorOn();
        world().xmlLevel = waves;
        shotAfter(30, "editor");
    }

    const Invocation& _invocation;
    device::MemoryStorage _saves; ///< It stages its own progress, and leaves anyone's saves alone.
    // Declared after _saves, which it is built on, and therefore destroyed before it.
    Session _session;
    int _pictures = 0;
};

} // namespace

bool gallery(const Invocation& invocation) {
    // The whole gallery runs while this argument is being built, so the total is printed after the
    // line of every picture. Failure shows as an exception.
    invocation.print({{"pictures", Gallery(invocation).showEverything()}});
    return true;
}

} // namespace playtest
