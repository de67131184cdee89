/*
 * Lets a wave be laid out by hand on pages that lie side by side. Touches come in through
 * `onTouch`, which drags soldiers from the palette or about the page and passes released controls
 * to `press`. Each soldier on `_forUnit` has one entry in `_arrReturn`, and the two are tied by
 * name alone, so they have to be added, renamed and removed together. Loading fills both from XML;
 * saving and testing write the list out and parse it again into the world's `xmlLevel`. A test
 * then removes the editor and has the waiting level build itself.
 */
#include "source/level/Construktor.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Search.h"
#include "source/World.h"
#include "source/level/BaseLevel.h"

namespace {

/// Room for some three thousand soldiers, all of whom a test run builds at once.
constexpr size_t largestWaveFile = size_t{256} * 1024;

constexpr const char* nextPageKey = "strelka_pravo";    // "Arrow right".
constexpr const char* previousPageKey = "strelka_levo"; // "Arrow left".
constexpr const char* deleteKey = "dd";

struct PaletteItem {
    std::string_view kind;
    Point corner;     ///< Of the picture on the palette.
    Point footOffset; ///< From a placed soldier's feet to the corner of his picture.
};

// `place` dereferences the item it finds, so each kind that a wave can hold needs its row here.
constexpr std::array<PaletteItem, waveKinds.size()> palette{{
    {"mile_1", {66, 0}, {-38, -70}},
    {"mile_2", {137, 3}, {-41, -63}},
    {"mile_3", {44, 77}, {-56, -72}},
    {"mile_4", {146, 83}, {-29, -66}},
    {"dist_1", {260, 2}, {-40, -63}},
    {"dist_2", {330, 1}, {-45, -65}},
    {"dist_3", {263, 93}, {-35, -63}},
    {"dist_4", {338, 91}, {-35, -63}},
    {"havi_1", {475, 5}, {-52, -62}},
    {"havi_2", {476, 86}, {-45, -65}},
    {"havi_3", {555, 4}, {-54, -64}},
    {"havi_4", {561, 82}, {-43, -66}},
}};

// Null for a control and for a placed soldier, whose name carries a number: "mile_1" is found,
// "mile_1_3" is not. `grab` tells a palette picture from a placed one by this.
const PaletteItem* paletteItem(std::string_view kind) {
    const auto found = engine::findBy(palette, kind, &PaletteItem::kind);
    return found == palette.end() ? nullptr : &*found;
}

/// From the editor's own atlas: the shop's, which is loaded too, also has a picture called "load".
Texture editorTexture(std::string_view name) {
    return World::assets().getTextureAtlas("constr")->getTexture(name);
}

/// A picture that can be touched, and that glows under the pointer.
class ActivePicture final : public Image {
public:
    ActivePicture(std::string_view textureName, Point at) : Image(editorTexture(textureName), at) {
        // `grab` and `press` go by this name, so the texture's name doubles as the control's
        // identity.
        name = textureName;
    }
};

engine::FileDialog* fileDialog() {
    return engine::Runtime::current().device().fileDialog();
}

} // namespace

/// A soldier on a page, with his feet at the origin. His picture has the name of his entry.
class Construktor::PlacedSoldier final : public Sprite {
public:
    PlacedSoldier(const PaletteItem& item, int number)
        : _kind(item.kind), _picture(add<ActivePicture>(item.kind, item.footOffset)) {
        World::debugCircle(*this);
        setNumber(number);
    }

    std::string_view kind() const { return _kind; }
    const std::string& entryName() const { return _picture->name; }
    void setNumber(int number) { _picture->name = std::string(_kind) + "_" + std::to_string(number); }

private:
    std::string_view _kind;
    std::shared_ptr<Image> _picture;
};

void Construktor::init() {
    buildScreen();
    if (world().xmlLevel)
        loadList(*world().xmlLevel);
    world().addChild(hold(*this));
    listenToTouches();
}

void Construktor::buildScreen() {
    addChild(World::getImageForTexture(editorTexture("backConstr"), "back", {0, 0}));
    _forUnit = add<Sprite>();
    for (const PaletteItem& item : palette) {
        const auto holder = add<Sprite>();
        holder->name = "cont_" + std::string(item.kind);
        holder->setPosition(item.corner);
        holder->add<ActivePicture>(item.kind, Point{});
    }

    const auto addText = [this](const char* textName, double left) {
        auto text = add<TextField>(Rect{left, 390, 190, 80}, "", TextStyle{World::getFont(), 20, 0xFFFFFF});
        text->name = textName;
        text->touchable = false;
        return text;
    };
    _countText = addText("countUnit", 13);
    _pageText = addText("listov", 280);

    add<ActivePicture>(nextPageKey, Point{430, 410});
    _previousPage = add<ActivePicture>(previousPageKey, Point{250, 410});
    add<ActivePicture>("save", Point{650, 8});
    add<ActivePicture>("load", Point{650, 48});
    add<ActivePicture>("test", Point{650, 89});
    add<ActivePicture>("dell", Point{650, 400})->name = deleteKey;
    refreshTexts();
}

void Construktor::refreshTexts() {
    _countText->text = "Soldatov: " + std::to_string(_countSolder);
    _pageText->text = "List : " + std::to_string(_list);
    _previousPage->visible = _list > 0;
}

// Claims empty spots for the editor itself, so that a touch there still has a target.
DisplayObject* Construktor::hitTestInside(Point local) {
    DisplayObject* child = Sprite::hitTestInside(local);
    return child ? child : this;
}

void Construktor::listenToTouches() {
    touched.listen(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void Construktor::onTouch(const TouchEvent& event) {
    // The glow goes with each event and comes back when that event is a hover over a picture.
    if (const auto glowing = std::exchange(_objFilter, nullptr))
        glowing->filter.reset();

    const TouchPhase phase = event.touch.phase;
    // A drag that was cut off, as by the window going to the background, ends where it stood.
    if (_movedObj && phase == TouchPhase::began && event.touches.size() == 1)
        drop();

    if (dynamic_cast<ActivePicture*>(event.target.get())) {
        if (phase == TouchPhase::hover) {
            _objFilter = event.target;
            _objFilter->filter = _filter;
        } else if (phase == TouchPhase::began) {
            grab(*event.target, event.touch.position);
        } else if (event.ended()) {
            press(event.targetName());
        }
    }

    if (_movedObj && (phase == TouchPhase::moved || event.ended())) {
        dragTo(event.touch.position);
        if (event.ended())
            drop();
    }
}

// A palette picture makes a new soldier, and a placed one is picked up. `_forDelObj` outlives the
// drag, so the soldier touched last is the one that the delete control removes.
void Construktor::grab(DisplayObject& picture, Point at) {
    if (paletteItem(picture.name)) {
        _movedObj = _forDelObj = place(picture.name, at);
        refreshTexts();
    } else if (auto* soldier = dynamic_cast<PlacedSoldier*>(picture.parent())) {
        _movedObj = _forDelObj = hold(*soldier);
    }
}

void Construktor::press(const std::string& control) {
    if (control == nextPageKey)
        turnPage(1);
    else if (control == previousPageKey)
        turnPage(-1);
    else if (control == "test" && !_arrReturn.empty())
        test();
    else if (control == "load")
        loadFile();
    else if (control == "save" && !_arrReturn.empty())
        save();
    else if (control == deleteKey && _forDelObj)
        deleteSelected();
}

void Construktor::dragTo(Point at) {
    // Flyers keep to their own row wherever the pointer is.
    const double row = _movedObj->kind() == WaveEntry::flyerKind ? WaveEntry::flyerRow : at.y;
    // The pointer's x counts from the left of the page on show, the soldier's from the left of
    // page 0: on page 2, two page widths are added.
    _movedObj->x = std::max<double>(at.x, WaveEntry::pageMargin) + WaveEntry::pageWidth * _list;
    _movedObj->y = std::clamp<double>(row, WaveEntry::topRow, WaveEntry::bottomRow);
}

void Construktor::drop() {
    _forUnit->sortChildren(BaseLevel::sortFunction);
    // Each soldier on the page has an entry, which is why the iterator is used untested. Until
    // here the list holds the position from before the drag.
    DraftEntry& entry = *entryOf(*_movedObj);
    entry.x = _movedObj->x;
    entry.y = _movedObj->y;
    _movedObj.reset();
}

// `_countSolder` goes up with each soldier and goes back to 0 just when `loadList` empties the
// page, so the new number is above those in use and the name is unique.
std::shared_ptr<Construktor::PlacedSoldier> Construktor::place(std::string_view kind, Point at) {
    auto soldier = _forUnit->add<PlacedSoldier>(*paletteItem(kind), _countSolder++);
    soldier->setPosition(at);
    _arrReturn.push_back({at.x, at.y, soldier->entryName()});
    return soldier;
}

std::vector<DraftEntry>::iterator Construktor::entryOf(const PlacedSoldier& soldier) {
    return engine::findBy(_arrReturn, soldier.entryName(), &DraftEntry::name);
}

void Construktor::deleteSelected() {
    // Goes first, while the name can still be looked up. The soldier must also leave the page
    // before the loop below, which expects an entry for each child.
    _arrReturn.erase(entryOf(*_forDelObj));
    _forDelObj->removeAndDispose();
    _forDelObj.reset();
    _movedObj.reset(); // A soldier who is being dragged is the selected one.

    // Every soldier finds his entry before any name changes, since a new name may be another's old one.
    std::vector<PlacedSoldier*> inListOrder(_arrReturn.size());
    for (const auto& child : _forUnit->children()) {
        auto& soldier = static_cast<PlacedSoldier&>(*child);
        inListOrder[entryOf(soldier) - _arrReturn.begin()] = &soldier;
    }
    // The numbers close up again: deleting the first of mile_1_0, dist_1_1 and mile_1_2 leaves
    // dist_1_0 and mile_1_1.
    for (int position = 0; position < std::ssize(inListOrder); ++position) {
        inListOrder[position]->setNumber(position);
        _arrReturn[position].name = inListOrder[position]->entryName();
    }
}

void Construktor::turnPage(int step) {
    _list += step;
    refreshTexts();
    // No drag may start while the strip slides, as `dragTo` already counts with the new page.
    // Below page 0 there is nothing to turn to: `refreshTexts` hides the left arrow there.
    touched.stopListening(*this);
    _forUnit->tween(0.7, Ease::easeOutBack)
        .animate(&DisplayObject::x, -WaveEntry::pageWidth * _list)
        .onComplete(*this, [this] { listenToTouches(); });
}

// The old soldiers, the selection and the page go together with the list, because a selection left
// over would have no entry.
void Construktor::loadList(const engine::XmlElement& xml) {
    _arrReturn.clear();
    _forUnit->removeChildren();
    _forUnit->x = 0;
    _movedObj = _forDelObj = nullptr;
    _countSolder = 0;
    _list = 0;
    for (const WaveEntry& entry : readWaveEntries(xml))
        place(entry.kind(), {static_cast<double>(entry.x), static_cast<double>(entry.y)});
    refreshTexts();
}

void Construktor::loadFile() {
    const auto text = fileDialog() ? fileDialog()->open(largestWaveFile) : std::nullopt;
    if (!text)
        return;
    // A file that fails to parse throws before the assignment, so the current layout stays.
    try {
        world().xmlLevel = parseWaveFile(*text);
    } catch (const std::runtime_error& error) {
        engine::logWarning(std::string("Cannot load the wave file: ") + error.what());
        return;
    }
    loadList(*world().xmlLevel);
}

void Construktor::save() {
    const std::string externalXML = writeWaveFile(_arrReturn);
    world().xmlLevel = parseWaveFile(externalXML);
    if (fileDialog())
        fileDialog()->save("xmlFile.xml", externalXML);
}

void Construktor::test() {
    // The level plays just what a saved file would give it, and the next editor opens on the same layout.
    world().xmlLevel = parseWaveFile(writeWaveFile(_arrReturn));
    std::vector<WaveEntry> waves = readWaveEntries(*world().xmlLevel);
    // `setEnemyWayArray` takes the waves as they are, so they have to be in order of release by
    // then.
    sortByRelease(waves);
    currentLevel().setEnemyWayArray(std::move(waves));
    _movedObj.reset();
    // The editor leaves before `initTemporary` builds the level from the waves set above.
    removeAndDispose();
    currentLevel().initTemporary();
}
