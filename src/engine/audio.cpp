/*
 * Manages one mixer device, one music stream and a table of sound slots, all held in AudioSystem.
 * A slot is first given a file name and later loaded, either in advance or on first play; closing
 * the device takes loaded slots back to the named state. Music requests end in playMusic, which
 * releases the old piece before opening the new one. The names come from the caller, the music set
 * or the playlist, whose picks avoid recent pieces.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "core/config.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/random.h"
#include "engine/engine.h"

CAudioSystem AudioSystem;

namespace {

// With extraErrorChecks on, any error text SDL left behind after a mixer call
// goes to the log, tagged with the operation.
void checkErrors(const char* operation)
{
    if (!AudioSystem.extraErrorChecks)
        return;
    const char* error = SDL_GetError();
    if (error && error[0]) {
        Log.e("[audio][%s] SDL_ERROR(\"%s\")\n", operation ? operation : "extraErrorChecks", error);
        // Cleared so that the next check does not report the same text under another operation.
        SDL_ClearError();
    }
}

bool validSoundId(int id)
{
    return id >= 1 && id < AUDIO_SOUND_NUM;
}

void freeMusic()
{
    if (AudioSystem.AudioMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(AudioSystem.AudioMusic);
        // The null marks that no stream is owned, so a repeated call does not free it twice.
        AudioSystem.AudioMusic = nullptr;
    }
}

void playMusic(const char* filename, int loops)
{
    if (AudioSystem.status != 1)
        return;
    // The old piece goes before the new file is tried, so a failed load ends in silence rather
    // than in the previous music.
    freeMusic();
    std::string path = std::string(AUDIO_MUSIC_DIR) + filename;
    AudioSystem.AudioMusic = Mix_LoadMUS(path.c_str());
    if (!AudioSystem.AudioMusic) {
        Log.e("[audio][audioPlayMusic] Mix_LoadMUS(%s) failed: %s\n", path.c_str(), Mix_GetError());
        SDL_ClearError();
        return;
    }
    if (Mix_PlayMusic(AudioSystem.AudioMusic, loops) != 0)
        Log.e("[audio][audioPlayMusic] something is wrong... '%s'\n", path.c_str());
    checkErrors("audioPlayMusic");
}

struct MusicPiece {
    int id;
    const char* key;
};

// Keys of section "music" of the music set, by piece.
const MusicPiece MUSIC_PIECES[] = {
    {MUSIC_INTRO, "intro"}, {MUSIC_MENU, "menu"},   {MUSIC_GAMEOVER, "gameover"},
    {MUSIC_GAMEWON, "gamewon"}, {MUSIC_WORLD, "world"},
};

const char* musicKey(int id)
{
    for (const MusicPiece& piece : MUSIC_PIECES)
        if (piece.id == id)
            return piece.key;
    return "";
}

} // namespace

// ---- device and volumes ------------------------------------------------------

int audioInit()
{
    // An error left by earlier SDL work is logged and cleared first, so that it is not blamed on
    // the mixer.
    const char* pending = SDL_GetError();
    if (pending && pending[0]) {
        Log.i("[audio] pending SDL error: %s\n", pending);
        SDL_ClearError();
    }
    SDL_version compiled;
    SDL_MIXER_VERSION(&compiled);
    const SDL_version* linked = Mix_Linked_Version();
    Log.i("SDL_mixer_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major, compiled.minor,
          compiled.patch, linked->major, linked->minor, linked->patch);

    // A buffer of 4096 sample frames lasts about 93 ms at 44100 Hz, so a new sound can take
    // roughly that long to be heard.
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096) != 0) {
        Log.e("[audio] audioInit failed (%s).\n", Mix_GetError());
        Log.i("Audio DISABLED.\n");
        SDL_ClearError();
        AudioSystem.status = 0;
        return 0;
    }
    Mix_AllocateChannels(AUDIO_CHANNELS);
    checkErrors("audioInit");
    AudioSystem.status = 1;
    return 1;
}

void audioQuit()
{
    if (AudioSystem.status != 1)
        return;
    // Playback stops before the chunks are freed, and the device closes only after they are gone.
    Mix_HaltChannel(-1);
    freeMusic();
    // Samples die with the device: loaded entries go back to being defined,
    // so a later audioInit loads them again on first use.
    for (CAudioSound& s : AudioSystem.Sound) {
        if (s.mixchunk)
            Mix_FreeChunk(s.mixchunk);
        s.mixchunk = nullptr;
        if (s.status == 2)
            s.status = 1;
    }
    Mix_CloseAudio();
    AudioSystem.status = 0;
}

int audioGetStatus()
{
    return AudioSystem.status;
}

// Squaring makes low levels quieter than a linear scale would. Level 50 gives 63, then 39; level
// 100 gives 127, then 161, cut to 127. Through integer division, levels 0..7 come out as 0, and 89
// already reaches the maximum.
int audioVolumeCurve(int level)
{
    int m = level * 127 / 100;
    m = m * m / 100;
    return std::min(m, 127);
}

void audioUpdateFromConfigClass()
{
    if (AudioSystem.status != 1)
        return;
    // Both settings are percentages, so 50 under a master of 80 gives level 40, which the curve
    // turns into volume 25.
    int effects = Config.soundVolume * Config.masterVolume / 100;
    int musicLevel = Config.musicVolume * Config.masterVolume / 100;
    int effectsVolume = audioVolumeCurve(effects);
    int musicVolume = audioVolumeCurve(musicLevel);
    // Muting only sets the volumes to zero: music and effects keep running and are heard again at
    // their current position after the next update without mute.
    if (Config.mute || Engine.muteFocusLost) {
        effectsVolume = 0;
        musicVolume = 0;
    }
    Mix_Volume(-1, effectsVolume);
    Mix_VolumeMusic(musicVolume);
    checkErrors("audioUpdateFromConfigClass");
}

// ---- sound effects -----------------------------------------------------------------

void audioDefineSound(int id, const char* filename)
{
    if (AudioSystem.status != 1)
        return;
    if (!validSoundId(id)) {
        Log.e("[audio][audioLoadSound] invalid ID #%d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.Sound[id];
    // A loaded slot keeps its file and chunk; a new name is ignored until audioQuit has released
    // it.
    if (s.status == 2)
        return;
    std::string name = filename; // a copy may name its own entry
    s.status = 1;
    s.filename = name;
}

void audioDefineSoundCopy(int id, int idsrc)
{
    if (AudioSystem.status != 1)
        return;
    if (!validSoundId(idsrc)) {
        Log.e("[audio][audioLoadSound] invalid ID #%d\n", idsrc);
        return;
    }
    // Only the file name is copied, so each slot loads and owns its own chunk, and audioQuit can
    // free them independently. The target id is checked by audioDefineSound.
    audioDefineSound(id, AudioSystem.Sound[idsrc].filename.c_str());
}

void audioLoadSound(int id, const char* filename)
{
    if (AudioSystem.status != 1)
        return;
    if (!validSoundId(id)) {
        Log.e("[audio][audioLoadSound] invalid ID #%d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.Sound[id];
    if (s.status == 2) {
        Log.w("[audio][audioLoadSound] sound already loaded ID #%d %s - skipped\n", id, filename);
        return;
    }
    std::string name = filename; // may point into s.filename itself
    s.filename = name;
    // Set before the load is known to succeed: a missing file leaves status 2 with a null chunk,
    // so it is logged once and not tried again on each play.
    s.status = 2;
    std::string path = std::string(AUDIO_SOUND_DIR) + s.filename;
    s.mixchunk = Mix_LoadWAV(path.c_str());
    if (!s.mixchunk) {
        Log.e("[audio][audioLoadSound] file not found? #%d - '%s'\n", id, path.c_str());
        SDL_ClearError();
    }
    checkErrors("audioLoadSound");
}

void audioLoadAllDefinedSounds()
{
    for (int id = 1; id < AUDIO_SOUND_NUM; id++)
        if (AudioSystem.Sound[id].status == 1)
            audioLoadSound(id, AudioSystem.Sound[id].filename.c_str());
}

// Loads at most one slot per call and returns 0 after it, so a caller can do other work between
// files; 1 means no defined slot is left. A failed file does not hold up the sequence, as its slot
// becomes 2 as well.
int audioLoadAllDefinedSoundsOneByOne()
{
    for (int id = 1; id < AUDIO_SOUND_NUM; id++) {
        if (AudioSystem.Sound[id].status == 1) {
            audioLoadSound(id, AudioSystem.Sound[id].filename.c_str());
            return 0;
        }
    }
    return 1;
}

void audioPlaySound(int id)
{
    if (AudioSystem.status != 1 || id == 0)
        return;
    if (!validSoundId(id)) {
        Log.e("[audio][audioPlaySound] invalid ID #%d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.Sound[id];
    // The first play of a slot that is only defined reads its file here, within the call.
    if (s.status == 1)
        audioLoadSound(id, s.filename.c_str());
    if (s.status != 2) {
        Log.e("[audio][audioPlaySound] unknown sound (status: %d) #%d\n", s.status, id);
        return;
    }
    // A file that failed to load was logged then; it stays silent.
    if (!s.mixchunk)
        return;
    // Channel -1 takes any free channel; when all 32 are busy, the effect is dropped.
    Mix_PlayChannel(-1, s.mixchunk, 0);
    checkErrors("audioPlaySound");
}

void sound(int id)
{
    audioPlaySound(id);
}

void initGameSound()
{
    audioDefineSound(SOUND_LOGO, "distantbang.ogg");
    // The end-turn and click sounds are loaded now, so their first play does not wait for the
    // disk; the others load when first needed.
    audioLoadSound(SOUND_ENDTURN, "endturn_2.ogg");
    audioLoadSound(SOUND_BUTTONCLICK, "click2.ogg");
    audioDefineSound(SOUND_STUPIDACTION, "stupidaction.wav");
    audioDefineSound(SOUND_ERROR, "error.wav");
    // Copies must follow the definitions of their sources, whose file names they take over.
    audioDefineSoundCopy(SOUND_BUTTONSCROLLERCLICK, SOUND_BUTTONCLICK);
    audioDefineSoundCopy(SOUND_BUTTONSCROLLERILLEGALCLICK, SOUND_STUPIDACTION);
}

// ---- music ---------------------------------------------------------------------------

void audioPlayMusic(const char* filename)
{
    playMusic(filename, -1);
}

void audioPlayMusicOnce(const char* filename)
{
    playMusic(filename, 1);
}

int audioIsMusicPlaying()
{
    if (AudioSystem.status != 1)
        return 0;
    return Mix_PlayingMusic() ? 1 : 0;
}

void audioStopMusic()
{
    if (AudioSystem.status != 1)
        return;
    // The stream stays allocated after the halt; the next playMusic or audioQuit frees it.
    Mix_HaltMusic();
}

void music(int id)
{
    if (AudioSystem.status != 1)
        return;
    audioStopMusic();
    const char* name = iniGetString(AUDIO_MUSICSET_FILENAME, "music", musicKey(id), "");
    std::string file = name; // the INI text buffers rotate
    Log.i("[notice] play music(#%d '%s')\n", id, file.c_str());
    audioPlayMusic(file.c_str());
}

int audioPlaylistPick(int n, int* history)
{
    // Shifts from the oldest end so that no entry is overwritten before it is copied: 5, 2, 7
    // becomes 0, 5, 2, 7, and the picks to avoid sit in slots 1..3.
    for (int i = AUDIO_PLAYLIST_HISTORY - 1; i > 0; i--)
        history[i] = history[i - 1];
    history[0] = 0;

    // This uses the game's shared generator, so each draw here also advances the sequence other
    // callers of random see.
    int k = random(1, n);
    // With two or three pieces all of them can be recent, so the bound ends the search and the
    // last draw is accepted. A single piece skips the loop. Empty history slots hold 0, which
    // never equals a draw from 1..n.
    for (int draw = 1; n > 1 && draw < 100; draw++) {
        bool recent = k == history[1] || k == history[2] || k == history[3];
        if (!recent)
            break;
        k = random(1, n);
    }
    history[0] = k;
    return k;
}

void musicPlaylist(int unused)
{
    (void)unused;
    if (AudioSystem.status != 1)
        return;
    int n = iniGetInt(AUDIO_PLAYLIST_FILENAME, "playlist", "num", "0");
    if (n <= 0) {
        Log.e("[musicPlaylist] playlist empty! - ABORTED\n");
        return;
    }
    int k = audioPlaylistPick(n, AudioSystem.lastPlaylistMusic);
    // Pieces are sections named by number: a pick of 3 reads "name" from section "3", so sections
    // 1 to num must exist.
    std::string section = std::to_string(k);
    std::string name = iniGetString(AUDIO_PLAYLIST_FILENAME, section.c_str(), "name", "");
    Log.i("[notice] play music once(Playlist:#%d '%s')\n", k, name.c_str());
    audioStopMusic();
    audioPlayMusicOnce(name.c_str());
}
