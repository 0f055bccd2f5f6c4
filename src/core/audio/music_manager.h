#pragma once

#include "platform/engine.h"

/// The game's one audio player. Every operation ignores a clip that is none.
class MusicManager : public Component {
 public:
  NESTED_ENUM(SourceAudio, Music, Effect, Shot, Coin);
  // Decibels: muted and full, for the toggles; and the range of the dials.
  static constexpr float MIN_VALUE = -80, MAX_VALUE = 0, MIN_VOLUME = -20, MAX_VOLUME = 0;

  Ref<MixerGroup> masterGroup, musicGroup, soundGroup;
  Ref<AudioSource> musicSource, effectSource, shotSource, coinSource, shotLazeSource;
  Ref<AudioClip> clickSound;  // of every button
  float lowPitchRange = 0.95f, highPitchRange = 1.05f;
  float delayTime = 0.5f;  // seconds before a new piece of music is heard

  /// None until the root exists.
  static Ref<MusicManager> Instance();
  void Init();

  // In decibels. They are stored as they are set.
  float MasterVolume() const { return masterGroup->decibels; }
  float MusicVolume() const { return musicGroup->decibels; }
  float SoundVolume() const { return soundGroup->decibels; }
  void SetMasterVolume(float decibels);
  void SetMusicVolume(float decibels);
  void SetSoundVolume(float decibels);
  /// Sets all three again as they stand, which also stores them.
  void ApplyVolumes();

  /// Over what the source is playing; but a coin cuts the last one off, so that they never pile up.
  void PlayOneShot(Ref<AudioClip> clip, SourceAudio source = SourceAudio::Effect);
  /// In place of the source's clip.
  void PlaySingle(Ref<AudioClip> clip, SourceAudio source = SourceAudio::Effect);
  void PlaySingleOnShotSource(Ref<AudioClip> clip) { PlaySingle(clip, SourceAudio::Shot); }
  // Type 0 is the shot source, 1 the laser source.
  void PlayLoopOnShotSource(Ref<AudioClip> clip, int type);
  void StopLoopOnShotSource(int type);
  void RandomizeSfx(const std::vector<Ref<AudioClip>>& clips);

  /// Stops the music and starts the clip after `delayTime`; but a clip that plays already just carries on.
  void PlayMusic(Ref<AudioClip> clip);
  void RandomizeMusic(const std::vector<Ref<AudioClip>>& clips) { PlayMusic(Random::Pick(clips)); }
  void StopMusic() { musicSource->Stop(); }
  void PauseMusic() { musicSource->Pause(); }
  void UnPauseMusic() { musicSource->Resume(); }
  bool IsMusicPlaying() const { return musicSource->IsPlaying(); }
  /// All five sources.
  void StopAllMusic();

 private:
  Ref<AudioSource> SourceOf(SourceAudio source) const;
  Ref<AudioSource> LoopSourceOf(int type) const;
};

/// The clips that many features share.
class MusicDatabase : public Component {
 public:
  using Clips = std::vector<Ref<AudioClip>>;

  Ref<AudioClip> BackgroundMusicBoss, BackgroundMusicMenu;
  Clips BackgroundMusicsNormal, Au_NormalEnemies, Au_GoldEnemies, Aus_BossApear;
  Clips Aus_ShipStartGameReady, Aus_ShipEndGameVictory, Aus_couwndown;
  Ref<AudioClip> Au_finalWin, Au_finalLose, Au_endGameLose, Au_coinCollect, Au_shipBomb, Au_TimeOut, Au_RockKill;
  Ref<AudioClip> Boss_Shot, Boss_explosion, Boss_run, Player_flyAway, Au_Item_ChangeShip, Au_Item_POW;
  Ref<AudioClip> Au_Reward, Au_Wheel, Au_Fail;
  // The campaign's own tracks for its ordinary and its boss levels, one for each group of zones in order (the first of
  // `zones` zones in groups of equal size); with none, a zone plays the music above.
  Clips ZoneMusics, ZoneBossMusics;

  static Ref<MusicDatabase> Instance();

  /// The music of a level of the campaign's zone `zone` (from 1) of `zones`; any other level gives 0.
  Ref<AudioClip> LevelMusic(int zone, int zones, bool boss) const;

  // One of each list, at random.
  Ref<AudioClip> BackgroundMusicNormal() const { return Random::Pick(BackgroundMusicsNormal); }
  Ref<AudioClip> Au_NormalEnemy() const { return Random::Pick(Au_NormalEnemies); }
  Ref<AudioClip> Au_GoldEnemy() const { return Random::Pick(Au_GoldEnemies); }
  Ref<AudioClip> Au_BossApear() const { return Random::Pick(Aus_BossApear); }
  Ref<AudioClip> Au_ShipStartGameReady() const { return Random::Pick(Aus_ShipStartGameReady); }
  Ref<AudioClip> Au_ShipEndGameVictory() const { return Random::Pick(Aus_ShipEndGameVictory); }
  Ref<AudioClip> Au_coutdown() const { return Random::Pick(Aus_couwndown); }

 private:
  void Validate(Validator& validator) const override;
};

/// Plays a sound each time its object is shown.
class PlayOnAwake : public Component {
 public:
  Ref<AudioClip> audioClip;

 private:
  void OnEnable() override;
};
