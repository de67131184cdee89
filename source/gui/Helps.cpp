/*
 * Shows help pictures over the level and removes them again, each stage starting from the
 * completion of the tween before it. The pages grow from the centre, get their key, turn on each
 * tap, then shrink, record that they were seen and hand control back to the level. The skill hint
 * takes no touches and runs through a chain of pulses without input.
 */
#include "source/gui/Helps.h"

#include "source/World.h"
#include "source/gui/NextButton.h"
#include "source/level/BaseLevel.h"
#include "source/unitAll/enemy/BaseEnemy.h"

void HelpPages::init() {
    const auto backdrop = add<Image>(World::assets().getPicture("back_shadow_png"));
    backdrop->alignPivot();
    backdrop->setWidth(fieldWidth);
    backdrop->setHeight(fieldHeight);
    showPage(0);

    setPosition({fieldWidth / 2.0, fieldHeight / 2.0});
    currentLevel().addChild(hold(*this));
    setScale(0);
    tween(0.7, Ease::easeOutBack).scaleTo(1).onComplete(*this, [this] { onGrown(); });
}

void HelpPages::showPage(size_t index) {
    // There is no page yet on the first call, which comes from init.
    if (_page)
        _page->removeAndDispose();
    _pageIndex = index;
    _page = std::make_shared<Image>(World::assets().getPicture(_pictures.at(index)));
    _page->name = _pictures.at(index);
    _page->alignPivot();
    // Over the backdrop and under the key.
    addChildAt(_page, 1);
}

void HelpPages::onGrown() {
    // Made only after the growth has ended, so no page can be turned before that.
    _btnNext = makeNextButton({130, -10});
    addChild(_btnNext);
    // The enemies had one more step after the level paused, and may have started new clips in it.
    for (const auto& enemy : world().allEnemy.objects())
        enemy->stop();
    _btnNext->touched.listen(*this, [this](const TouchEvent& event) {
        if (event.ended())
            turnPage();
    });
}

void HelpPages::turnPage() {
    playSound("click");
    // With two pages, the tap on index 0 shows index 1, and the tap on index 1 closes.
    if (_pageIndex + 1 < _pictures.size()) {
        showPage(_pageIndex + 1);
    } else {
        // Taps during the closing tween would otherwise play the click and start the closing
        // again.
        _btnNext->touched.stopListening(*this);
        tween(0.3).scaleTo(0).fadeTo(0).onComplete(*this, [this] { onClosed(); });
    }
}

void HelpPages::onClosed() {
    // Only now, so that pages which the player left unread come again.
    world().shopDataBase().markHelpStageShown(_set);
    removeAndDispose();
    currentLevel().helpEnd();
}

void HelpSkill::init() {
    add<Image>(World::assets().getPicture("skillHelps_png"))->alignPivot(0.5, 1);
    touchable = false;
    setPosition({370, 382});
    currentLevel().addChild(hold(*this));
    pulse(6);
}

void HelpSkill::pulse(int pulsesLeft) {
    if (pulsesLeft == 0) {
        removeAndDispose();
        return;
    }
    // Counts 6, 4 and 2 shrink to 0.9, and 5, 3 and 1 return to full size; the call with 0 removes
    // the hint.
    const double scale = pulsesLeft % 2 == 0 ? 0.9 : 1;
    tween(1, Ease::easeOutBack).scaleTo(scale).onComplete(*this, [this, pulsesLeft] { pulse(pulsesLeft - 1); });
}
