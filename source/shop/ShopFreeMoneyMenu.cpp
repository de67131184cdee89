/*
 * Puts a shaded window over the shop and pays for a video started from it. Touches are listened
 * for only once the opening animation completes, so a tap made while the window grows does nothing
 * here. The reward is paid in the video's callback, which then updates the shop and has it close
 * the offer.
 */
#include "source/shop/ShopFreeMoneyMenu.h"

#include "source/World.h"
#include "source/shop/Shop.h"

namespace {

constexpr int framesBetweenVideos = 600;

// The bounds are exclusive: level 5 still pays 150, levels 6 to 10 pay 300, 11 to 15 pay 600, and
// 16 upwards 1000.
int videoReward(int levelOpen) {
    if (levelOpen > 15)
        return 1000;
    if (levelOpen > 10)
        return 600;
    return levelOpen > 5 ? 300 : 150;
}

} // namespace

void ShopFreeMoneyMenu::init(const TextureAtlas& atlas, Shop& shop) {
    _shop = hold(shop);

    // The shade has no name, so the touches that it takes do nothing.
    const auto shade = add<Image>(atlas.getTexture("shadow"));
    shade->setWidth(fieldWidth);
    shade->setHeight(fieldHeight);

    // The sprite's origin is the middle of the field, so the window grows from there and the
    // buttons' places count from it.
    const auto window = add<Sprite>();
    window->setPosition({fieldWidth / 2.0, fieldHeight / 2.0});
    window->add<Image>(atlas.getTexture("not_money_menu"))->alignPivot();
    window->addChild(World::createButton(atlas.getTexture("get_btn"), {9, 65}, "get"));
    window->addChild(World::createButton(atlas.getTexture("get_btn"), {-169, 65}, "no"));
    shop.addChild(hold(*this));

    window->setScale(0);
    window->tween(0.7, Ease::easeInOutElastic).scaleTo(1).onComplete(*this, [this] { addEvent(); });
}

void ShopFreeMoneyMenu::addEvent() {
    world().touched.listen(*this, [this](const TouchEvent& event) { touch(event); });
}

void ShopFreeMoneyMenu::touch(const TouchEvent& event) {
    if (!event.ended())
        return;
    // When no video is ready, "get" falls through to the next branch and closes the window, as
    // "no" does.
    if (event.targetName() == "get" && world().services().videoReadyOrNot())
        showVideo();
    else if (event.targetName() == "get" || event.targetName() == "no")
        destroy();
}

void ShopFreeMoneyMenu::showVideo() {
    // A video that is watched to its end pays even if the window, or the shop, has been closed in the meantime.
    world().services().showRewardedVideo([weakShop = _shop] {
        world().addMoney(videoReward(world().levelOpen));
        world().services().trackPage("videoReklamaShow_OK");
        world().videoWait = framesBetweenVideos;
        if (const auto shop = weakShop.lock()) {
            shop->updateTextMoney();
            shop->closeFreeCoins();
        }
    });
}
