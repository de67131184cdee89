/*
 * Splits the sorted entries into waves, builds every soldier up front, and starts each one when
 * the cursor has passed his position. The caller drives it: update once a frame until waveEnd,
 * then nextWay, until waveAllEnd.
 */
#include "source/level/WaveManager.h"

#include "source/gui/StaticParam.h"
#include "source/unitAll/enemy/BaseEnemy.h"

namespace {

constexpr double cursorStep = 1.5;
/// How far ahead of a wave's first soldier the cursor starts.
constexpr double firstWaveLead = 60;
constexpr double laterWaveLead = 30;

} // namespace

void WaveManager::init(const std::vector<WaveEntry>& entries) {
    // The first wave exists even without entries, so beginWave has one to take.
    _wavesToCome.emplace_back();
    // With one wave the limit is 740, so an entry at 2300 opens the second. The limit is then
    // 1480, and an entry at 2310 opens a third.
    for (const WaveEntry& entry : entries) {
        auto soldier = StaticParam::getClassSolder(entry.name)();
        soldier->DY = entry.y;
        // The boundary moves one page for each new wave, however far beyond it the entry lies.
        if (entry.x > WaveEntry::pageWidth * std::ssize(_wavesToCome))
            _wavesToCome.emplace_back();
        _wavesToCome.back().push_back({entry.x, std::move(soldier)});
    }
    beginWave(firstWaveLead);
}

void WaveManager::beginWave(double lead) {
    _oneWave = std::move(_wavesToCome.front());
    _wavesToCome.pop_front();
    _waveEnd = false;
    if (!_oneWave.empty())
        _pixelInner = _oneWave.front().x - lead;
}

void WaveManager::update() {
    // The end is noticed on the update after the last release.
    if (_oneWave.empty()) {
        _waveEnd = true;
        return;
    }
    // A lead of 60 takes 40 steps to cover, and the first soldier starts on the 41st, once the
    // cursor is beyond him.
    _pixelInner += cursorStep;
    // Going backwards, an erase shifts only entries that were already visited.
    for (auto index = std::ssize(_oneWave) - 1; index >= 0; --index) {
        if (_oneWave[index].x < _pixelInner) {
            _oneWave[index].soldier->init();
            _oneWave.erase(_oneWave.begin() + index);
        }
    }
}

void WaveManager::nextWay() {
    if (_wavesToCome.empty())
        _waveAllEnd = true;
    else
        beginWave(laterWaveLead);
}

void WaveManager::destroy() {
    // The current wave joins the waiting ones so that one loop discards every unreleased soldier.
    // Both containers are left empty, which makes a second call harmless.
    _wavesToCome.push_back(std::exchange(_oneWave, {}));
    for (const Wave& wave : std::exchange(_wavesToCome, {})) {
        for (const Waiting& waiting : wave)
            waiting.soldier->destroyNotInit();
    }
}
