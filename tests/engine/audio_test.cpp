// Audio runs on SDL's dummy driver here: the mixer opens and plays, silently.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/ini.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "log_capture.h"

namespace {

// Fixture that gives each test a fresh audio system with full volumes on a silent driver. Tests
// call audioInit() themselves, so that they can first change the driver or the working folder.
class Audio : public ::testing::Test {
protected:
    void SetUp() override
    {
        logCaptureInit();
        // Overwrites an existing value, which also undoes the driver name set by the test for a
        // device that cannot open. SDL reads it when audio is opened, so it must be in place
        // before audioInit().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Config.soundVolume = Config.musicVolume = Config.masterVolume = 100;
        Config.mute = 0;
        Engine.muteFocusLost = 0;
        // Drops sound states and playlist history left by an earlier test.
        AudioSystem = CAudioSystem();
    }
    void TearDown() override
    {
        // The mixer is shut down before the SDL subsystem it runs on.
        audioQuit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        std::error_code ec;
        if (!workdir.empty()) {
            // Leaves the scratch folder before deleting it. The error code overload keeps a failed
            // removal from throwing.
            std::filesystem::current_path(GH_SOURCE_DIR);
            std::filesystem::remove_all(workdir, ec);
        }
    }
    // A scratch game folder holding only the given playlist, made current.
    void useScratchPlaylist(const std::string& playlist)
    {
        // Process id and test name keep test runs side by side out of each other's folder.
        workdir = std::filesystem::temp_directory_path() /
                  ("gh-audio-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(workdir / "data/music");
        // The temporary stream is closed at the end of this statement, so the playlist is fully
        // written before anything reads it.
        std::ofstream(workdir / "data/music/playlist.ini") << playlist;
        std::filesystem::current_path(workdir);
    }
    // Empty unless useScratchPlaylist() ran; TearDown uses that to decide whether there is a
    // folder to leave and delete.
    std::filesystem::path workdir;
};

TEST(AudioVolumeCurve, MapsLevelsToMixerVolumes)
{
    struct Case {
        // The curve is not a straight line: level 50 gives 39, well under half of 127, and level
        // 99 already reaches the top.
        int level, volume;
    } cases[] = {{0, 0}, {10, 1}, {50, 39}, {80, 102}, {99, 127}, {100, 127}};
    for (const Case& c : cases)
        EXPECT_EQ(audioVolumeCurve(c.level), c.volume) << "level " << c.level;
}

TEST_F(Audio, VolumesFollowConfigMuteAndFocus)
{
    ASSERT_EQ(audioInit(), 1);
    struct Case {
        // Master combines with the level of its own kind: master 50 lowers both volumes to 39,
        // sound 50 lowers only the effects. Mute or lost focus brings both to 0 whatever the
        // levels are.
        int master, sound, music, mute, focusLost;
        int effectsVolume, musicVolume;
    } cases[] = {
        {100, 100, 100, 0, 0, 127, 127},
        {50, 100, 100, 0, 0, 39, 39},
        {100, 50, 100, 0, 0, 39, 127},
        {100, 100, 0, 0, 0, 127, 0},
        {100, 100, 100, 1, 0, 0, 0},
        {100, 100, 100, 0, 1, 0, 0},
        {50, 100, 100, 0, 0, 39, 39}, // focus back: the configured volumes return
    };
    for (const Case& c : cases) {
        Config.masterVolume = (char)c.master;
        Config.soundVolume = (char)c.sound;
        Config.musicVolume = (char)c.music;
        Config.mute = (char)c.mute;
        Engine.muteFocusLost = c.focusLost;
        audioUpdateFromConfigClass();
        // A volume of -1 only asks for the current value. The first and the last channel are
        // checked to show that the setting reaches both ends of the range.
        EXPECT_EQ(Mix_Volume(0, -1), c.effectsVolume) << "master " << c.master << " mute " << c.mute;
        EXPECT_EQ(Mix_Volume(AUDIO_CHANNELS - 1, -1), c.effectsVolume);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicVolume) << "master " << c.master << " focus " << c.focusLost;
    }
}

TEST_F(Audio, StartUpSoundTableDefinesLoadsAndCopies)
{
    ASSERT_EQ(audioInit(), 1);
    // Asking with -1 returns the number of channels without changing it.
    EXPECT_EQ(Mix_AllocateChannels(-1), AUDIO_CHANNELS);
    initGameSound();
    // Points into the live table, so the checks below see changes made by later calls.
    const CAudioSound* s = AudioSystem.Sound;
    // Status 0 is an undefined sound, 1 one that is defined but not loaded, and 2 one whose
    // loading has been done.
    EXPECT_EQ(s[SOUND_LOGO].status, 1);
    EXPECT_EQ(s[SOUND_ENDTURN].status, 2);
    EXPECT_NE(s[SOUND_ENDTURN].mixchunk, nullptr);
    EXPECT_EQ(s[SOUND_BUTTONCLICK].status, 2);
    EXPECT_NE(s[SOUND_BUTTONCLICK].mixchunk, nullptr);
    // The scroller sounds carry the file name of another sound but are not loaded along with it.
    EXPECT_EQ(s[SOUND_BUTTONSCROLLERCLICK].filename, "click2.ogg");
    EXPECT_EQ(s[SOUND_BUTTONSCROLLERCLICK].status, 1);
    EXPECT_EQ(s[SOUND_BUTTONSCROLLERILLEGALCLICK].filename, "stupidaction.wav");
    EXPECT_EQ(s[SOUND_GAMEOVER].status, 0);

    // A defined sound loads at its first use and then plays.
    sound(SOUND_ERROR);
    EXPECT_EQ(s[SOUND_ERROR].status, 2);
    EXPECT_NE(s[SOUND_ERROR].mixchunk, nullptr);
    EXPECT_GE(Mix_Playing(-1), 1);

    // Everything still defined loads one by one, then the call says it is done.
    int steps = 0;
    // The call returns 0 as long as it found a sound to load, so the number of zeros is the number
    // of sounds that were still waiting. The error sound is not among them, as playing it has
    // loaded it.
    while (audioLoadAllDefinedSoundsOneByOne() == 0)
        steps++;
    EXPECT_EQ(steps, 4); // logo, both scroller copies, stupid action
    // Starts at 1 because id 0 stands for no sound.
    for (int id = 1; id < AUDIO_SOUND_NUM; id++)
        EXPECT_NE(s[id].status, 1) << "sound " << id;
}

TEST_F(Audio, UnknownAndInvalidSoundsLogAndPlayNothing)
{
    ASSERT_EQ(audioInit(), 1);
    initGameSound();
    size_t mark = logMark();
    sound(SOUND_GAMEOVER);
    EXPECT_TRUE(loggedSince(mark, "[audio][audioPlaySound] unknown sound (status: 0) #13\n"));
    // Ids outside the table get a different message from ids inside it that were never defined.
    sound(256);
    EXPECT_TRUE(loggedSince(mark, "[audio][audioPlaySound] invalid ID #256\n"));
    sound(-1);
    EXPECT_TRUE(loggedSince(mark, "[audio][audioPlaySound] invalid ID #-1\n"));
    EXPECT_EQ(Mix_Playing(-1), 0);

    size_t before = logMark();
    sound(0); // "no sound" is quiet
    // An unchanged mark means that nothing was written to the log.
    EXPECT_EQ(logMark(), before);

    // Start-up has already loaded this id, so a second load is refused with a log line.
    audioLoadSound(SOUND_ENDTURN, "endturn_2.ogg");
    EXPECT_TRUE(loggedSince(before, "sound already loaded ID #8"));
    audioLoadSound(20, "no-such-file.ogg");
    EXPECT_TRUE(loggedSince(before, "[audio][audioLoadSound] file not found? #20"));
    // A missing file also ends in status 2, so that status alone does not promise a chunk to play.
    EXPECT_EQ(AudioSystem.Sound[20].status, 2);
    sound(20); // logged once at load; playing it stays silent
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, DeviceThatCannotOpenLeavesTheGameSilent)
{
    // Replaces the dummy driver with a name SDL does not know, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    size_t mark = logMark();
    EXPECT_EQ(audioInit(), 0);
    EXPECT_EQ(audioGetStatus(), 0);
    EXPECT_TRUE(loggedSince(mark, "[audio] audioInit failed ("));
    EXPECT_TRUE(loggedSince(mark, "Audio DISABLED.\n"));

    // From here on the calls must do nothing and log nothing, even for a sound that would
    // otherwise be reported as unknown.
    size_t afterInit = logMark();
    initGameSound();
    audioUpdateFromConfigClass();
    sound(SOUND_BUTTONCLICK);
    sound(SOUND_GAMEOVER);
    music(MUSIC_MENU);
    musicPlaylist(0);
    EXPECT_EQ(audioIsMusicPlaying(), 0);
    // Without a device, start-up does not even define the sounds.
    EXPECT_EQ(AudioSystem.Sound[SOUND_BUTTONCLICK].status, 0);
    EXPECT_EQ(logMark(), afterInit);
}

TEST_F(Audio, MusicPiecesComeFromTheMusicSet)
{
    ASSERT_EQ(audioInit(), 1);
    size_t mark = logMark();
    music(MUSIC_MENU);
    EXPECT_TRUE(loggedSince(mark, "[notice] play music(#2 'menu.ogg')\n"));
    EXPECT_EQ(audioIsMusicPlaying(), 1);
    audioStopMusic();
    EXPECT_EQ(audioIsMusicPlaying(), 0);

    // A number without an entry leaves only the folder as the path. The attempt is still
    // announced, then loading fails and nothing plays.
    music(99);
    EXPECT_TRUE(loggedSince(mark, "[notice] play music(#99 '')\n"));
    EXPECT_TRUE(loggedSince(mark, "[audio][audioPlayMusic] Mix_LoadMUS(data/music/) failed"));
    EXPECT_EQ(audioIsMusicPlaying(), 0);
}

TEST_F(Audio, PlaylistPlaysOnePieceOnce)
{
    ASSERT_EQ(audioInit(), 1);
    size_t mark = logMark();
    musicPlaylist(0);
    // Slot 0 of the history holds the latest pick, which is the only way to learn which piece was
    // chosen at random.
    int k = AudioSystem.lastPlaylistMusic[0];
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 4);
    std::string expected = "[notice] play music once(Playlist:#" + std::to_string(k) + " 'world" + std::to_string(k) + ".ogg')\n";
    EXPECT_TRUE(loggedSince(mark, expected));
    EXPECT_EQ(audioIsMusicPlaying(), 1);
}

TEST_F(Audio, EveryShippedPieceAndEffectIsARealRecording)
{
    // The mixer must be open before Mix_LoadWAV, which converts samples to the device's format.
    ASSERT_EQ(audioInit(), 1);
    std::vector<std::string> pieces;
    for (const char* key : {"intro", "menu", "gameover", "gamewon", "world"})
        pieces.push_back(iniGetString(AUDIO_MUSICSET_FILENAME, "music", key, ""));
    int n = iniGetInt(AUDIO_PLAYLIST_FILENAME, "playlist", "num", "0");
    EXPECT_GE(n, 4) << "enough pieces for the no-repeat rule to matter";
    // Playlist sections are numbered from 1, matching the numbers that audioPlaylistPick()
    // returns.
    for (int k = 1; k <= n; k++)
        pieces.push_back(iniGetString(AUDIO_PLAYLIST_FILENAME, std::to_string(k).c_str(), "name", ""));
    for (const std::string& piece : pieces) {
        Mix_Music* m = Mix_LoadMUS((std::string(AUDIO_MUSIC_DIR) + piece).c_str());
        ASSERT_NE(m, nullptr) << piece << ": " << Mix_GetError();
        // The mixer reports a duration it cannot find as a negative number, so that fails here
        // too.
        EXPECT_GT(Mix_MusicDuration(m), 3.0) << piece;
        Mix_FreeMusic(m);
    }
    for (const char* effect : {"distantbang.ogg", "endturn_2.ogg", "click2.ogg", "stupidaction.wav", "error.wav"}) {
        Mix_Chunk* c = Mix_LoadWAV((std::string(AUDIO_SOUND_DIR) + effect).c_str());
        ASSERT_NE(c, nullptr) << effect << ": " << Mix_GetError();
        // alen is the length in bytes of the decoded samples, so an empty recording does not pass.
        EXPECT_GT(c->alen, 1000u) << effect;
        Mix_FreeChunk(c);
    }
}

TEST_F(Audio, EmptyPlaylistAbortsAndPlaysNothing)
{
    // Must come before the music call, since the playlist is looked up relative to the current
    // folder.
    useScratchPlaylist("[playlist]\nnum=0\n");
    ASSERT_EQ(audioInit(), 1);
    size_t mark = logMark();
    musicPlaylist(0);
    EXPECT_TRUE(loggedSince(mark, "[musicPlaylist] playlist empty! - ABORTED\n"));
    // An aborted call leaves no pick in the history.
    EXPECT_EQ(AudioSystem.lastPlaylistMusic[0], 0);
    EXPECT_EQ(audioIsMusicPlaying(), 0);
}

TEST(AudioPlaylist, NoneOfTheLastThreeRepeatsWithFourOrMorePieces)
{
    // Four is the tightest case: with the last three ruled out, just one piece is left to choose.
    for (int n : {4, 5, 9}) {
        int history[AUDIO_PLAYLIST_HISTORY] = {};
        std::set<int> seen;
        for (int i = 0; i < 2000; i++) {
            // Copied before the pick, which puts itself at the front of the history. The zeros at
            // the start rule nothing out, as pieces count from 1.
            int previous[3] = {history[0], history[1], history[2]};
            int k = audioPlaylistPick(n, history);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, n);
            for (int p : previous)
                ASSERT_NE(k, p) << n << " pieces, pick " << i;
            seen.insert(k);
        }
        EXPECT_EQ((int)seen.size(), n) << "every piece gets its turn";
    }
}

TEST(AudioPlaylist, FewPiecesStillPlayAndHistoryKeepsTheLastSixteen)
{
    // With three pieces or fewer the last three picks can cover the whole list, so a repeat has to
    // be allowed rather than leaving nothing to play.
    for (int n : {1, 2, 3}) {
        int history[AUDIO_PLAYLIST_HISTORY] = {};
        std::vector<int> picks;
        std::set<int> seen;
        for (int i = 0; i < 300; i++) {
            int k = audioPlaylistPick(n, history);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, n);
            picks.push_back(k);
            seen.insert(k);
        }
        EXPECT_EQ((int)seen.size(), n) << "every piece is played once the recent ones are exhausted";
        // The newest pick comes first: after 300 picks, slot 0 holds picks[299] and slot 1 holds
        // picks[298].
        for (int slot = 0; slot < AUDIO_PLAYLIST_HISTORY; slot++)
            EXPECT_EQ(history[slot], picks[picks.size() - 1 - slot]) << n << " pieces, slot " << slot;
    }
}

} // namespace
