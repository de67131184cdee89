/*
 * Drives the wave editor as a user would, by dragging pictures, pressing keys and answering the
 * file dialog, and compares the resulting entries or the saved XML. The fixture restarts the
 * program in editor mode, so each case begins on an empty first page. A layout travels from drag
 * to entries to file and back, and can also be played as a level from the editor. Palette pictures
 * go by their kind, such as mile_1, while placed soldiers add a number, such as mile_1_0, and find
 * tells them apart by that name.
 */
#include <gmock/gmock.h>

#include "source/atlasDescription/Catalogues.h"
#include "source/level/Construktor.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::string item(const std::string& x, const std::string& y, const std::string& name) {
    return "<item><x>" + x + "</x><y>" + y + "</y><name>" + name + "</name></item>";
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

class WaveEditorTest : public GameTest {
protected:
    WaveEditorTest() {
        // Set before the restart, because the program has to start with the option already in
        // place.
        options.editor = true;
        restartProgram();
        waitForEditor();
    }

    void waitForEditor() {
        waitUntil([] { return !all<Construktor>().empty(); });
        wait(15);
    }

    static std::vector<DraftEntry> entries() { return all<Construktor>().at(0)->entries(); }

    /// Drags a picture from the palette, or a placed soldier by the name of his entry.
    void drag(const std::string& name, Point to) {
        // Leaves only this helper when the name is missing; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(find(name)) << name;
        touch(TouchPhase::began, find(name)->stageBounds().centre());
        touch(TouchPhase::moved, to);
        touch(TouchPhase::ended, to);
    }

    void turnPage(std::string_view key) {
        press(key);
        // Lets the slide finish, since the editor ignores touches while a page is moving.
        wait(21);
    }

    void load(std::optional<std::string> content) {
        // The answer has to be ready before the key is pressed, as the press is what opens the
        // dialog. An empty optional stands for a dialog closed without a choice.
        device.fileDialog()->contentToOpen = std::move(content);
        press("load");
    }

    std::string save() {
        // Without this an earlier file could be returned as the new one. After a press that writes
        // nothing, the lookup below yields an empty string.
        device.fileDialog()->saved.clear();
        press("save");
        return device.fileDialog()->saved["xmlFile.xml"];
    }
};

TEST_F(WaveEditorTest, ALayoutOverSeveralPagesIsSavedLoadedAndPlayed) {
    turnPage("strelka_pravo");
    drag("havi_1", {100.5, 300.25});
    turnPage("strelka_levo");
    drag("dist_1", {90, 340});
    const std::string file = save();
    // Pages are 740 wide, so a drop at 100.5 on the second page is stored as 840.5. The file keeps
    // the fraction, but loading cuts it off, which is why the entries further down hold 840 and
    // 300.
    EXPECT_EQ(file, R"(<array>
  <item id="0">
    <x>840.5</x>
    <y>300.25</y>
    <name>havi_1_0</name>
  </item>
  <item id="1">
    <x>90</x>
    <y>340</y>
    <name>dist_1_1</name>
  </item>
</array>
)");

    turnPage("strelka_pravo");
    drag("mile_4", {400, 300});
    // Replaces the layout, so the mile_4 just added is gone, and the view returns to the first
    // page.
    load(file);
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{840, 300, "havi_1_0"}, DraftEntry{90, 340, "dist_1_1"}));
    EXPECT_TRUE(showsText("Soldatov: 2") && showsText("List : 0"));
    EXPECT_TRUE(find("dist_1_1")->stageBounds().contains({90, 330}));

    press("test");
    EXPECT_THAT(all<Construktor>(), IsEmpty());
    waitUntil([] { return showsText("Tap to continue"); });
    tap({400, 120});
    // They arrive by x and not in file order: dist_1 at 90 comes first although the file lists it
    // second. After 100 frames havi_1 at 840 has not come yet, so exactly one soldier is on the
    // field.
    for (const auto& [type, row] : {std::pair{501, 340}, {505, 300}}) {
        waitUntil([] { return !world().allEnemy.objects().empty(); });
        wait(100);
        ASSERT_EQ(world().allEnemy.objects().size(), 1);
        const auto soldier = world().allEnemy.objects().front();
        EXPECT_EQ(soldier->typeUnit, type);
        EXPECT_EQ(soldier->y, row);
        soldier->destroy();
    }
    waitUntil([] { return currentLevel().win(); });
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(WaveEditorTest, AnUnsavedLayoutOutlastsItsTestRun) {
    drag("mile_2", {300, 250});
    press("test");
    world().createLevel(1);
    waitForEditor();
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{300, 250, "mile_2_0"}));
}

TEST_F(WaveEditorTest, EveryBuiltInFileSavesToTheEntriesThatItLoadedFrom) {
    const auto unnumbered = [](std::string_view file) {
        auto waves = readWaveEntries(parseWaveFile(file));
        // Saving numbers the names anew, so the comparison reduces each name to its kind.
        for (WaveEntry& entry : waves)
            entry.name = std::string(entry.kind());
        return waves;
    };
    for (int level = 1; level <= levelCount; ++level) {
        const std::string file(World::assets().getXml(waveFileName(level)));
        load(file);
        EXPECT_EQ(unnumbered(save()), unnumbered(file)) << "level " << level;
    }
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(WaveEditorTest, ADraggedSoldierStaysOnHisPageAndWithinTheRows) {
    turnPage("strelka_pravo");
    turnPage("strelka_pravo");
    touch(TouchPhase::began, {100, 40});
    // While the finger is down, the entry holds the plain screen position. The page offset and the
    // limits are applied on release.
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{100, 40, "mile_1_0"}));
    touch(TouchPhase::ended, {100, 40});
    drag("mile_2", {10, 450});
    drag("dist_4", {600, 210});
    // The third page starts at 1480. The drop at x 10 is moved to the margin of 50, giving 1530,
    // and row 450 is brought up to 380. The top row depends on the kind: mile_1 stops at 200,
    // dist_4 at 280.
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{1580, 200, "mile_1_0"}, DraftEntry{1530, 380, "mile_2_1"},
                                       DraftEntry{2080, 280, "dist_4_2"}));
    const Sprite& layer = *find("dist_4_2")->parent()->parent();
    EXPECT_EQ(layer.getChildIndex(*find("mile_2_1")->parent()), 2) << "the lowest soldier is drawn last";
}

TEST_F(WaveEditorTest, ADeleteRenumbersTheRestAndKeepsTheCount) {
    drag("mile_1", {100, 370});
    drag("mile_1", {300, 300});
    drag("mile_1", {500, 250});
    // Picks him up and puts him back on the same spot, which makes him the selected one.
    drag("mile_1_0", {100, 370});
    press("dd");
    // The first press used up the selection, so the second deletes nobody.
    press("dd");
    drag("havi_2", {650, 300});
    drag("mile_1_1", {520, 260});
    // Deleting closed the gap in the numbers, but the counter still stood at 3, so havi_2 became
    // havi_2_3 and the label shows 4 for three soldiers.
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{300, 300, "mile_1_0"}, DraftEntry{520, 260, "mile_1_1"},
                                       DraftEntry{650, 300, "havi_2_3"}));
    EXPECT_TRUE(showsText("Soldatov: 4"));

    // The selection goes with the layout that it was made in.
    load(save());
    press("dd");
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(WaveEditorTest, ControlsDoNothingWhenTheyHaveNothingToActOn) {
    EXPECT_EQ(save(), "");
    press("test");
    press("dd");
    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_FALSE(find("strelka_levo"));

    press("strelka_pravo");
    // Pressed without waiting for the slide, so this second press is lost and the page stays at 1.
    press("strelka_pravo");
    EXPECT_TRUE(showsText("List : 1")) << "no touch is taken while the page slides";
}

TEST_F(WaveEditorTest, TheLoadKeyIsNotTheShopsPictureOfThatName) {
    EXPECT_EQ(find("load")->width(), find("save")->width());
}

TEST_F(WaveEditorTest, OnlyWhatIsUnderThePointerGlows) {
    touch(TouchPhase::hover, find("save")->stageBounds().centre());
    EXPECT_TRUE(find("save")->filter);
    touch(TouchPhase::hover, {400, 300});
    EXPECT_FALSE(find("save")->filter);
}

TEST_F(WaveEditorTest, AnInterruptedDragLeavesTheSoldierWhereHeWas) {
    touch(TouchPhase::began, {100, 40});
    touch(TouchPhase::moved, {300, 250});
    // The touch never gets its end phase. The later tap must not be taken as the rest of that drag
    // and pull the soldier to 600, 350.
    runtime().sendToBackground();
    runtime().bringToForeground();
    tap({600, 350});
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{300, 250, "mile_1_0"}));
}

TEST_F(WaveEditorTest, ABadFileIsRefusedInOneLineAndTheLayoutStays) {
    drag("mile_3", {200, 300});
    const auto layout = entries();
    load(std::nullopt);
    EXPECT_THAT(warnings, IsEmpty());

    const std::string good = item("60", "250", "mile_1_0");
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "empty"},
        {"just some words", "not XML"},
        {std::string("\x89PNG\0\0", 6), "not text"},
        {"<array>" + good, "not XML"},
        {"<array>" + good.substr(0, 12), "not XML"},
        {"<array>" + repeated(good, 100'000) + "</array>", "too large"},
        {repeated("<array>", 10'000) + repeated("</array>", 10'000), "too deep"},
        {"<svg><g/><g/></svg>", "root"},
    };
    for (const auto& [content, reason] : cases) {
        warnings.clear();
        load(content);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(reason))) << content.substr(0, 40);
        EXPECT_THAT(entries(), ElementsAreArray(layout));
    }
}

TEST_F(WaveEditorTest, BadItemsAreSkippedAndBadNumbersReadAsZero) {
    // The note and the unknown kind tank_1 are dropped, matching the two warnings. Bad numbers
    // give 0 instead: "many" is no number, 4294967296 is 2 to the power of 32 and does not fit a
    // 32-bit int, and the last item has no coordinates. The kept items are numbered 0, 1, 2
    // whatever their names said.
    load("<array><note/>" + item("70.9", "many", "dist_2_5") + item("80", "300", "tank_1_9") +
         item("4294967296", "300", "havi_4_12") + "<item><name>mile_1</name></item></array>");
    EXPECT_THAT(entries(), ElementsAre(DraftEntry{70, 0, "dist_2_0"}, DraftEntry{0, 300, "havi_4_1"},
                                       DraftEntry{0, 0, "mile_1_2"}));
    EXPECT_EQ(warnings.size(), 2);
}

} // namespace
