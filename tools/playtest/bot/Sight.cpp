/*
 * Takes a snapshot of the display tree as a Sight. Sight::of() starts look() at the given root,
 * and look() goes down through the visible containers, sorting each object by its Kind.
 * recognise() works out a Kind from the class and its name, and kindOf() caches it. What is found
 * goes into the lists and flags of the one Sight passed along.
 */
#include "tools/playtest/bot/Sight.h"

#include <charconv>
#include <unordered_map>

#include "source/gui/Pickup.h"
#include "source/unitAll/enemy/BaseEnemy.h"
#include "source/unitAll/my/Hero.h"
#include "tools/playtest/Tree.h"

namespace playtest {
namespace {

/// What objects of one class are to a player.
struct Kind {
    enum class Role { scenery, container, hero, enemy, threat, pickup, button, text };

    Role role = Role::scenery;
    Sight::Fighter fighter{};
    Sight::Hazard hazard{};
};

Sight::Fighter fighterCalled(const std::string& name) {
    if (name.starts_with("Boss_"))
        return Sight::Fighter::boss;
    if (name.ends_with("_middle"))
        return Sight::Fighter::melee;
    if (name == "Solder_fly_4")
        return Sight::Fighter::flyer;
    // Compared whole, since a prefix test would take Solder_10 for Solder_1. Any other name counts
    // as heavy.
    return name == "Solder_1" || name == "Solder_2" || name == "Solder_3" ? Sight::Fighter::shooter
                                                                          : Sight::Fighter::heavy;
}

std::optional<Sight::Hazard> hazardCalled(const std::string& name) {
    if (name == "ToxicLuja")
        return Sight::Hazard::puddle;
    if (name == "Bullet_Solder_5")
        return Sight::Hazard::rocket;
    if (name == "Bullet_Solder_7" || name == "Boss_4_bullet_laser" || name == "Navodka_Laser")
        return Sight::Hazard::beam;
    // Lobbed shots are no hazard here, so recognise() goes on to judge them by their base classes.
    const bool lobbed = name == "Bullet_Solder_12" || name == "Boss_3_Bullet_granate";
    // Rockets and beams have to be picked out above, as Bullet_Solder_5 would pass this prefix
    // test as well. Searching for "ullet" matches both Bullet and bullet.
    if (!lobbed &&
        (name.starts_with("Bullet_Solder_") || (name.starts_with("Boss_") && name.find("ullet") != name.npos)))
        return Sight::Hazard::bullet;
    return std::nullopt;
}

Kind recognise(const DisplayObject& object) {
    const std::string name = className(object);
    if (dynamic_cast<const BaseEnemy*>(&object))
        return {.role = Kind::Role::enemy, .fighter = fighterCalled(name)};
    if (const auto hazard = hazardCalled(name))
        return {.role = Kind::Role::threat, .hazard = *hazard};
    if (dynamic_cast<const Hero*>(&object))
        return {Kind::Role::hero};
    if (dynamic_cast<const Pickup*>(&object))
        return {Kind::Role::pickup};
    if (dynamic_cast<const Button*>(&object))
        return {Kind::Role::button};
    if (dynamic_cast<const TextField*>(&object))
        return {Kind::Role::text};
    // Tested last, so that nothing of a more telling class is taken for a plain container.
    return {dynamic_cast<const Sprite*>(&object) ? Kind::Role::container : Kind::Role::scenery};
}

const Kind& kindOf(const DisplayObject& object) {
    // Keyed by class, which is enough because recognise() looks at nothing that differs between
    // two objects of one class. Adding classes does not move the elements, so references handed
    // out stay good.
    static std::unordered_map<const std::type_info*, Kind> known;
    const auto found = known.find(&typeid(object));
    return found != known.end() ? found->second : known[&typeid(object)] = recognise(object);
}

/// The texts that matter in a fight.
void read(const TextField& field, Sight& sight) {
    sight.skillCooling = sight.skillCooling || field.name == "skillText";
    sight.askedToTap = sight.askedToTap || field.text == "Tap to continue";
    // The HUD gives the hero's health, then his most, as "452 \ 468".
    const std::string& text = field.text;
    if (const size_t slash = text.find(" \\ "); slash != std::string::npos) {
        int health = 0;
        if (std::from_chars(text.data(), text.data() + slash, health).ec == std::errc())
            sight.health = health;
    }
}

void look(const DisplayObject& object, bool touchable, Sight& sight) {
    if (!object.visible)
        return;
    // One untouchable ancestor makes everything beneath it untouchable.
    touchable = touchable && object.touchable;
    switch (const Kind& kind = kindOf(object); kind.role) {
        case Kind::Role::container:
            sight.dimmed = sight.dimmed || object.name == "shadow_boss";
            // Only containers are entered, so whatever is nested inside an enemy or a button goes
            // unseen.
            for (const auto& child : object.children())
                look(*child, touchable, sight);
            break;
        case Kind::Role::hero:
            sight.hero = object.position();
            break;
        case Kind::Role::enemy:
            // Leaves out those beyond the field's edge and those playing their death. The cast
            // holds, as only a BaseEnemy is given this role.
            if (object.x < fieldWidth && object.y > 0 && static_cast<const BaseEnemy&>(object).animName() != "dead")
                sight.enemies.push_back({&object, kind.fighter, object.position()});
            break;
        case Kind::Role::threat:
            sight.threats.push_back({&object, kind.hazard, object.position(), object.rotation});
            break;
        case Kind::Role::pickup:
            if (!static_cast<const Pickup&>(object).isTaken()) // One that is taken is seen flying off.
                sight.pickups.push_back(object.position());
            break;
        case Kind::Role::button:
            if (touchable)
                sight.buttons.push_back({object.name, object.stageBounds().centre()});
            break;
        case Kind::Role::text:
            read(static_cast<const TextField&>(object), sight);
            break;
        case Kind::Role::scenery:
            break;
    }
}

} // namespace

Sight Sight::of(const DisplayObject& world) {
    Sight sight;
    look(world, true, sight);
    return sight;
}

const Sight::Control* Sight::button(std::string_view name) const {
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [name](const auto& each) { return each.name == name; });
    // Points into this Sight's own list, so it lasts no longer than the Sight.
    return found == buttons.end() ? nullptr : &*found;
}

const Sight::Enemy* Sight::enemy(const void* id) const {
    const auto found = std::find_if(enemies.begin(), enemies.end(), [id](const auto& each) { return each.id == id; });
    // Null tells Standoff that its target is no longer seen standing, which ends the push.
    return found == enemies.end() ? nullptr : &*found;
}

} // namespace playtest
