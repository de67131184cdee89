/*
 * Records the finished level's stars, then runs the closing scene as a chain in which each tween
 * starts when the one before it completes: cover in, caption in, caption out, credits. The
 * credits' button leads through the world's fade to the shop.
 */
#include "source/level/FinalGame.h"

#include "source/World.h"
#include "source/level/BaseLevel.h"

void FinalGame::init() {
    world().shopDataBase().recordStars(currentLevel().getCurrLevelId(), currentLevel().getStar());

    const auto cover = add<Image>(World::assets().getTexture("paloski"));
    cover->setWidth(fieldWidth);
    cover->setHeight(fieldHeight);
    const TextStyle style{.font = World::getFont(), .size = 50, .color = 0xFFFFFF, .shrinkToFit = true};
    TextField& caption = *add<TextField>(Rect{0, 0, fieldWidth, fieldHeight}, "To be continued.....", style);
    // The caption is a child of this sprite, so its own zero alpha keeps it unseen while the first
    // tween brings the cover up.
    caption.alpha = 0;
    alpha = 0;
    world().addChild(hold(*this));

    tween(2, Ease::easeInBack).fadeTo(1).onComplete(*this, [this, &caption] {
        caption.tween(2, Ease::easeInBack).fadeTo(1).onComplete(*this, [this, &caption] {
            caption.tween(4, Ease::easeInBack).fadeTo(0).onComplete(*this, [this] { showCredits(); });
        });
    });
}

void FinalGame::showCredits() {
    engine::AssetManager& assets = World::assets();
    add<Image>(assets.getPicture("credits_img_png"), Point{20, 40})->touchable = false;
    const auto back = World::createButton(assets.getPicture("back_BTN_png"), {540, 340}, "back_cred",
                                          assets.getPicture("back_BTN_over_png"));
    addChild(back);
    back->touched.listen(*this, [this, &button = *back](const TouchEvent& event) {
        if (!event.ended())
            return;
        // Dropping the listener before leaving means that a second tap during the fade cannot open
        // the shop twice.
        button.touched.stopListening(*this);
        leave();
    });
}

void FinalGame::leave() {
    world().shadowAndExecProcedut([screen = hold(*this)] {
        screen->removeAndDispose();
        world().openShop();
    });
}
