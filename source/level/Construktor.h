#pragma once

#include "source/framework/Engine.h"
#include "source/level/WaveFile.h"

/// The wave editor ("constructor"): soldiers are dragged from a palette onto pages, one page a wave, and the layout is
/// saved, loaded, or handed to the waiting level to be played.
class Construktor final : public Sprite {
public:
    /// Builds the screen on the world, with the layout that `World::xmlLevel` holds if it holds one.
    void init();

    /// In the order in which they were placed or loaded.
    const std::vector<DraftEntry>& entries() const { return _arrReturn; }

protected:
    /// The editor itself is hit wherever nothing in it is, so that it learns when the pointer has left a control.
    DisplayObject* hitTestInside(Point local) override;

private:
    class PlacedSoldier;

    void buildScreen();
    void refreshTexts();
    void listenToTouches();
    void onTouch(const TouchEvent& event);
    void grab(DisplayObject& picture, Point at);
    void press(const std::string& control);
    void dragTo(Point at);
    void drop();

    /// Adds a soldier and his entry, both with the next number.
    std::shared_ptr<PlacedSoldier> place(std::string_view kind, Point at);
    std::vector<DraftEntry>::iterator entryOf(const PlacedSoldier& soldier);
    void deleteSelected();
    void turnPage(int step);

    void loadList(const engine::XmlElement& xml);
    void loadFile();
    void save();
    void test();

    std::vector<DraftEntry> _arrReturn;
    int _countSolder = 0; ///< The number that the next soldier takes.
    int _list = 0;        ///< The page on show.

    std::shared_ptr<Sprite> _forUnit;
    std::shared_ptr<TextField> _countText;
    std::shared_ptr<TextField> _pageText;
    std::shared_ptr<Image> _previousPage;

    std::shared_ptr<PlacedSoldier> _movedObj;  ///< Being dragged.
    std::shared_ptr<PlacedSoldier> _forDelObj; ///< Placed or touched last: the one that the delete key removes.
    std::shared_ptr<DisplayObject> _objFilter; ///< Glowing under the pointer.
    std::shared_ptr<const engine::Filter> _filter = engine::makeFilter(engine::Glow{0xFF0000});
};
