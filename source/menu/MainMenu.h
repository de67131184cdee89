#pragma once

#include "source/menu/SlotPicker.h"

/// The title screen, with the credits, the two switches and the way to the save slots.
class MainMenu final : public Sprite {
public:
    /// Builds the menu on World, slides its controls in and starts its music.
    void init();

private:
    /// The listener ends with the menu.
    void addTouchMainMenu();
    void mainTouch(const TouchEvent& event);
    void press(const TouchEvent& event);

    /// Makes the switch "sound" or "music" anew.
    std::shared_ptr<Button> createButtonGui(const std::string& switchName);
    /// Shows the play-reward button in its present status, if the service wants one.
    void selectRewardButtonImage();

    void slideKeysIn(double seconds);
    void slideKeysOut(double seconds);
    /// Opens the credits.
    void openCredis();
    void closeCredits();
    void discard(std::string_view childName);

    /// Opens the slot and fades out to where its player has got to.
    void loadSelectedProfile(int slot);

    SlotPicker _slots{*this};
};
