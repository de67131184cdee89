// What scripts rely on in `playtest run`.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "device/headless/MemoryStorage.h"
#include "tools/playtest/Modes.h"

namespace playtest {
namespace {

// Scripts played one after another in a test share the same saves, while lines holds only the
// reports of the latest script.
class PlaytestRun : public testing::Test {
protected:
    bool play(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        const bool succeeded = runCommands({saves, 1, "-", output}, commands);
        lines.clear();
        for (std::string line; std::getline(output, line);)
            lines.push_back(Report::parse(line));
        return succeeded;
    }

    /// The frames of the lines that have that value.
    std::vector<int> framesOf(const std::string& key, const Report& value) const {
        std::vector<int> frames;
        for (const Report& line : lines) {
            // The contains() check has to come first, since indexing a constant report by a key
            // that it lacks is undefined.
            if (line.contains(key) && line[key] == value)
                frames.push_back(line["frame"]);
        }
        return frames;
    }

    device::MemoryStorage saves;
    std::vector<Report> lines;
};

TEST_F(PlaytestRun, AnswersEveryLineAndReportsWhatTheTouchesDid) {
    ASSERT_TRUE(
        play("wait 45\nbackground\npress play\nforeground\ndown 650 155\nmove 651 155.5\nup 651 155\n"
             "wait 45\npress back\ntree\n"));
    // Presses and touches take one frame each, while background, foreground and tree take none:
    // 45, then 46 for play, 47 to 49 for the touches, 94 after the second wait and 95 for back.
    EXPECT_EQ(framesOf("done", true), (std::vector{45, 45, 46, 46, 47, 48, 49, 94, 95, 95}));
    EXPECT_EQ(framesOf("page", "LoadEnd"), std::vector{1});
    // The press of play at 46 happens in the background and makes no click; the first click comes
    // at 49, when the touch lifts.
    EXPECT_EQ(framesOf("sound", "click"), (std::vector{49, 95}));

    const Report& tree = lines.back().at("tree");
    EXPECT_EQ(tree["class"], "World");
    EXPECT_NE(tree.dump().find(R"("class":"Button","name":"play")"), std::string::npos);
    EXPECT_NE(tree.dump().find(R"("text":"New Game")"), std::string::npos);
}

TEST_F(PlaytestRun, EndsAtABadCommandWithAnError) {
    // The last entry is not valid UTF-8, yet its error must still come out as a line that play()
    // can parse.
    for (const std::string bad :
         {"jump", "wait", "wait -1", "wait 1x", "tap 1", "tap nan 1", "press nothing", "\xff"}) {
        EXPECT_FALSE(play("wait 1\n" + bad + "\nwait 1\n")) << bad;
        EXPECT_TRUE(lines.back().contains("error")) << bad;
        // Only the first wait is reported as done, so nothing after the bad command runs.
        EXPECT_EQ(framesOf("done", true), std::vector{1}) << bad;
    }
}

} // namespace
} // namespace playtest
