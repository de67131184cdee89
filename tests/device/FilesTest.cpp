/*
 * Tests the file storage and the zenity dialog against real files in a temporary folder, made for
 * each test and removed after it. The dialog tests write a shell script in zenity's place, run a
 * dialog, and check the files, the results and the collected warnings.
 */
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "../engine/Warnings.h"
#include "device/native/FileStorage.h"
#include "device/native/Files.h"
#include "device/native/ZenityDialog.h"

namespace device {
namespace {

namespace fs = std::filesystem;

class InTemporaryFolder : public testing::Test {
protected:
    ~InTemporaryFolder() override { fs::remove_all(folder); }

    const fs::path folder = mkdtemp((fs::temp_directory_path() / "rustline-XXXXXX").string().data());
};

using FileStorages = InTemporaryFolder;

TEST_F(FileStorages, MakeTheirFolderAndReplaceAndRenameFiles) {
    FileStorage storage(folder / "new/saves");
    EXPECT_EQ(storage.read("a"), std::nullopt);
    EXPECT_TRUE(storage.write("a", "the first text"));
    EXPECT_TRUE(storage.write("a", "second"));
    EXPECT_TRUE(storage.rename("a", "b"));
    EXPECT_FALSE(storage.rename("a", "c"));
    EXPECT_EQ(storage.read("b"), "second");
}

TEST_F(FileStorages, NeverTakeAnUnreadableFileForAnAbsentOne) {
    fs::create_directory(folder / "folder");
    fs::create_symlink("nowhere", folder / "link");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang here.
    mkfifo((folder / "pipe").c_str(), 0600);
    replaceFile(folder / "huge", "{}");
    fs::resize_file(folder / "huge", 1 << 30);
    // Each of these names exists, so the answer has to be an empty text and not nullopt, which
    // stands for no file.
    for (const char* name : {"folder", "link", "pipe", "huge"})
        EXPECT_EQ(FileStorage(folder).read(name), "") << name;
}

TEST_F(FileStorages, LeaveTheOldFileWholeWhenTheDiskFillsUp) {
    FileStorage storage(folder);
    storage.write("a", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{8, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = storage.write("a", "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("a"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

/// The only program on the path is a script in zenity's place.
class FileDialogs : public InTemporaryFolder {
protected:
    // _path is already set when this body runs, since members are initialised first, so the old
    // value is kept for the destructor.
    FileDialogs() { setenv("PATH", folder.c_str(), 1); }
    ~FileDialogs() override { setenv("PATH", _path.c_str(), 1); }

    void zenityDoes(const std::string& script) {
        replaceFile(folder / "zenity", "#!/bin/sh\n" + script + "\n");
        fs::permissions(folder / "zenity", fs::perms::owner_all);
    }

    void choose(const fs::path& file) { zenityDoes("echo '" + file.string() + "'"); }

    ZenityDialog dialog{[] { return true; }};
    engine::Warnings warnings;

private:
    const std::string _path = std::getenv("PATH");
};

TEST_F(FileDialogs, SaveAndOpenTheChosenFileWhateverItIsCalled) {
    choose(folder / "a $(b); c.xml");
    dialog.save("xmlFile.xml", "<waves/>");
    EXPECT_EQ(readFile(folder / "a $(b); c.xml", 100), "<waves/>");
    EXPECT_EQ(dialog.open(8), "<waves/>");
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(FileDialogs, DoNothingWhenCancelledOrClosedByTheGame) {
    // A name is printed, but the exit status of 1 marks a cancelled dialog and has to win.
    zenityDoes("echo '" + (folder / "a").string() + "'; exit 1");
    dialog.save("xmlFile.xml", "<waves/>");
    EXPECT_FALSE(fs::exists(folder / "a"));
    // exec puts sleep in the shell's own process, and the full path is needed because PATH holds
    // only the test folder.
    zenityDoes("exec /bin/sleep 1000");
    EXPECT_EQ(ZenityDialog([] { return false; }).open(100), std::nullopt);
    EXPECT_TRUE(warnings.lines.empty());
}

TEST_F(FileDialogs, LogEachFailureOnce) {
    EXPECT_EQ(dialog.open(100), std::nullopt); // There is no zenity yet.
    // The script names itself as the chosen file, which is longer than the 3 bytes allowed below.
    choose(folder / "zenity");
    EXPECT_EQ(dialog.open(3), std::nullopt);
    choose(folder / "missing/a.xml");
    dialog.save("xmlFile.xml", "<waves/>");
    EXPECT_EQ(warnings.lines.size(), 3U);
}

} // namespace
} // namespace device
