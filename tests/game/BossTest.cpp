/*
 * Plays the four boss fights from entrance to aftermath and checks animations, shots, damage,
 * rewards and clean-up. startEntrance() stops when the boss appears, startFight() goes on past the
 * talk to the first frame of the fight, and startHarmlessFight() also sets the hero's doNotFire
 * flag. Patterns are then read with watch() and waitFor(), which follow the boss's animation name,
 * and kill() starts the death show. The fixture's boss pointer keeps the object alive after the
 * game drops it, so tests that leave a level reset it first.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Random.h"
#include "source/framework/Amath.h"
#include "source/gui/BigHealBar.h"
#include "source/gui/DeadSprite.h"
#include "source/gui/EnemySay.h"
#include "source/level/FinalGame.h"
#include "source/level/WinMenu.h"
#include "source/shop/Shop.h"
#include "source/unitAll/enemy/BossDead.h"
#include "source/unitAll/enemy/Boss_2.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::array bossLevels{5, 10, 15, 20};

class BossTest : public GameTest {
protected:
    /// Plays the level up to the frame on which its boss comes on.
    void startEntrance(int level) {
        // With no waves in the list, the first enemy to appear is the boss.
        startBattle(level, std::vector<WaveEntry>{});
        waitUntil([] { return !world().allEnemy.objects().empty(); });
        boss = currentLevel().boss;
    }

    /// Ends on the first frame of the fight. The hero has not been steered, and so holds his fire.
    void startFight(int level) {
        startEntrance(level);
        waitUntil([] { return showsText("Tap to continue"); });
        tap({400, 120});
        waitUntil([] { return !all<BigHealBar>().empty(); });
        // Shots and steps are counted from the start of the fight, without the sounds of the
        // entrance.
        sounds.clear();
    }

    void startHarmlessFight(int level) {
        startFight(level);
        // Tests that measure the hero's losses set this back to false before he is to be hurt.
        hero().doNotFire(true);
    }

    int waitFor(std::string_view animation) {
        return waitUntil([&] { return boss->animName() == animation; });
    }

    /// The next `count` animations, each with what was fired in it: "attack:3". `shotSounds` are what counts as a shot.
    std::vector<std::string> watch(size_t count, const std::vector<std::string>& shotSounds) {
        // Starts with the animation now playing and returns on the first frame of the one after
        // the last entry. Clips that repeat under one name make a single entry, so "attack:7"
        // covers seven passes. Idle is passed over and does not count towards `count`.
        std::vector<std::string> seen;
        while (seen.size() < count) {
            const std::string animation = boss->animName();
            // The sounds are counted afresh for each animation.
            sounds.clear();
            waitUntil([&] { return boss->animName() != animation; });
            int shots = 0;
            for (const std::string& sound : shotSounds)
                shots += timesPlayed(sound);
            if (animation != "idle")
                seen.push_back(shots > 0 ? animation + ":" + std::to_string(shots) : animation);
        }
        return seen;
    }

    /// Waits for a new shot of that class, and returns the newest.
    template <class Shot>
    std::shared_ptr<Shot> nextShot() {
        // Holding the old shots keeps them alive, so a new one cannot turn up at the address of an
        // old one and be mistaken for it.
        const auto before = all<Shot>();
        waitUntil([&] { return !all<Shot>().empty() && std::ranges::count(before, all<Shot>().back()) == 0; });
        return all<Shot>().back();
    }

    /// Kills the boss, and runs the frame on which the show is put up.
    void kill() {
        // Far more than the health of the bosses tested here, even when part of a blow is held
        // off.
        boss->setDamage(100'000);
        wait();
    }

    static int healthLost() { return hero().maxHP() - hero().HP(); }

    std::shared_ptr<BaseEnemy> boss;

    void TearDown() override { boss.reset(); }
};

TEST_F(BossTest, DropsShakesAndTalksBeforeItCanBeHurt) {
    startEntrance(5);
    EXPECT_EQ(boss->position(), (Point{690, -100}));
    // He hangs above the screen for 60 frames, then falls to row 295 and lands with a crash 11
    // frames later.
    EXPECT_EQ(waitUntil([&] { return boss->y > -100; }), 60);
    EXPECT_EQ(waitUntil([&] { return timesPlayed("crash") == 1; }), 11);
    EXPECT_EQ(boss->y, 295);
    // The whole level shakes by ten rows up and down, one offset a frame, and ends where it was.
    for (const double offset : {-10, 10, -10, 10, -10, 0}) {
        wait();
        EXPECT_EQ(currentLevel().y, offset);
    }
    waitUntil([] { return showsText("Tap to continue"); });
    // Until the tap the boss ignores damage: he keeps his 450 and his place.
    boss->setDamage(100);
    EXPECT_EQ(boss->HP(), 450);
    EXPECT_EQ(boss->x, 690);
}

TEST_F(BossTest, FirstBossThrowsPatrolsAndStrikes) {
    startHarmlessFight(5);
    EXPECT_EQ(waitFor("idle"), 184);
    EXPECT_EQ(waitFor("startTP"), 61);
    for (int lap = 0; lap < 2; ++lap) {
        // One lap is three throws, each after a teleport, then a run and a teleport up to the hero
        // for three strikes. The idle between laps is left out by watch() and measured by the wait
        // below.
        EXPECT_THAT(watch(13, {"boss1_pikFly", "boss1_pikaAttack"}),
                    ElementsAreArray({"startTP", "endTP", "distAttack:1", "startTP", "endTP", "distAttack:1", "startTP",
                                      "endTP", "distAttack:1", "run", "startTP", "endTP", "mileAttack:3"}));
        EXPECT_EQ(boss->position(), (Point{290, hero().y}));
        EXPECT_EQ(waitFor("startTP"), 31);
    }
}

TEST_F(BossTest, FirstBossReflectsBehindHisShieldAndIgnoresHitsWhileTeleporting) {
    startHarmlessFight(5);
    boss->setDamage(14);
    // Behind the shield a blow of 14 costs him 2 and sends one bullet back. Without it, as below,
    // he loses the full 14.
    EXPECT_EQ(boss->HP(), 448);
    EXPECT_EQ(all<Boss_1_ShildBullet>().size(), 1);
    EXPECT_EQ(waitUntil([] { return !find("ff"); }), 3);

    waitFor("idle");
    boss->setDamage(14);
    EXPECT_EQ(boss->HP(), 434);
    for (const char* animation : {"startTP", "endTP"}) {
        waitFor(animation);
        boss->setDamage(14);
        // From the start of the teleport to its end nothing gets through.
        EXPECT_EQ(boss->HP(), 434);
    }
}

TEST_F(BossTest, FirstBossStrikesOnlyWithinFortyRows) {
    startHarmlessFight(5);
    waitFor("mileAttack");
    hero().doNotFire(false);
    // Exactly 40 rows off is already out of reach, 39 is within it. The hero is moved between the
    // first and second of the three strikes.
    hero().y = boss->y + 40;
    waitUntil([&] { return timesPlayed("boss1_pikaAttack") == 1; });
    EXPECT_EQ(healthLost(), 0);
    hero().y = boss->y + 39;
    waitUntil([&] { return timesPlayed("boss1_pikaAttack") == 2; });
    EXPECT_THAT(healthLost(), testing::AllOf(testing::Ge(10), testing::Le(17)));
}

TEST_F(BossTest, SecondBossFiresOneShotAPassInEveryRage) {
    startHarmlessFight(10);
    EXPECT_EQ(waitFor("attack"), 50);
    // Rest in frames and walking speed for the calm state and the two rages; each rage walks one
    // and a half times as fast as the state before.
    for (const auto& [rest, speed] : {std::pair{50, 1.0}, {35, 1.5}, {20, 2.25}}) {
        SCOPED_TRACE(rest);
        // She counts her shots, so one fired twice in a pass or passed over would change the number of passes.
        int passes = 0;
        Owner listener;
        // Counts completed passes of the attack clip independently of the sounds.
        boss->complete.listen(listener, [&] { passes += boss->animName() == "attack" ? 1 : 0; });
        EXPECT_THAT(
            watch(9, {"mashinGun_enemy", "rocket_start", "toxic_bulet_start", "avtomatchik"}),
            ElementsAre("attack:7", "run", "attack:1", "run", "attack:3", "run", "attack:5", "run", "attack:5"));
        // 7 + 1 + 3 + 5 + 5, the shots of the five attacks above.
        EXPECT_EQ(passes, 21);
        EXPECT_EQ(waitFor("run"), rest + 1);
        const Point before = boss->position();
        wait();
        EXPECT_NEAR(Amath::distance(before, boss->position()), speed, 1e-9);

        boss->setDamage(300);
        boss->setDamage(rest == 35 ? 100 : 0);
        // A rage begins on the blow after her health has crossed a line, so a blow of zero is
        // enough to set it off. In the second round the extra 100 carries her past the next line,
        // as she already takes reduced damage.
        boss->setDamage(0);
        waitFor("attack");
    }
}

TEST_F(BossTest, SecondBossRagesOnTheHitAfterEachLine) {
    startHarmlessFight(10);
    struct Hit {
        int damage, health;
        size_t overlays;
    };
    // The blow of 400 passes both lines at once, yet each following blow starts one rage. Of 10
    // she then loses 6 and later 4, and of 2 nothing.
    for (const Hit hit : {Hit{200, 800, 0}, {400, 400, 0}, {10, 394, 1}, {10, 390, 2}, {2, 390, 2}}) {
        boss->setDamage(hit.damage);
        EXPECT_EQ(boss->HP(), hit.health);
        EXPECT_EQ(all<Fury>().size(), hit.overlays);
    }
    waitFor("attack");
    EXPECT_EQ(boss->children().back(), boss->getCurMov()) << "she stands in front of her rage";
    kill();
    EXPECT_TRUE(all<Fury>().empty());
}

TEST_F(BossTest, SecondBossSweepsDownAndThenUp) {
    startHarmlessFight(10);
    for (const double height : {165, 185, 205, 225, 245, 360, 340, 320, 300, 280, 165}) {
        const auto shot = nextShot<Boss_2_bullet_ochered>();
        // Follows the shot's path back to x = 42, so the height does not depend on the frame in
        // which the shot was caught. Five heights go down in steps of 20, five come up from 360,
        // and then the first returns.
        EXPECT_NEAR(shot->y - (shot->x - 42) * std::tan(shot->rotation), height, 1e-6);
    }
}

TEST_F(BossTest, ThirdBossAlternatesBurstsWithLaserAndGrenades) {
    startHarmlessFight(15);
    EXPECT_EQ(waitFor("attack"), 60);
    for (int lap = 0; lap < 4; ++lap) {
        // The laser has no count because its sound is not among those passed in.
        EXPECT_THAT(watch(5, {"mashinGun_enemy", "granateSkill", "toxic_bulet_start"}),
                    ElementsAre("attack:3", "laser", "attack:1", "attack:3", "granate:2"));
        // He may wander during a lap, but within these bounds.
        EXPECT_GE(boss->y, 296);
        EXPECT_THAT(boss->x, testing::AllOf(testing::Gt(398), testing::Le(690)));
    }
}

TEST_F(BossTest, ThirdBossLaserFliesWhereTheHeroStood) {
    for (const bool dodges : {false, true}) {
        startHarmlessFight(15);
        waitFor("laser");
        // The aim is taken when the laser animation begins, so a step of 80 rows after that gets
        // the hero out of the way.
        if (dodges)
            hero().y -= 80;
        const auto bolt = nextShot<Boss_3_Bullet_laser>();
        // The aiming line is gone once the bolt flies.
        EXPECT_TRUE(all<Navodka_Laser>().empty());
        hero().doNotFire(false);
        // The bolt has to finish its flight before the loss is read, or a miss could not be told
        // from a hit still to come.
        waitUntil([&] { return bolt->isDestroyed(); });
        EXPECT_EQ(healthLost() >= 60, !dodges);
    }
}

TEST_F(BossTest, ThirdBossPuddlesReachTheHero) {
    startHarmlessFight(15);
    const auto puddle = nextShot<ToxicLuja>();
    // Puts the hero on the puddle's row; a few frames there must cost him health.
    hero().y = puddle->y;
    hero().doNotFire(false);
    wait(4);
    EXPECT_GT(healthLost(), 0);
}

TEST_F(BossTest, FourthBossWalksHisRound) {
    startHarmlessFight(20);
    EXPECT_EQ(waitFor("laser"), 60);
    for (int lap = 0; lap < 2; ++lap) {
        // "laser" without a count is an animation in which the beam's sound was not heard. The
        // beam comes four times in a round.
        EXPECT_THAT(watch(19, {"boss_4_at", "laserBoss"}),
                    ElementsAreArray({"laser", "attack:3", "run", "laser:1", "run", "laser", "attack:1", "laser",
                                      "attack:1", "laser", "attack:1", "run", "laser:1", "run", "laser", "attack:1",
                                      "run", "laser:1", "run"}));
        // The round closes near where it began, so steps do not add up to a drift from lap to lap.
        EXPECT_LT(Amath::distance(boss->position(), {690, 295}), 11);
        EXPECT_EQ(waitFor("laser"), 62);
    }
}

TEST_F(BossTest, FourthBossBeamDrainsTheHeroAndEndsWithItsOwner) {
    startHarmlessFight(20);
    // Takes him well down first, so that the healing has room to show.
    boss->setDamage(1000);
    for (int sweeps = 0; sweeps < 2; ++sweeps)
        nextShot<Boss_4_bullet_laser>();
    // Leads on from the second beam, past the attack in between, to the beam that follows.
    // Standing within its reach, the hero feeds the boss.
    waitFor("run");
    waitFor("attack");
    waitFor("run");
    waitFor("laser");
    hero().y = boss->y - 50;
    hero().doNotFire(false);
    const int health = boss->HP();
    waitFor("idle");
    // He gains 122 over the sweep, while the hero loses between half of that and the whole.
    EXPECT_EQ(boss->HP(), health + 122);
    EXPECT_THAT(healthLost(), testing::AllOf(testing::Ge(61), testing::Le(122)));

    hero().doNotFire(true);
    const auto beam = nextShot<Boss_4_bullet_laser>();
    kill();
    // The beam must be gone within the single frame that kill() runs.
    EXPECT_TRUE(beam->isDestroyed());
}

TEST_F(BossTest, DeathShowSweepsTheCoinsAndThenTheLevelIsWon) {
    // Where the death show is placed relative to the boss, by level. Level 20 is missing because
    // its death leads to the credits, tested separately.
    const std::pair<int, Point> corners[] = {{5, {-84, -118}}, {10, {-69, -118}}, {15, {-69, -111}}};
    for (const auto& [level, corner] : corners) {
        SCOPED_TRACE(level);
        startFight(level);
        kill();
        EXPECT_FALSE(boss->visible);
        EXPECT_EQ(all<BossDead>().at(0)->position(), boss->position() + corner);

        const auto allTaken = [] { return std::ranges::all_of(world().allMoney.objects(), &Pickup::isTaken); };
        // The coins are swept up 60 frames into the show, before the boss lies dead another 91
        // frames later.
        EXPECT_EQ(waitUntil(allTaken), 60);
        EXPECT_EQ(timesPlayed("zabb"), 0);
        EXPECT_TRUE(all<BigHealBar>().empty());
        EXPECT_EQ(waitFor("dead"), 91);
        EXPECT_EQ(timesPlayed("boss_dead"), 1);
        // The boss is hidden while the show plays in his place, and is seen again when it is over.
        EXPECT_TRUE(boss->visible && all<BossDead>().empty());

        waitUntil([] { return currentLevel().win(); });
        EXPECT_EQ(all<DeadSprite>().size(), 1);
        waitUntil([] { return !all<WinMenu>().empty(); });
        EXPECT_GE(currentLevel().loot().levelMoney(), 50);
        EXPECT_EQ(world().levelOpen, level + 1);
        EXPECT_TRUE(all<FinalGame>().empty());
    }
}

TEST_F(BossTest, LastBossLeadsThroughTheCreditsToTheShop) {
    startFight(20);
    // Half the health lost has to show later as two stars.
    hero().setDamage(hero().maxHP() / 2);
    kill();
    EXPECT_EQ(waitUntil([] { return !all<FinalGame>().empty(); }), 92);
    EXPECT_EQ(waitUntil([] { return find("back_cred"); }), 239); // The fade began on the frame of the opening.
    EXPECT_TRUE(all<WinMenu>().empty());
    press("back_cred");
    // A second press during the way out must not open a second shop.
    press("back_cred");
    boss.reset();
    wait(30);
    EXPECT_EQ(all<Shop>().size(), 1);
    EXPECT_TRUE(all<FinalGame>().empty());

    // Reads the result back after a restart, so progress and stars must have been saved and not
    // just held in memory.
    restartProgram();
    world().openSlot(1);
    EXPECT_EQ(world().levelOpen, 21);
    EXPECT_EQ(world().shopDataBase().stars(20), 2);
}

TEST_F(BossTest, EveryBossCanWinAndThenOnlyGloats) {
    for (const int level : bossLevels) {
        SCOPED_TRACE(level);
        startFight(level);
        // The hero is not steered and holds his fire, so the boss wins given time; the second
        // argument allows a long wait.
        waitUntil([] { return currentLevel().lost(); }, 20'000);
        // The view is named by the boss's number: level 15 gives Boss_3.
        EXPECT_EQ(timesViewed("Boss_" + std::to_string(level / 5) + "_KILL_HERO"), 1);
        waitUntil([] { return !all<EnemySay>().empty(); });
        wait(200);
        EXPECT_EQ(boss->animName(), "idle");
        EXPECT_TRUE(all<Projectile>().empty());
    }
}

TEST_F(BossTest, LastBossKilledAfterTheDefeatWinsNothing) {
    startFight(20);
    hero().setDamage(100'000);
    // The order matters: the hero is dead first, so this kill must bring neither credits, stars
    // nor a new level.
    kill();
    wait(400);
    EXPECT_TRUE(boss->isDestroyed());
    EXPECT_TRUE(all<FinalGame>().empty());
    EXPECT_EQ(world().shopDataBase().stars(20), 0);
    EXPECT_EQ(world().levelOpen, 1);
}

TEST_F(BossTest, QuittingDuringTheShowEndsIt) {
    startFight(20);
    hero().setDamage(100'000);
    waitUntil([] { return find("quit"); });
    wait(30);
    kill();
    boss.reset();
    press("quit");
    waitUntil([] { return !world().currLevel; });
    EXPECT_TRUE(all<BossDead>().empty());
    // Longer than the show would have needed to reach its death sound.
    wait(200);
    EXPECT_EQ(timesPlayed("boss_dead"), 0);
}

TEST_F(BossTest, LeavingInAnyStateLeavesNothingBehind) {
    const auto censusOfAnotherLevel = [this] {
        boss.reset();
        // The same seed and the same battle make two counts comparable; a difference is then
        // something left over from the level before.
        engine::seedRandom(3);
        startBattle(2, {{{50, 300, "mile_1_0"}}});
        return engine::census;
    };
    // The first kills open achievements, whose pop-ups have to be gone before anything is counted.
    for (const int level : bossLevels) {
        startFight(level);
        kill();
        wait(90);
    }
    // The count that the ones below must equal.
    const engine::Census clean = censusOfAnotherLevel();
    const auto leave = [&](bool quits) {
        if (quits) {
            world().openShop();
            wait(5);
            EXPECT_TRUE(all<GameObject>().empty());
            // Takes the shop down again, so that it does not add to the count.
            all<Shop>().at(0)->removeAndDispose();
        }
        EXPECT_EQ(censusOfAnotherLevel(), clean);
    };

    for (const int level : bossLevels) {
        SCOPED_TRACE(level);
        for (const bool quits : {false, true}) {
            // Waiting, falling, shaking, typing and waiting for the tap.
            for (const int frames : {1, 65, 74, 110, 200}) {
                startEntrance(level);
                wait(frames);
                leave(quits);
            }
            // From the first frame after the kill through the show to the time after it.
            for (const int frames : {1, 30, 91, 160}) {
                startFight(level);
                kill();
                wait(level == 20 ? std::min(frames, 91) : frames); // After that only the credits lead out.
                leave(quits);
            }
        }
        // Steps of 53 give 29 moments from 0 to 1484, spread over the attack patterns.
        for (int frames = 0; frames < 1500; frames += 53) {
            startHarmlessFight(level);
            for (const int damage : {250, 400, 0})
                boss->setDamage(level == 5 ? 5 : damage);
            wait(frames);
            // 53 is odd, so the two ways of leaving take turns.
            leave(frames % 2 == 0);
        }
    }
}

} // namespace
