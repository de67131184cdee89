/*
 * Picks targets from copies of the world's enemy list, so filtering one leaves the world's own
 * list alone.
 */
#include "source/unitAll/my/Targets.h"

#include "source/World.h"
#include "source/framework/Amath.h"

Enemies enemiesLastToFirst() {
    const Enemies& enemies = world().allEnemy.objects();
    return {enemies.rbegin(), enemies.rend()};
}

Enemies enemiesWithin(double radius, Point centre) {
    Enemies enemies = enemiesLastToFirst();
    // An enemy exactly at the radius is left out.
    std::erase_if(enemies, [&](const auto& enemy) { return Amath::distance(bodyOf(*enemy), centre) >= radius; });
    return enemies;
}

std::shared_ptr<BaseEnemy> randomOf(const Enemies& enemies) {
    return enemies.empty() ? nullptr : enemies[Amath::randomInt(0, static_cast<int>(enemies.size()) - 1)];
}
