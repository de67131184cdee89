/*
 * Reads commands line by line, carries them out on a single session and answers each with a line
 * of JSON. Sounds and page views get lines of their own as they happen, so those a command causes
 * come before its answer. The first command that fails is answered with its error and ends the
 * run.
 */
#include <cmath>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/playtest/Modes.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Tree.h"

namespace playtest {
namespace {

/// The first word of a text, and the rest without the blanks around it.
std::pair<std::string, std::string> splitWord(std::string text) {
    constexpr const char* blanks = " \t\r";
    // For a text of blanks alone, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, text.find_first_not_of(blanks));
    const size_t end = text.find_first_of(blanks);
    if (end == std::string::npos)
        return {text, ""};
    // The end is already trimmed, so a word is sure to follow the blank.
    return {text.substr(0, end), text.substr(text.find_first_not_of(blanks, end))};
}

engine::Point parsePoint(const std::string& text) {
    // A third word stays in y, where parseNumber refuses it, just as it refuses a missing one.
    const auto [x, y] = splitWord(text);
    const engine::Point point{parseNumber<double>(x), parseNumber<double>(y)};
    constexpr double farOutside = 1e6;
    // Written as a negation so that "nan", which parseNumber accepts, is refused as well.
    if (!(std::hypot(point.x, point.y) < farOutside))
        throw std::runtime_error("No screen has the point " + text);
    return point;
}

/// Returns what the command adds to its answer.
Report carryOut(Session& session, const std::string& line) {
    static const std::map<std::string, engine::TouchPhase> phases{
        {"down", engine::TouchPhase::began}, {"move", engine::TouchPhase::moved}, {"up", engine::TouchPhase::ended}};

    const auto [command, argument] = splitWord(line);
    const bool bare = argument.empty();
    Report extra = Report::object();
    if (command == "wait") {
        // The unsigned type turns negative counts away.
        session.wait(parseNumber<uint32_t>(argument));
    } else if (phases.contains(command)) {
        session.touch(phases.at(command), parsePoint(argument));
        // touch only queues, so a frame is run to deliver it.
        session.wait(1);
    } else if (command == "tap") {
        session.tap(parsePoint(argument));
    } else if (command == "press" && !bare) {
        session.press(argument);
    } else if (command == "background" && bare) {
        session.runtime().sendToBackground();
    } else if (command == "foreground" && bare) {
        session.runtime().bringToForeground();
    } else if (command == "tree" && bare) {
        extra["tree"] = describeTree(session.world());
    } else if (command == "shot" && !bare) {
        session.shot(argument);
    } else if (!command.empty() && !command.starts_with('#')) {
        throw std::runtime_error("Not a command: " + line);
    }
    return extra;
}

} // namespace

bool runCommands(const Invocation& invocation, std::istream& commands) {
    std::unique_ptr<Session> session;
    const auto print = [&](const Report& content) {
        // Observers may be called while the session is still being built, when the pointer is
        // null, and the frame is then given as 0.
        Report line{{"frame", session ? session->frame() : 0}};
        line.update(content);
        invocation.print(line);
    };
    const Observers observers{.onSound =
                                  [&](const engine::SoundRequest& sound) {
                                      print({{"sound", sound.name}, {"volume", sound.volume}});
                                  },
                              .onPage =
                                  [&](const std::string& page) {
                                      print({{"page", page}});
                                  }};
    // Outside the try block, so a game that cannot start throws to the caller.
    session = std::make_unique<Session>(invocation.saves, invocation.seed, observers);

    try {
        for (std::string line; std::getline(commands, line);) {
            Report answer{{"done", true}};
            answer.update(carryOut(*session, line));
            print(answer);
        }
    } catch (const std::exception& error) {
        print({{"done", false}, {"error", error.what()}});
        return false;
    }
    return true;
}

bool run(const Invocation& invocation) {
    if (invocation.argument == "-")
        return runCommands(invocation, std::cin);
    std::ifstream file(invocation.argument);
    // On some platforms a directory opens like a file and only fails when read.
    if (!file || std::filesystem::is_directory(invocation.argument))
        throw std::runtime_error("Cannot read " + invocation.argument);
    return runCommands(invocation, file);
}

} // namespace playtest
