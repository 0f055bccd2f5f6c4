/*
 * Routes music, effects, shots and coins to their own audio sources, and keeps three mixer levels
 * in step with stored values. `Init` loads those levels, and has to run before the first
 * `PlayMusic`, which writes the present levels back to the store. The clip database chooses what
 * to play; `PlayOnAwake` goes through the manager's shared instance.
 */
#include "core/audio/music_manager.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"

COMPONENT(MusicManager, Component, masterGroup, musicGroup, soundGroup, musicSource, effectSource, shotSource,
          coinSource, shotLazeSource, clickSound, lowPitchRange, highPitchRange, delayTime);
COMPONENT(MusicDatabase, Component, BackgroundMusicBoss, BackgroundMusicMenu, BackgroundMusicsNormal, Au_NormalEnemies,
          Au_GoldEnemies, Aus_BossApear, Aus_ShipStartGameReady, Aus_ShipEndGameVictory, Aus_couwndown, Au_finalWin,
          Au_finalLose, Au_endGameLose, Au_coinCollect, Au_shipBomb, Au_TimeOut, Au_RockKill, Boss_Shot, Boss_explosion,
          Boss_run, Player_flyAway, Au_Item_ChangeShip, Au_Item_POW, Au_Reward, Au_Wheel, Au_Fail, ZoneMusics,
          ZoneBossMusics);
COMPONENT(PlayOnAwake, Component, audioClip);

namespace {

constexpr StoredFloat MASTER_KEY{"MASTER_KEY"}, MUSIC_KEY{"MUSIC_KEY"}, SOUND_KEY{"SOUND_KEY"};

void Restart(Ref<AudioSource> source, Ref<AudioClip> clip, float delay = 0) {
  // With no clip the source is left alone, so what it plays goes on.
  if (!source || !clip) return;
  source->clip = clip;
  source->PlayDelayed(delay);
}

}  // namespace

// `Root()` is reached only once the game controller exists; until then callers get none and must
// check for it.
Ref<MusicManager> MusicManager::Instance() { return GameController::instance ? Root().musicController : nullptr; }

void MusicManager::Init() {
  // A damaged store must not make it louder than full.
  masterGroup->decibels = std::min(MASTER_KEY.Get(), MAX_VALUE);
  musicGroup->decibels = std::min(MUSIC_KEY.Get(), MAX_VALUE);
  soundGroup->decibels = std::min(SOUND_KEY.Get(), MAX_VALUE);
  Button::AnyClicked().Add({this, [this] { PlayOneShot(clickSound); }});
}

void MusicManager::SetMasterVolume(float decibels) { MASTER_KEY.Set(masterGroup->decibels = decibels); }
void MusicManager::SetMusicVolume(float decibels) { MUSIC_KEY.Set(musicGroup->decibels = decibels); }
void MusicManager::SetSoundVolume(float decibels) { SOUND_KEY.Set(soundGroup->decibels = decibels); }

void MusicManager::ApplyVolumes() {
  // The getters read the mixer and not the store, so a level that `Init` capped is stored capped.
  SetMasterVolume(MasterVolume());
  SetMusicVolume(MusicVolume());
  SetSoundVolume(SoundVolume());
}

Ref<AudioSource> MusicManager::SourceOf(SourceAudio source) const {
  // The order must match that of `SourceAudio`, whose value is the index.
  return std::array{musicSource, effectSource, shotSource, coinSource}.at(static_cast<size_t>(source));
}

Ref<AudioSource> MusicManager::LoopSourceOf(int type) const {
  return type == 0 ? shotSource : type == 1 ? shotLazeSource : nullptr;
}

void MusicManager::PlayOneShot(Ref<AudioClip> clip, SourceAudio source) {
  if (source == SourceAudio::Coin) return PlaySingle(clip, source);
  SourceOf(source)->PlayOneShot(clip);
}

void MusicManager::PlaySingle(Ref<AudioClip> clip, SourceAudio source) { Restart(SourceOf(source), clip); }

void MusicManager::PlayLoopOnShotSource(Ref<AudioClip> clip, int type) {
  // Set only when there is a clip to play, because `Restart` would otherwise leave the old sound
  // running with its loop switched on.
  if (Ref source = LoopSourceOf(type); source && clip) source->loop = true;
  Restart(LoopSourceOf(type), clip);
}

void MusicManager::StopLoopOnShotSource(int type) {
  Ref source = LoopSourceOf(type);
  if (!source) return;
  // Type 0 shares its source with single shots, which do not reset the flag: left on, the next one
  // would repeat.
  source->loop = false;
  source->Stop();
}

void MusicManager::RandomizeSfx(const std::vector<Ref<AudioClip>>& clips) {
  effectSource->pitch = Random::Range(lowPitchRange, highPitchRange);
  PlaySingle(Random::Pick(clips));
}

void MusicManager::PlayMusic(Ref<AudioClip> clip) {
  ApplyVolumes();
  // The menus all ask for their music as they open: the track that plays already carries on, unbroken.
  if (clip && clip == musicSource->clip && musicSource->IsPlaying()) return;
  Restart(musicSource, clip, delayTime);
}

void MusicManager::StopAllMusic() {
  for (Ref source : {musicSource, effectSource, shotSource, coinSource, shotLazeSource}) source->Stop();
}

Ref<MusicDatabase> MusicDatabase::Instance() { return GameController::instance ? Root().musicDataBase : nullptr; }

Ref<AudioClip> MusicDatabase::LevelMusic(int zone, int zones, bool boss) const {
  const Clips& tracks = boss ? ZoneBossMusics : ZoneMusics;
  // Passing the range test also means that `zones` is at least 1, so the division below is sound.
  if (zone < 1 || zone > zones || tracks.empty()) return boss ? BackgroundMusicBoss : BackgroundMusicNormal();
  // Multiplying first spreads the tracks evenly: with 12 zones and 3 tracks, zones 1 to 4 give 0,
  // zone 5 gives 12 / 12 = 1 and zone 12 gives 33 / 12 = 2, the last index.
  return tracks[(zone - 1) * tracks.size() / zones];
}

void MusicDatabase::Validate(Validator& validator) const {
  // These are the lists drawn from at random. The zone lists may be empty, as `LevelMusic` then
  // falls back.
  for (const Clips* list : {&BackgroundMusicsNormal, &Au_NormalEnemies, &Au_GoldEnemies, &Aus_BossApear,
                            &Aus_ShipStartGameReady, &Aus_ShipEndGameVictory, &Aus_couwndown}) {
    validator.Require(!list->empty(), "a list of clips is empty");
  }
}

void PlayOnAwake::OnEnable() {
  if (Ref music = MusicManager::Instance()) music->PlayOneShot(audioClip);
}
