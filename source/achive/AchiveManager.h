#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Stores.h"

class AchiveAnimation;
class RecordCheck;

/// The achievement manager. It works on the slot's own "achivDB" value, so every count is part of the slot at once.
class AchiveManager {
public:
    /// Gives a slot whose record is empty the default one.
    explicit AchiveManager(engine::Json& slot);

    static void check(const RecordCheck& record);

    /// Reports an event. One that no achievement listens for is ignored.
    void checkAchive(std::string_view event, int amount = 0);

    bool getOpenOrNot(std::string_view key) const;

    /// The key on tile 1 to 24, and an empty text for any other number.
    static std::string getStringName(int tile);

    engine::Json& getAchivDB() const;

    /// Takes the pop-up off the screen, if one is showing.
    void closePopUp();

private:
    engine::Json& entry(std::string_view key) const;
    void openAchive(const std::string& key);

    engine::Json& _slot;
    std::weak_ptr<AchiveAnimation> _achivMC; ///< The pop-up on screen.
};
