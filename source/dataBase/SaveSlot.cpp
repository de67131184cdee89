/*
 * Gives access to the stores behind the save slots and the sound switches, and supplies the check
 * that each store is opened with. A check returns the first fault as text, or an empty text if
 * there is none. Slots and switches keep only a pointer to the live JSON, so what they set is in
 * the store at once.
 */
#include "source/dataBase/SaveSlot.h"

#include <nlohmann/json.hpp>

#include "source/achive/AchiveManager.h"
#include "source/atlasDescription/Catalogues.h"
#include "source/dataBase/RecordCheck.h"
#include "source/dataBase/ShopDataBase.h"
#include "source/framework/Engine.h"

namespace {

constexpr std::array switchKeys{"soundOn", "musicOn"};

bool holdsProgress(const Json& store) {
    // The order matters: a subscript on a const object needs the key to exist.
    return store.contains("created") && store["created"] == true;
}

std::string checkSlot(const Json& store) {
    std::string fault;
    const RecordCheck slot(store, fault);
    if (!slot["created"].isEmpty())
        slot["created"].flag();
    // A slot without progress has no other keys to answer for, so the check ends here. One with
    // progress needs "levelOpen" from 1 to 21 and a "myMoney" that is not negative.
    if (!holdsProgress(store))
        return fault;

    slot["levelOpen"].integer(1, levelCount + 1);
    slot["myMoney"].integer();
    if (!slot["heroManagement"].isEmpty())
        slot["heroManagement"].text();
    // A created slot holds null here until ShopDataBase fills it, so an empty record passes; the
    // same goes for "achivDB".
    if (!slot["shopDB"].isEmpty())
        ShopDataBase::check(slot["shopDB"]);
    if (!slot["achivDB"].isEmpty())
        AchiveManager::check(slot["achivDB"]);
    return fault;
}

std::string checkSwitches(const Json& store) {
    std::string fault;
    for (const char* key : switchKeys) {
        if (const RecordCheck value = RecordCheck(store, fault)[key]; !value.isEmpty())
            value.flag();
    }
    return fault;
}

} // namespace

SaveSlot::SaveSlot(int number)
    : _store(&engine::Runtime::current().stores().open("profile_" + std::to_string(number), checkSlot)) {}

bool SaveSlot::isCreated() const {
    return holdsProgress(*_store);
}

void SaveSlot::create() {
    *_store = {{"created", true},   {"levelOpen", 1},     {"myMoney", 0},
               {"shopDB", nullptr}, {"achivDB", nullptr}, {"heroManagement", "mouse"}};
}

// Removes every key, "created" included, so isCreated turns false and levelOpen and myMoney throw
// until create has run.
void SaveSlot::clear() {
    _store->clear();
}

int SaveSlot::levelOpen() const {
    return _store->at("levelOpen");
}

int SaveSlot::myMoney() const {
    return _store->at("myMoney");
}

Switches::Switches() : _store(&engine::Runtime::current().stores().open("allProfile", checkSwitches)) {
    for (const char* key : switchKeys) {
        // The subscript adds a null for a missing key, which set then replaces with true.
        // Afterwards isOn can rely on both keys being there.
        if (!(*_store)[key].is_boolean())
            set(key, true);
    }
}

bool Switches::isOn(const std::string& key) const {
    return _store->at(key);
}

void Switches::set(const std::string& key, bool on) {
    (*_store)[key] = on;
}
