/*
 * Plays a scripted advert from a frame counter. init() builds the first scene and hooks advance()
 * to enterFrame; advance() fills the bar and starts the later scenes at their frames. The last
 * frame and the close button both leave through end(), which passes the outcome to the callback.
 */
#include "source/gui/Reel.h"

#include "source/World.h"

namespace {

constexpr int productFrame = 40;
constexpr int resultFrame = 85;
constexpr int lastFrame = 5 * engine::framesPerSecond;

Texture picture(const std::string& name) {
    return World::assets().getPicture(name);
}

} // namespace

void Reel::init(std::function<void(bool completed)> onEnded) {
    _onEnded = std::move(onEnded);
    add<Image>(picture("reel_back_png"));
    _progress = World::getImageForTexture(picture("reel_bar_png"), "reel_progress", {150, 424});
    _progress->scaleX = 0;
    addChild(_progress);
    showProblem();

    const auto closeButton = World::createButton(picture("reel_close_png"), {660, 22}, "reel_close");
    closeButton->touched.listen(*this, [this](const TouchEvent& event) {
        if (event.ended()) {
            playSound("click");
            end(false);
        }
    });
    addChild(closeButton);
    enterFrame.listen(*this, [this] { advance(); });
    world().addChild(hold(*this));
}

void Reel::advance() {
    ++_frame;
    // Without the cast the integer division would keep the bar at 0 until the last frame, where it
    // reaches exactly 1.
    _progress->scaleX = static_cast<double>(_frame) / lastFrame;
    if (_frame == productFrame)
        showProduct();
    else if (_frame == resultFrame)
        showResult();
    else if (_frame == lastFrame)
        end(true);
}

void Reel::showProblem() {
    _diner = add<Image>(picture("reel_hungry_png"), Point{370, 374});
    // The pivot is at the bottom centre, so the squash in showResult() leaves his feet where they
    // are.
    _diner->alignPivot(0.5, 1);
    announce("reel_line_1_png");
}

void Reel::showProduct() {
    _diner->tween(0.3, Ease::easeOut).moveTo({200, _diner->y});
    const auto tin = add<Image>(picture("reel_tin_png"), Point{370, -230});
    // The crash and the second headline wait for the tin to land.
    tin->tween(0.3, Ease::easeIn).moveTo({tin->x, 146}).onComplete(*this, [this] {
        playSound("crash");
        announce("reel_line_2_png");
    });
}

void Reel::showResult() {
    playSound("heal");
    _diner->texture = picture("reel_fed_png");
    _diner->scaleY = 0.6;
    _diner->tween(0.9, Ease::easeOutElastic).scaleTo(1);
    popUp("reel_badge_png", {630, 215})->tween(2, Ease::easeOut).rotateTo(-0.3);
    announce("reel_line_3_png");
}

void Reel::end(bool completed) {
    // The advert leaves the screen before the callback runs, so whatever the callback shows is not
    // covered by it.
    removeAndDispose();
    _onEnded(completed);
}

std::shared_ptr<Image> Reel::popUp(const std::string& pictureName, Point centre) {
    auto image = World::getImageForTexture(picture(pictureName), "", centre);
    addChild(image);
    image->alignPivot();
    image->setScale(0);
    image->tween(0.3, Ease::easeOutBack).scaleTo(1);
    return image;
}

void Reel::announce(const std::string& pictureName) {
    // The old headline goes first, so two never overlap; the first call finds none.
    if (_headline)
        _headline->removeAndDispose();
    _headline = popUp(pictureName, {370, 58});
}
