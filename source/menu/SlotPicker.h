#pragma once

#include <optional>
#include <vector>

#include "source/framework/Engine.h"

/// One save slot's box, with a summary of its progress.
class SlotBox final : public Sprite {
public:
    /// `number` runs from 1.
    explicit SlotBox(int number);

    int number() const { return _number; }
    /// Empties the slot.
    void clearProfile();

private:
    void showProgress();
    void showNewGame();
    void addLabel(const std::string& labelName, Rect box, const std::string& text, double size, Color color);

    int _number;
};

/// The main menu's save-slot screen: three boxes and a back button.
class SlotPicker {
public:
    explicit SlotPicker(Sprite& menu) : _menu(menu) {}

    /// Slides the screen in.
    void loadProfilePrevious();
    /// Slides it away.
    void backProfile();

    /// A finger was lifted from `target`. When that chooses a slot, the screen slides away and its number is returned.
    std::optional<int> press(const DisplayObject& target);
    /// Lights up the box under the pointer.
    void hover(const DisplayObject& target);

private:
    void createClearMenu();
    void slideAway(double backButtonX);

    Sprite& _menu;
    // All empty while the screen is away.
    std::vector<std::shared_ptr<SlotBox>> _boxes;
    std::shared_ptr<Button> _back;
    std::shared_ptr<Image> _profileShadow; ///< The highlight.
    std::shared_ptr<Sprite> _profileClear; ///< Asks whether to clear the slot in whose box it is.
};
