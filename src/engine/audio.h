#pragma once
// Music and sound effects through SDL2_mixer: one music stream at a time and
// short effects on free mixing channels. Every call is silent unless the
// mixer opened (AudioSystem.status == 1), so a machine without a sound
// device runs the game without sound.
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

#define AUDIO_MUSIC_DIR "data/music/"
#define AUDIO_SOUND_DIR "data/sound/"
#define AUDIO_MUSICSET_FILENAME "data/music/musicset.ini"
#define AUDIO_PLAYLIST_FILENAME "data/music/playlist.ini"

constexpr int AUDIO_SOUND_NUM = 256;   // ids 1..255 are valid
constexpr int AUDIO_CHANNELS = 32;
constexpr int AUDIO_PLAYLIST_HISTORY = 16;

enum ENUM_SOUND {
    SOUND_NOTIMPLEMENTEDYET = 1,
    SOUND_LOGO = 2,
    SOUND_INTRO2 = 3,
    SOUND_INTRO3 = 4,
    SOUND_OUTRO1 = 5,
    SOUND_OUTRO2 = 6,
    SOUND_OUTRO3 = 7,
    SOUND_ENDTURN = 8,
    SOUND_BUTTONCLICK = 9,
    SOUND_BUTTONSCROLLERCLICK = 10,
    SOUND_BUTTONSCROLLERILLEGALCLICK = 11,
    SOUND_DEV_NOTICE = 12,
    SOUND_GAMEOVER = 13,
    SOUND_BANKRUPT = 14,
    SOUND_STUPIDACTION = 15,
    SOUND_ERROR = 16,
};

enum ENUM_MUSIC {
    MUSIC_INTRO = 1,
    MUSIC_MENU = 2,
    MUSIC_GAMEOVER = 3,
    MUSIC_GAMEWON = 4,
    MUSIC_WORLD = 5,
};

struct CAudioSound {
    int status = 0; // 0 unused, 1 defined by file name, 2 loaded
    std::string filename;
    Mix_Chunk* mixchunk = nullptr;
};

class CAudioSystem {
public:
    int status = 0;
    int extraErrorChecks = 0;
    Mix_Music* AudioMusic = nullptr;
    CAudioSound Sound[AUDIO_SOUND_NUM];
    int lastPlaylistMusic[AUDIO_PLAYLIST_HISTORY] = {}; // newest first, 0 = none
};

extern CAudioSystem AudioSystem;

int audioInit();
void audioQuit();
int audioGetStatus();
void audioUpdateFromConfigClass();
// Mixer volume (0..127) for a level of 0..100.
int audioVolumeCurve(int level);

void sound(int id);
void audioPlaySound(int id);
void audioDefineSound(int id, const char* filename);
void audioDefineSoundCopy(int id, int idsrc);
void audioLoadSound(int id, const char* filename);
void audioLoadAllDefinedSounds();
int audioLoadAllDefinedSoundsOneByOne();
void initGameSound();

void music(int id);
void musicPlaylist(int unused);
// Picks the next playlist piece 1..n: not one of the three played before,
// unless a hundred draws found nothing else. Shifts `history` and records it.
int audioPlaylistPick(int n, int* history);
void audioPlayMusic(const char* filename);
void audioPlayMusicOnce(const char* filename);
int audioIsMusicPlaying();
void audioStopMusic();
