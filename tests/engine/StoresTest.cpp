/*
 * Exercises a JSON store over a fake set of files: when changes reach slot.json, how a damaged
 * file is set aside in favour of the .bak copy, and what a failing write does. A slot opened
 * through the runtime is written as frames run, while reopened() reads the same files through a
 * new Stores.
 */
#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "Warnings.h"

namespace engine {
namespace {

// An empty result accepts the data. Empty data passes too, so a new slot opens without complaint.
std::string needsCoins(const Json& data) {
    return data.empty() || data.contains("coins") ? "" : "no coins";
}

class StoreFiles : public EngineTest {
protected:
    Json onDisk() { return Json::parse(storage.files.at("slot.json")); }
    Json reopened() { return Stores(storage).open("slot", needsCoins); }

    const std::string sound = R"({"coins": 5})";
    Warnings warnings;
};

TEST_F(StoreFiles, ChangesInPlaceAreWrittenWithinASecondAndOnGoingToTheBackground) {
    Json& slot = runtime.stores().open("slot", needsCoins);
    runFrames(40);
    EXPECT_TRUE(storage.files.empty());
    slot["coins"] = {1, 2};
    runFrames(29);
    EXPECT_EQ(onDisk(), slot);
    // Nothing asks for a save after this nested edit; going to the background has to write it
    // without a further frame.
    slot["coins"][1] = 7;
    runtime.sendToBackground();
    EXPECT_EQ(onDisk(), slot);
}

TEST_F(StoreFiles, EachDamagedFileIsKeptAndTheLastGoodCopyTakesOver) {
    const std::string deep = R"({"coins":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // In turn: empty, cut short, not UTF-8, an array, refused by needsCoins, and nested 100,000
    // deep.
    const std::string damaged[] = {"", R"({"coins": 5)", "\xff\xfe", "[1]", R"({"other": 1})", deep};
    storage.files["slot.json.bak"] = sound;
    size_t count = 0;
    for (const std::string& text : damaged) {
        storage.files["slot.json"] = text;
        EXPECT_EQ(reopened(), Json::parse(sound));
        EXPECT_EQ(onDisk(), Json::parse(sound));
        EXPECT_EQ(warnings.lines.size(), ++count);
    }
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(storage.files.at("slot.json.damaged-" + std::to_string(i + 1)) == damaged[i]);
}

TEST_F(StoreFiles, ARecoveryThatWasCutShortIsFinishedButADeletedFileStaysDeleted) {
    storage.files["slot.json.bak"] = sound;
    EXPECT_EQ(reopened(), Json::object());
    // A backup alone is ignored; this set-aside file beside it marks a recovery that had begun.
    storage.files["slot.json.damaged-1"] = "{";
    EXPECT_EQ(reopened(), Json::parse(sound));
}

TEST_F(StoreFiles, AFailedWriteIsLoggedOnceAndTriedAgainWithoutLosingADamagedFile) {
    storage.files = {{"slot.json", "{"}, {"slot.json.bak", "also damaged"}};
    storage.readOnly = true;
    Json& slot = runtime.stores().open("slot", needsCoins);
    EXPECT_EQ(slot, Json::object());
    slot["coins"] = 1;
    runFrames(90);
    // Three seconds of failing writes bring no warning beyond these two.
    EXPECT_EQ(warnings.lines.size(), 2U);

    storage.readOnly = false;
    runFrames(30);
    EXPECT_EQ(onDisk(), slot);
    EXPECT_EQ(storage.files.at("slot.json.damaged-1"), "{");
}

} // namespace
} // namespace engine
