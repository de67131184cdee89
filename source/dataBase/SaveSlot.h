#pragma once

#include <string>

#include "engine/runtime/Stores.h"

/// One of the three save slots: a view of its store, which has been checked.
class SaveSlot {
public:
    static constexpr int count = 3;

    /// `number` runs from 1.
    explicit SaveSlot(int number);

    bool isCreated() const;
    /// Writes the keys of a fresh slot. The two records are left empty for their owners to fill.
    void create();
    void clear();

    // These need a created slot.
    int levelOpen() const;
    int myMoney() const;

    engine::Json& store() const { return *_store; }

private:
    engine::Json* _store; ///< The runtime's; it outlives the game.
};

/// The sound and music switches, which belong to no slot.
class Switches {
public:
    /// A switch that was never stored starts on.
    Switches();

    bool isOn(const std::string& key) const;
    void set(const std::string& key, bool on);

private:
    engine::Json* _store;
};
