#pragma once

#include "source/framework/Engine.h"

class Shop;

/// A window over the shop that offers coins for watching a video.
class ShopFreeMoneyMenu final : public Sprite {
public:
    void init(const TextureAtlas& atlas, Shop& shop);
    void destroy() { removeAndDispose(); }

private:
    void addEvent();
    void touch(const TouchEvent& event);
    void showVideo();

    std::weak_ptr<Shop> _shop;
};
