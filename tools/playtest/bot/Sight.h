#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace playtest {

/// What a player can make out on the screen at one moment. It is all that the bot knows of the game.
struct Sight {
    /// How an enemy fights, which is plain from the look of him.
    enum class Fighter { melee, shooter, heavy, flyer, boss };
    enum class Hazard { bullet, rocket, beam, puddle };

    struct Enemy {
        const void* id; ///< The same from one sight to the next. Never followed.
        Fighter fighter;
        engine::Point feet;
    };

    struct Threat {
        const void* id;
        Hazard hazard;
        engine::Point at;
        double rotation;
    };

    struct Control {
        std::string name;
        engine::Point middle;
    };

    std::optional<engine::Point> hero;
    std::optional<int> health;  ///< As the HUD shows it.
    std::vector<Enemy> enemies; ///< Those who are on the field and still standing.
    std::vector<Threat> threats;
    std::vector<engine::Point> pickups;
    std::vector<Control> buttons; ///< Those that have come to rest.
    bool skillCooling = false;
    bool dimmed = false; ///< A scene or a menu lies over the field.
    bool askedToTap = false;

    static Sight of(const engine::DisplayObject& world);

    const Control* button(std::string_view name) const;
    /// The enemy of that id, if he is still seen standing.
    const Enemy* enemy(const void* id) const;
};

} // namespace playtest
