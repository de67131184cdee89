/*
 * Brings a running game into a wanted scene, partly by touches and partly by direct calls on its
 * objects. Game time passes through the _runFrame callback, which wait() calls once per frame.
 * Touches are queued on the current runtime and a frame is then run. Names and texts are looked up
 * by walking the stage with visit().
 */
#include "tools/playtest/Stager.h"

namespace playtest {

void Stager::wait(int frames) {
    for (int i = 0; i < frames; ++i)
        _runFrame();
}

int Stager::waitUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    // The condition is tested before the first frame and again after the last: with a limit of 3,
    // it is tested four times over three frames before the throw.
    for (; !done(); ++frames) {
        if (frames == limit)
            throw std::runtime_error("still waiting after " + std::to_string(limit) + " frames");
        wait();
    }
    return frames;
}

void Stager::touch(TouchPhase phase, Point at, int finger) {
    runtime().queueTouch(finger, phase, at);
    wait();
}

void Stager::tap(Point at, int finger) {
    // Queued directly, because touch() would run a frame between the finger's landing and its
    // lifting.
    runtime().queueTouch(finger, TouchPhase::began, at);
    touch(TouchPhase::ended, at, finger);
}

void Stager::press(std::string_view name) {
    const DisplayObject* object = find(name);
    if (!object)
        throw std::runtime_error("nothing on screen is called " + std::string(name));
    tap(object->stageBounds().centre());
}

void Stager::steerTo(double row) {
    tap({100, row - 33});
    waitUntil([] { return hero().animName() == "idle"; });
}

void Stager::visit(DisplayObject& object, bool visibleOnly, const std::function<void(DisplayObject&)>& action) {
    if (visibleOnly && !object.visible)
        return;
    action(object);
    for (const auto& child : object.children())
        visit(*child, visibleOnly, action);
}

DisplayObject* Stager::find(std::string_view name) {
    DisplayObject* topmost = nullptr;
    // A later match replaces an earlier one, and the walk goes from the bottom up, so the last is
    // the topmost.
    visit(runtime().stage(), true, [&](DisplayObject& object) { topmost = object.name == name ? &object : topmost; });
    return topmost;
}

bool Stager::showsText(std::string_view text) {
    bool found = false;
    visit(runtime().stage(), true, [&](DisplayObject& object) {
        const auto* field = dynamic_cast<TextField*>(&object);
        found = found || (field && field->text == text);
    });
    return found;
}

ShopDataBase& Stager::openVeteranSlot() {
    world().openSlot(1);
    ShopDataBase& record = world().shopDataBase();
    for (const char* flag : {"komiksIsPlay", "help_shop", "help_skill"})
        record.setParamsFirst(flag, true);
    for (const int set : {0, 1})
        record.markHelpStageShown(set);
    for (int card = 0; card < std::ssize(waveKinds); ++card)
        record.markUnitCardShown(card);
    return record;
}

void Stager::startBattle(int level, std::optional<std::vector<WaveEntry>> waves) {
    if (!SaveSlot(1).isCreated())
        openVeteranSlot();
    world().createLevel(level);
    // The level must exist before its waves can be replaced, and no frame is run in between.
    if (waves)
        currentLevel().setEnemyWayArray(*waves);
    waitUntil([] { return currentLevel().inBattle() || showsText("Tap to continue"); });
    if (!currentLevel().inBattle())
        tap({400, 120});
    waitUntil([] { return currentLevel().inBattle(); });
}

void Stager::startArena(int level) {
    // The first soldier of a wave always comes soon; the second is days behind him.
    startBattle(level, {{{-9'000'000, 300, "mile_1_0"}, {0, 300, "mile_1_1"}}});
    // Clearing sooner would miss the first soldier, who would then come on to the field later.
    waitUntil([] { return !world().allEnemy.objects().empty(); });
    world().allEnemy.clear();
    wait(30);
}

std::shared_ptr<BaseEnemy> Stager::spawn(std::string_view kind, int row, std::optional<double> x) {
    auto soldier = StaticParam::getClassSolder(kind)();
    soldier->DY = row;
    soldier->init();
    // Set after init(), so a given x has the last word; without one he stays where init() left
    // him.
    soldier->x = x.value_or(soldier->x);
    return soldier;
}

size_t Stager::enemiesStanding() {
    const auto& enemies = world().allEnemy.objects();
    return std::count_if(enemies.begin(), enemies.end(), [](const auto& each) { return !each->dead(); });
}

} // namespace playtest
