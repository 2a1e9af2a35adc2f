/*
 * Checks SoundSource and AudioDevice by what they ask of an audio backend, without a sound card.
 * HeardScene gives the engine an AudioDevice that wraps a RecordingBackend; sources play through
 * the device, and the tests read the backend's clips, voices and volumes. The first two tests use
 * the harness as it comes and look at the log or play counts instead. The fades that are measured
 * run in frames of 0.25 or 0.125 s, which binary floats hold exactly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/present/audio/AudioDevice.h"
#include "platform/present/audio/SoundSource.h"
#include "support/LogCapture.h"
#include "support/SceneHarness.h"

namespace {

// A device that plays nothing but keeps what it was told, so tests can hear it.
class RecordingBackend : public plat::AudioBackend {
 public:
  struct Playing {
    std::string clip;
    bool loop;
    float volume;
  };

  std::vector<std::string> files;
  // Voice numbers count upwards, so the map's key order is the order in which the sounds began:
  // begin() is the oldest and rbegin() the newest.
  std::map<Voice, Playing> voices;
  std::string music;
  float musicVolume = 0.0f;
  float effectsGain = 1.0f;

  // The index into files serves as the clip id, and music shares the same numbering. A repeated
  // load would add a second entry, so files also shows how often clips were read. stem() drops
  // folder and extension, leaving a name such as "coin".
  std::optional<int> LoadClip(const std::filesystem::path& file) override {
    files.push_back(file.stem().string());
    return static_cast<int>(files.size() - 1);
  }
  Voice Play(int clip, bool loop, float volume) override {
    // Counting up before use makes the first voice 1, so 0 is not given to a sound.
    voices[++lastVoice_] = {files[static_cast<std::size_t>(clip)], loop, volume};
    return lastVoice_;
  }
  void SetVolume(Voice voice, float volume) override {
    // Without the check, operator[] would create an entry for a voice already stopped, and
    // IsPlaying would then report it as sounding.
    if (voices.contains(voice)) voices[voice].volume = volume;
  }
  void Stop(Voice voice) override { voices.erase(voice); }
  bool IsPlaying(Voice voice) const override { return voices.contains(voice); }
  void SetEffectsGain(float gain) override { effectsGain = gain; }
  std::optional<int> LoadMusic(const std::filesystem::path& file) override { return LoadClip(file); }
  void PlayMusic(int id, bool, float volume) override {
    music = files[static_cast<std::size_t>(id)];
    musicVolume = volume;
  }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  // An empty name stands for a silent music channel, which is what MusicPlaying tests. The last
  // volume is left as it was.
  void StopMusic() override { music.clear(); }
  bool MusicPlaying() const override { return !music.empty(); }

 private:
  Voice lastVoice_ = 0;
};

struct HeardScene {
  explicit HeardScene(double frameSeconds = 0.1) : harness({}, frameSeconds) {
    auto owned = std::make_unique<RecordingBackend>();
    // The raw pointer is taken before the move, after which owned is empty. The device owns the
    // backend from then on, so heard is valid as long as that device lives.
    heard = owned.get();
    harness.engine().AddSystem<plat::AudioDevice>(std::move(owned));
  }

  std::vector<std::string> Sounding() const {
    std::vector<std::string> clips;
    for (const auto& [voice, playing] : heard->voices) clips.push_back(playing.clip);
    return clips;
  }

  testing_support::SceneHarness harness;
  RecordingBackend* heard = nullptr;
};

TEST(Sound, OnTheSilentDeviceEverythingIsSafeAndNoDeviceIsOpened) {
  testing_support::SceneHarness harness;
  testing_support::LogCapture log;
  auto& music = harness.engine().CreateObject("AudioMan").AddComponent<plat::SoundSource>("music_run");
  music.loop = music.music = music.playOnStart = true;
  auto& effects = harness.engine().CreateObject("effects").AddComponent<plat::SoundSource>("coin");
  harness.Frames(1);
  effects.Play();
  effects.PlayOneShot("eat");
  effects.PlayOneShot("eat", 0.5f);
  effects.SetVolume(0.3f);
  music.FadeOut(0.5);
  harness.Frames(60);
  effects.Stop();
  harness.engine().Destroy(music.gameObject());
  harness.Frames(1);

  const auto& device = harness.engine().System<plat::AudioDevice>();
  EXPECT_TRUE(device.Silent());
  EXPECT_FALSE(effects.IsPlaying());
  // Plays are counted even though nothing sounds, so a test without audio can still tell that a
  // sound was asked for.
  EXPECT_EQ(device.TimesPlayed("eat"), 2);
  EXPECT_EQ(device.TimesPlayed("music_run"), 1);
  // SDL_WasInit returns a mask of the started subsystems asked about, so 0 means audio is not
  // initialised.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(log.Lines().empty());  // the baked clips are all there
}

TEST(Sound, AClipThatIsNotThereIsLoggedOnceAndPlaysAsSilence) {
  testing_support::SceneHarness harness;
  auto& source = harness.engine().CreateObject("AudioMan").AddComponent<plat::SoundSource>();
  harness.Frames(1);
  testing_support::LogCapture log;
  // Both calls fail to find the clip, yet one line is logged, so a missing sound that is played
  // again and again does not flood the log.
  source.PlayOneShot("plasma_shot");
  source.PlayOneShot("plasma_shot");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"sound: no clip \"plasma_shot\""}));
}

TEST(Sound, OneShotsPlayOverTheSourcesOwnClipAndStopWithIt) {
  HeardScene scene;
  auto& source = scene.harness.engine().CreateObject("AudioMan").AddComponent<plat::SoundSource>("spin_tick");
  source.loop = true;
  source.SetVolume(0.5f);
  scene.harness.Frames(1);
  source.Play();
  source.PlayOneShot("coin", 0.5f);
  EXPECT_EQ(scene.Sounding(), (std::vector<std::string>{"spin_tick", "coin"}));
  EXPECT_TRUE(scene.heard->voices.begin()->second.loop);
  // A one-shot's volume is multiplied by its source's: 0.5 * 0.5 = 0.25. The newest voice is the
  // coin.
  EXPECT_FLOAT_EQ(scene.heard->voices.rbegin()->second.volume, 0.25f);
  source.Play();  // starts its clip over: still one of it
  // The restarted clip gets voice 3 and so moves behind the coin, which goes on sounding as voice
  // 2.
  EXPECT_EQ(scene.Sounding(), (std::vector<std::string>{"coin", "spin_tick"}));
  source.Stop();
  EXPECT_TRUE(scene.Sounding().empty());

  source.Play();
  source.PlayOneShot("duck");
  // Destroying the object must silence its loop and its one-shot; otherwise the loop would go on
  // with no source left to stop it.
  scene.harness.engine().Destroy(source.gameObject());
  scene.harness.Frames(1);
  EXPECT_TRUE(scene.Sounding().empty());
  // Each clip is read once, from the baked sound folder.
  EXPECT_EQ(scene.heard->files, (std::vector<std::string>{"spin_tick", "coin", "duck"}));
}

TEST(Sound, TheMusicFadesOutOnRealTimeEvenInAPauseAndThenStops) {
  HeardScene scene(0.25);
  auto& music = scene.harness.engine().CreateObject("AudioMan").AddComponent<plat::SoundSource>("music_menu");
  music.loop = music.music = music.playOnStart = true;
  scene.harness.Frames(1);
  ASSERT_EQ(scene.heard->music, "music_menu");
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 1.0f);
  scene.harness.engine().SetTimeScale(0.0f);
  music.FadeOut(1.0);
  // Two frames are 0.5 s of a 1 s fade, so the volume is halved although game time stands still.
  scene.harness.Frames(2);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.5f);
  EXPECT_TRUE(music.Fading());
  scene.harness.Frames(2);
  EXPECT_EQ(scene.heard->music, "");
  EXPECT_FALSE(music.Fading());
  EXPECT_FLOAT_EQ(music.Volume(), 1.0f);  // back for the next Play
}

TEST(Sound, NewMusicTakesTheChannelAndTheOldSourceCannotStopIt) {
  HeardScene scene;
  auto& hall = scene.harness.engine().CreateObject("hall music").AddComponent<plat::SoundSource>("music_menu");
  auto& run = scene.harness.engine().CreateObject("run music").AddComponent<plat::SoundSource>("music_run");
  hall.music = run.music = true;
  scene.harness.Frames(1);
  hall.Play();
  run.Play();
  EXPECT_FALSE(hall.IsPlaying());
  EXPECT_TRUE(run.IsPlaying());
  // The hall source has lost the channel to the run music, so its volume change and its stop must
  // not reach the backend. Otherwise the volume would read 0.1 or the music name would be empty.
  hall.SetVolume(0.1f);
  hall.Stop();
  EXPECT_EQ(scene.heard->music, "music_run");
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 1.0f);
}

TEST(Sound, ThePlayersLevelsScaleTheMusicAndTheEffectsAtOnceAlsoWhatIsSounding) {
  HeardScene scene;
  auto& music = scene.harness.engine().CreateObject("AudioMan").AddComponent<plat::SoundSource>("music_menu");
  music.loop = music.music = music.playOnStart = true;
  music.SetVolume(0.8f);
  scene.harness.Frames(1);
  auto& device = scene.harness.engine().System<plat::AudioDevice>();
  ASSERT_FLOAT_EQ(scene.heard->musicVolume, 0.8f);

  // The music level multiplies the source's own volume: 0.8 * 0.5 = 0.4 here, then 0.6 * 0.5 = 0.3
  // below. Keeping the two factors apart lets the full 0.6 come back when the level returns to 1.
  // Effects get their level through the backend's overall gain instead.
  device.SetLevels(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.4f);  // the playing piece, at once
  EXPECT_FLOAT_EQ(scene.heard->effectsGain, 0.0f);
  music.SetVolume(0.6f);                              // its owner's own changes keep the level
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.3f);
  device.SetLevels(1.0f, 1.0f);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.6f);
  EXPECT_FLOAT_EQ(scene.heard->effectsGain, 1.0f);
}

TEST(Sound, EverythingFadesOutWhileTheWindowHasLostItsFocusAndBackWhenItReturns) {
  HeardScene scene(0.125);
  auto& engine = scene.harness.engine();
  auto& music = engine.CreateObject("AudioMan").AddComponent<plat::SoundSource>("music_menu");
  music.loop = music.music = music.playOnStart = true;
  scene.harness.Frames(1);
  engine.System<plat::AudioDevice>().SetLevels(1.0f, 0.5f);
  engine.SetTimeScale(0.0f);  // a paused game fades all the same: the fade runs on real time

  engine.input().Push({.type = plat::InputEvent::Type::FocusLost});
  // 0.25 s brings the fade to one half, so a full one takes 0.5 s. It multiplies the player's
  // levels: music 1.0 * 0.5 and effects 0.5 * 0.5 = 0.25.
  scene.harness.Frames(2);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.5f);
  EXPECT_FLOAT_EQ(scene.heard->effectsGain, 0.25f);
  // Six frames are 0.75 s, longer than the fade, so the volume has to stop at 0 and not go
  // negative.
  scene.harness.Frames(4);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(scene.heard->effectsGain, 0.0f);
  EXPECT_EQ(scene.heard->music, "music_menu");  // turned down, not stopped

  engine.input().Push({.type = plat::InputEvent::Type::FocusGained});
  // Four frames are exactly the 0.5 s of the fade back. The effects return to the player's 0.5,
  // not to full gain.
  scene.harness.Frames(4);
  EXPECT_FLOAT_EQ(scene.heard->musicVolume, 1.0f);
  EXPECT_FLOAT_EQ(scene.heard->effectsGain, 0.5f);
}

}  // namespace
