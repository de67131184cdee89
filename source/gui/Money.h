#pragma once

#include "source/gui/Pickup.h"

/// A pickup that, once taken, flies to the money counter, pays there and goes back to its pool.
class Treasure : public Pickup, public IBack {
public:
    void setBeginToHero() final;
    void play() { _movic->play(); }
    void stop() { _movic->stop(); }

protected:
    explicit Treasure(const std::string& look);

    void scatter(Point from);
    virtual void pay() = 0;
    virtual void returnToPool() = 0;

private:
    void collect() final;
    void expire() final { setCache(); }
    void setCache();

    std::shared_ptr<MovieClip> _movic;
    double _speedBegin = 0;
};

/// A coin. Gold and silver are worth the same.
class Money final : public Treasure {
public:
    Money();
    void init(Point from) { scatter(from); }

private:
    void pay() override;
    void returnToPool() override;
};

/// A crystal, worth a whole kill.
class CristalMoney final : public Treasure {
public:
    CristalMoney() : Treasure("cristal") {}
    void init(Point from, int cost);

private:
    void pay() override;
    void returnToPool() override;

    int _cost = 0;
};
