#pragma once

#include "source/gui/Pickup.h"

/// A bonus box. Once it has landed and been taken it acts where it stands, and a panel announces it.
class BaseBonus : public Pickup, public IUnit {
public:
    /// The numbers of one kind of box.
    struct Kind {
        const char* ikon;
        const char* panel;
        const char* sound = nullptr;
        int frames = 0; ///< How long the effect lasts at a bonus power of 1; 0 for one that is over at once.
        double volume = 1;
    };

    void init(Point from);

protected:
    explicit BaseBonus(const Kind& kind);

    virtual void actionBonus() = 0;

    /// The level's factor on every effect.
    static double power();
    int duration() const { return static_cast<int>(_kind.frames * power()); }
    /// Pops a word up on the field, at or beside the box.
    void showCaption(std::string_view caption, double scale, Point beside = {}) const;

private:
    void collect() final;
    void expire() final;

    Kind _kind;
};
