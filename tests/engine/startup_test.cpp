// Start-up of the real program: paths on a fresh home, safe mode, the start
// mode, and the automation hooks' exit codes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "render_fixture.h"

namespace fs = std::filesystem;

namespace {

// exitCode stays at -1 when the command did not end by a normal exit, for example after a signal,
// so it cannot be mistaken for one of the program's own codes.
struct GameRun {
  int exitCode = -1;
  std::string stderrText;
};

// Runs build/apps/gearhold in `cwd` with HOME and XDG_DATA_HOME set as given.
GameRun runGame(const fs::path& cwd, const std::string& home, const std::string& xdg,
                const std::string& args, const std::string& env = "") {
  // Each run overwrites this one file, which is why the text is copied into the result before
  // returning.
  fs::path err = fs::path(scratchFolder()) / "stderr.txt";
  // Folder paths are put in single quotes, so none of them may contain one. args is pasted as it
  // stands, which leaves callers to quote the paths inside it, and env adds further NAME=value
  // words in front of the command. A run that hangs is ended after 60 seconds; timeout then
  // returns 124, which fails the exit code checks.
  std::string command = "cd '" + cwd.string() + "' && HOME='" + home + "' XDG_DATA_HOME='" + xdg +
                        "' " + env + " timeout 60 '" GH_BINARY_DIR "/apps/gearhold' " + args + " >/dev/null 2>'" +
                        err.string() + "'";
  GameRun run;
  int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  run.stderrText = text.str();
  return run;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height of a picture the program wrote.
std::pair<int, int> pictureSize(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) return {0, 0};
  std::pair<int, int> size{s->w, s->h};
  SDL_FreeSurface(s);
  return size;
}

// Gives each test a private root with an empty home and an empty XDG data folder, so what the
// program finds or writes there comes from that test alone.
class Startup : public ::testing::Test {
 protected:
  fs::path root;
  void SetUp() override {
    // The counter separates the tests of one process; remove_all() clears what an earlier process
    // with the same id may have left in the scratch folder.
    static int n = 0;
    root = fs::path(scratchFolder()) / ("startup" + std::to_string(n++));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    fs::create_directories(root / "xdg");
  }
  std::string home() const { return (root / "home").string(); }
  std::string xdg() const { return (root / "xdg").string(); }
  // A game folder of its own, so safe mode writes nowhere near the repository.
  fs::path makeGameFolder(const std::string& configText) {
    // Links the real images, fonts and locale folders instead of copying them, and skips those the
    // source tree lacks. Creating a link that already exists throws, so a test that calls this in
    // a loop has to remove the game folder between rounds.
    fs::path game = root / "game";
    fs::create_directories(game / "data");
    for (const char* sub : {"images", "fonts", "locale"})
      if (fs::exists(fs::path(GH_SOURCE_DIR) / "data" / sub))
        fs::create_directory_symlink(fs::path(GH_SOURCE_DIR) / "data" / sub, game / "data" / sub);
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // game starts.
    std::ofstream(game / "data" / "defaultconfig.ini") << configText;
    return game;
  }
};

TEST_F(Startup, FreshHomeGetsConfigSaveAndTempFolders) {
  fs::path shot = artefactFile("game-fresh-start.png");
  GameRun run = runGame(GH_SOURCE_DIR, home(), xdg(), "--frames 3 --screenshot '" + shot.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  fs::path pref = root / "xdg" / "Gearhold";
  EXPECT_TRUE(fs::is_directory(pref / "save"));
  EXPECT_TRUE(fs::is_directory(pref / "temp"));
  EXPECT_TRUE(fs::exists(pref / "logs.txt"));
  EXPECT_EQ(pictureSize(shot), std::make_pair(1024, 768));
  fs::path defaults = fs::path(GH_SOURCE_DIR) / "data" / "defaultconfig.ini";
  // The folder, log and picture checks have already run at this point; only the comparison with
  // the default configuration is skipped.
  if (!fs::exists(defaults)) GTEST_SKIP() << "data/defaultconfig.ini is not in the repository yet";
  EXPECT_EQ(readFile(pref / "config.ini"), readFile(defaults));
}

TEST_F(Startup, FailedWindowEndsTheRunAfterOneFrame) {
  // The made-up SDL video driver is what makes the window fail. No frame limit is given, so the
  // run has to end by itself.
  GameRun run = runGame(GH_SOURCE_DIR, home(), xdg(), "", "SDL_VIDEODRIVER=nonexistent");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::string log = readFile(root / "xdg" / "Gearhold" / "logs.txt");
  EXPECT_NE(log.find("[engine] gInit failed. Quit App requested."), std::string::npos);
  EXPECT_NE(log.find("has no screen yet"), std::string::npos) << "the one frame ran";
  EXPECT_NE(log.find("QUIT"), std::string::npos);
}

TEST_F(Startup, StartedElsewhereFindsTheGameFolderAndKeepsRelativeNames) {
  fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere / "data");  // a stray data folder is not a game folder
  GameRun run = runGame(elsewhere, home(), xdg(), "--frames 2 --screenshot relative.png");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  // The picture is looked for in the folder the program was started from: a relative name must
  // resolve there, not in the game folder that was found.
  EXPECT_EQ(pictureSize(elsewhere / "relative.png"), std::make_pair(1024, 768));
  EXPECT_TRUE(fs::exists(root / "xdg" / "Gearhold" / "config.ini")) << "default config found";
}

TEST_F(Startup, ProgramFarFromAnyGameFolderFallsBackToItsSourceTree) {
  fs::path bin = root / "bin";
  fs::create_directories(bin);
  // The copy stands in a folder without game data and is started from another one, so neither the
  // program's place nor the working folder leads to the game.
  fs::copy_file(GH_BINARY_DIR "/apps/gearhold", bin / "gearhold");
  // runGame() always starts the program from the build folder, so the copied one needs a command
  // line of its own.
  std::string command = "cd '" + root.string() + "' && HOME='" + home() + "' XDG_DATA_HOME='" + xdg() +
                        "' timeout 60 '" + (bin / "gearhold").string() + "' --frames 1 >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string log = readFile(root / "xdg" / "Gearhold" / "logs.txt");
  EXPECT_EQ(log.find("no game folder found"), std::string::npos);
  EXPECT_TRUE(fs::exists(root / "xdg" / "Gearhold" / "config.ini"));
}

TEST_F(Startup, EmptyXdgDataHomeCountsAsUnset) {
  GameRun run = runGame(GH_SOURCE_DIR, home(), "", "--frames 1");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(fs::is_directory(root / "home" / ".local" / "share" / "Gearhold" / "save"));
}

TEST_F(Startup, SafeModeKeepsEverythingInTheGameFolderAndOpensTheSmallWindow) {
  fs::path game = makeGameFolder("[screen]\nfullscreen = 2\nwidth = 1600\nheight = 900\n");
  // Both configuration files ask for a 1600x900 full screen, so the 1024x768 picture expected
  // below shows that safe mode set them aside.
  std::ofstream(game / "config.ini") << "[screen]\nfullscreen = 2\nwidth = 1600\nheight = 900\n";
  fs::path shot = root / "safe.png";
  GameRun run = runGame(game, home(), xdg(), "safemode --frames 2 --screenshot '" + shot.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_TRUE(fs::is_directory(game / "data" / "save"));
  EXPECT_TRUE(fs::is_directory(game / "data" / "temp"));
  EXPECT_TRUE(fs::exists(game / "logs.txt"));
  EXPECT_FALSE(fs::exists(root / "xdg" / "Gearhold" / "config.ini"));
  EXPECT_FALSE(fs::exists(root / "xdg" / "Gearhold" / "save"));
  EXPECT_EQ(pictureSize(shot), std::make_pair(1024, 768));
  EXPECT_NE(readFile(game / "logs.txt").find("SAFE MODE is ON"), std::string::npos);
}

TEST_F(Startup, FailedConfigCopyIsReportedAndTheGameGoesOn) {
  fs::path game = makeGameFolder("[screen]\n");
  // With these settings the configuration and the log belong in the game folder, which puts the
  // broken link exactly where the copy has to go and the log where the test reads it.
  std::ofstream(game / "launchsettings.ini") << "[files]\nConfigFileInRootFolder = 1\nLogsFileInRootFolder = 1\n";
  // A link into a folder that does not exist: the copy cannot create the file.
  fs::create_symlink(game / "no-such-folder" / "config.ini", game / "config.ini");
  GameRun run = runGame(game, home(), xdg(), "--frames 2");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  std::string log = readFile(game / "logs.txt");
  EXPECT_NE(log.find("[fatal error] Something went very wrong... (paths, files and folders "
                     "initialization failed)."),
            std::string::npos);
  EXPECT_NE(log.find("has no screen yet"), std::string::npos) << "start-up went on";
}

TEST_F(Startup, UnusableWindowSizeFromTheConfigurationIsReplaced) {
  fs::path game = makeGameFolder("[screen]\nwidth = 0\nheight = -5\n");
  fs::path shot = root / "size.png";
  GameRun run = runGame(game, home(), xdg(), "--frames 2 --screenshot '" + shot.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(pictureSize(shot), std::make_pair(1024, 768));
  // The message quotes the pair as it was configured, 0 and -5, before the replacement seen in the
  // picture size.
  EXPECT_NE(readFile(root / "xdg" / "Gearhold" / "logs.txt").find("window size 0x-5 out of range"),
            std::string::npos);
}

TEST_F(Startup, SkipToModeChoosesTheFirstMode) {
  struct Case {
    const char* config;
    int mode;
  } cases[] = {{"[config]\nskiptomode = 3\n", 3}, {"[config]\nskiptomode = 1\n", 1}, {"", 1}};
  for (const Case& c : cases) {
    fs::path game = makeGameFolder(c.config);
    // Safe mode puts the log inside the game folder, so removing that folder at the end of the
    // round also removes the log and the next mode is searched for in a fresh one.
    GameRun run = runGame(game, home(), xdg(), "safemode --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::string log = readFile(game / "logs.txt");
    std::string want = "mode " + std::to_string(c.mode) + " has no screen yet";
    EXPECT_NE(log.find(want), std::string::npos) << c.config;
    // remove_all() deletes the symbolic links themselves and does not follow them, so the assets
    // in the source tree survive.
    fs::remove_all(game);
  }
}

// The "load" key names a save in the save folder: the game opens it in the game mode.
// The name is joined to that folder, so anything but a bare file name is refused
// even when the file it points at exists.
TEST_F(Startup, ConfiguredSaveOpensInTheGameModeAndOnlyBareNamesAreLoaded) {
  fs::path prefs = root / "xdg" / "Gearhold";
  // The simulator writes its save before the game has run for the first time, so the save folder
  // has to be made by hand.
  fs::create_directories(prefs / "save");
  std::string make = "'" GH_BINARY_DIR "/apps/gearhold-sim' --seed 1 --turns 2 --save '" +
                     (prefs / "save" / "demo.sav").string() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  fs::copy_file(prefs / "save" / "demo.sav", prefs / "outside.sav");
  struct Case {
    const char* name;
    bool loaded;
  } cases[] = {{"demo.sav", true}, {"../outside.sav", false}, {"missing.sav", false}};
  for (const Case& c : cases) {
    fs::path game = makeGameFolder(std::string("[config]\nload = ") + c.name + "\n");
    // A config.ini from the previous round would still hold the old load name; without it the game
    // copies the new defaultconfig.ini.
    fs::remove(prefs / "config.ini");
    GameRun run = runGame(game, home(), xdg(), "--frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::string log = readFile(prefs / "logs.txt");
    EXPECT_NE(log.find(std::string("Load \"") + c.name + "\""), std::string::npos) << c.name;
    // The mode 4 message has to appear exactly when the save is loaded. logs.txt is not deleted
    // between rounds, so this also relies on each run starting its log afresh: otherwise the
    // message from demo.sav would still be found in the second round.
    EXPECT_EQ(log.find("mode 4 has no screen yet") != std::string::npos, c.loaded) << c.name;
    // Only ../outside.sav contains a slash, so only it may be refused for its name. missing.sav is
    // a plain name and has to fail without that message.
    EXPECT_EQ(log.find("not a plain save-file name") != std::string::npos,
              std::string(c.name).find('/') != std::string::npos)
        << c.name;
    fs::remove_all(game);
  }
}

TEST_F(Startup, ScriptedResizeRedrawsTheWholeNewWindow) {
  fs::path shot = artefactFile("game-after-resize.png");
  fs::path script = root / "resize.txt";
  // The picture is taken after the resize and before the quit, so it has to show the window at its
  // new size.
  std::ofstream(script) << "2 resize 1280 900\n4 screenshot " << shot.string() << "\n5 quit\n";
  GameRun run = runGame(GH_SOURCE_DIR, home(), xdg(), "--script '" + script.string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  ASSERT_EQ(pictureSize(shot), std::make_pair(1280, 900));
  SDL_Surface* s = SDL_ConvertSurfaceFormat(IMG_Load(shot.string().c_str()), SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(s, nullptr);
  // Every corner of the new window was drawn (the screen is never left black).
  for (auto [x, y] : {std::pair{2, 2}, {1277, 2}, {2, 897}, {1277, 897}}) {
    // pitch is the length of a row in bytes and can be more than width * 4. RGBA32 fixes the byte
    // order in memory as red, green, blue, alpha, so p[0] to p[2] are the colours on any machine.
    const uint8_t* p = (const uint8_t*)s->pixels + y * s->pitch + x * 4;
    EXPECT_GT(p[0] + p[1] + p[2], 20) << x << "," << y;
  }
  SDL_FreeSurface(s);
}

TEST_F(Startup, ScriptsQuitCleanlyAndBadScriptsStopWithExitCode2) {
  struct Case {
    const char* script;
    int exitCode;
    const char* stderrHas;
  } cases[] = {
      {"2 key Escape\n", 0, ""},
      {"1 move 10 10\n3 quit\n", 0, ""},
      {"1 move 10 10\n2 fly away\n", 2, "script.txt:2:"},
  };
  for (const Case& c : cases) {
    fs::path script = root / "script.txt";
    std::ofstream(script) << c.script;
    fs::path shot = root / "scripted.bmp";
    // The rounds share one picture name. Without this, the file from the second script would still
    // be there when the third one must leave none.
    fs::remove(shot);
    GameRun run = runGame(GH_SOURCE_DIR, home(), xdg(),
                      "--script '" + script.string() + "' --screenshot '" + shot.string() + "'");
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.stderrText;
    EXPECT_NE(run.stderrText.find(c.stderrHas), std::string::npos) << run.stderrText;
    // A picture has to exist exactly when the run ended with 0: the error in the third script's
    // second line also cancels the picture asked for on the command line.
    EXPECT_EQ(fs::exists(shot), c.exitCode == 0) << c.script;
  }
  // A frame count that is not a number ends with the same code as a bad script.
  EXPECT_EQ(runGame(GH_SOURCE_DIR, home(), xdg(), "--frames zero").exitCode, 2);
}

TEST_F(Startup, AScreenshotThatCannotBeWrittenEndsTheRunWithExitCode3) {
  // The folder is not created anywhere in this test, so writing into it fails. The first two cases
  // reach that failure from the command line and from a script step; the last one writes to a
  // usable path and shows that the code 3 comes from the path.
  const std::string missing = (root / "no-such-folder" / "shot.bmp").string();
  std::ofstream(root / "shot-script.txt") << "1 screenshot " << missing << "\n3 quit\n";
  struct Case {
    std::string args;
    int exitCode;
  } cases[] = {
      {"--frames 2 --screenshot '" + missing + "'", 3},
      {"--script '" + (root / "shot-script.txt").string() + "'", 3},
      {"--frames 2 --screenshot '" + (root / "shot.bmp").string() + "'", 0},
  };
  for (const Case& c : cases) {
    GameRun run = runGame(GH_SOURCE_DIR, home(), xdg(), c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << run.stderrText;
  }
}

}  // namespace
