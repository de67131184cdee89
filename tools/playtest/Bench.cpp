/*
 * Times the last level under a steady heavy load, once for each of two skills. The session
 * advances and draws the game, while the stager reaches into it to set up the battle and keep the
 * field full. That topping up happens before each frame's clock starts, so it is not measured
 * itself. The run prints one record and sets no limits of its own: it fails only by throwing.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/framework/Amath.h"
#include "source/level/WaveFile.h"
#include "tools/playtest/Modes.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Stager.h"

namespace playtest {
namespace {

constexpr int lastLevel = 20;
/// The most that the campaign has seen standing at once, over its first hundred seeds. It happens when the last wave of
/// the game is all on the field.
constexpr size_t soldiersAlive = 34;
constexpr int framesPerSkill = 600;

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy and rounds the rank down, without interpolating: of 1200 samples, a share of
// 0.99 takes index 1187, which leaves twelve slower ones. The samples must not be empty.
double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// The kinds of the last wave of the game, once for each soldier of that kind in it.
std::vector<std::string> lastWaveKinds() {
    const std::vector<WaveEntry> entries =
        readWaveEntries(parseWaveFile(World::assets().getXml(waveFileName(lastLevel))));
    // The entry furthest right marks the last page, whatever the order in the file.
    const auto lastEntry = std::max_element(entries.begin(), entries.end(),
                                            [](const auto& first, const auto& second) { return first.x < second.x; });
    std::vector<std::string> kinds;
    // Repeats are kept so that an even pick from the list keeps the wave's mix: with six of one
    // kind and two of another, the first comes up three times in four.
    for (const WaveEntry& entry : entries) {
        if (entry.page() == lastEntry->page())
            kinds.emplace_back(entry.kind());
    }
    return kinds;
}

/// Keeps the field as full as the last wave makes it at its busiest, with its mix of kinds, the hero alive and firing,
/// and the skill going.
void stoke(const std::vector<std::string>& kinds) {
    // The standing soldiers are counted once and each spawn adds one to the count, so 30 standing
    // bring four more.
    for (size_t alive = Stager::enemiesStanding(); alive < soldiersAlive; ++alive) {
        const std::string& kind = kinds.at(Amath::randomInt(0, static_cast<int>(kinds.size()) - 1));
        const int row = Amath::randomInt(WaveEntry::topRow, WaveEntry::bottomRow);
        Stager::spawn(kind, row, Amath::random(350, 730));
    }
    Hero& hero = Stager::hero();
    // Heals the hero below two thirds of full health, under 60 of 90 for example, because his
    // death would end the battle being timed.
    if (hero.HP() < hero.maxHP() * 2 / 3)
        hero.setHPBonus(1);
    // Both phases are queued on each frame, so the finger never stays down from one frame to the
    // next.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
        Stager::runtime().queueTouch(0, phase, {100, 250});
}

} // namespace

bool bench(const Invocation& invocation) {
    device::MemoryStorage saves;
    Session session(saves, invocation.seed);
    Stager stager([&session] { session.wait(1); });
    stager.wait();
    session.draw();
    ShopDataBase& record = Stager::openVeteranSlot();
    for (const WeaponPart part : allWeaponParts)
        record.setWeaponLevel(part, ShopDataBase::highestWeaponLevel);
    for (int position = 1; position <= ShopDataBase::passivesInLine; ++position)
        record.markPassiveOwned(PassiveLine::a, position);

    device::OffscreenDisplay& display = session.display();
    engine::Renderer& renderer = display.renderer();
    std::vector<double> steps;
    std::vector<double> frames;
    double levelLoad = 0;
    int drawCalls = 0;
    size_t textureBytes = 0;
    for (const int skill : {11, 12}) {
        record.equipSkill(skill);
        // Keeps the slower of the two loads. The first step and draw are included, so that work
        // put off until then counts as loading.
        levelLoad = std::max(levelLoad, millisecondsOf([&] {
                                 world().createLevel(lastLevel);
                                 session.wait(1);
                                 session.draw();
                             }));
        stager.startArena(lastLevel);
        session.draw();
        const std::vector<std::string> kinds = lastWaveKinds();
        for (int frame = 0; frame < framesPerSkill; ++frame) {
            stoke(kinds);
            // A step is the game's update plus the renderer's preparation, without the drawing
            // itself.
            steps.push_back(millisecondsOf([&] {
                session.wait(1);
                renderer.prepare(session.runtime().stage(), session.runtime().stageSize(), display.size());
            }));
            // A frame is its step plus the drawing. Without glFinish the clock would stop once the
            // commands were queued, not when they were carried out.
            frames.push_back(steps.back() + millisecondsOf([&] {
                                 renderer.submit();
                                 glFinish();
                             }));
            drawCalls = std::max(drawCalls, renderer.drawCalls());
            textureBytes = std::max(textureBytes, renderer.textureBytes());
        }
        // Samples taken after the battle's end would show a lighter load and make the figures look
        // too good.
        if (!currentLevel().inBattle())
            throw std::runtime_error("The battle ended before it had been timed");
    }
    // The step is judged by its slow end, where stutters show, and the whole frame by its median.
    // A megabyte is a million bytes here.
    invocation.print({{"stepP99Ms", percentile(steps, 0.99)},
                      {"frameMs", percentile(frames, 0.5)},
                      {"drawCalls", drawCalls},
                      {"levelLoadMs", levelLoad},
                      {"textureMB", static_cast<double>(textureBytes) / 1e6}});
    return true;
}

} // namespace playtest
