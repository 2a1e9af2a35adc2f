/*
 * Runs the SDL_mixer backend, plat::MixerAudio, through loading, playing and stopping, and checks
 * what it reports about voices and music. DummyDriver sets the SDL driver variable before opening
 * the mixer and puts the old value back afterwards; a test is skipped when no mixer could be
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/AssetFolder.h"
#include "platform/present/audio/MixerAudio.h"

namespace {

// Opens SDL_mixer on SDL's dummy audio driver, which mixes into nothing: the real backend's
// bookkeeping runs without a sound card. Loops only, so nothing ends by itself meanwhile.
class DummyDriver {
 public:
  DummyDriver() {
    // The value is copied into a string because setenv may invalidate the pointer from getenv. An
    // empty optional records that the variable was unset, so the destructor knows to remove it.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previous_ = driver;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer = plat::MixerAudio::Open();
  }
  ~DummyDriver() {
    // The mixer closes while the dummy driver is still selected, before the environment changes
    // back.
    mixer.reset();
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  DummyDriver(const DummyDriver&) = delete;
  DummyDriver& operator=(const DummyDriver&) = delete;

  std::unique_ptr<plat::MixerAudio> mixer;

 private:
  std::optional<std::string> previous_;
};

TEST(MixerAudio, AVoiceStopsOnlyItselfEvenWhenItsChannelHasGoneToAnother) {
  DummyDriver driver;
  if (!driver.mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
  auto& mixer = *driver.mixer;
  const auto clip = mixer.LoadClip(plat::AssetPath("sound/spin_tick.wav"));
  ASSERT_TRUE(clip);
  EXPECT_FALSE(mixer.LoadClip(plat::AssetPath("sound/no_such_clip.wav")));

  const auto first = mixer.Play(*clip, true, 0.5f);
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(mixer.IsPlaying(first));
  mixer.Stop(first);
  EXPECT_FALSE(mixer.IsPlaying(first));

  const auto second = mixer.Play(*clip, true, 1.0f);  // takes the channel the first had
  const auto third = mixer.Play(*clip, true, 1.0f);
  // The first voice is now a stale handle: stopping or muting it must leave the newer voices
  // alone.
  mixer.Stop(first);
  mixer.SetVolume(first, 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(second));
  EXPECT_TRUE(mixer.IsPlaying(third));
  EXPECT_NE(second, third);
  EXPECT_FALSE(mixer.IsPlaying(0));
}

TEST(MixerAudio, TheMusicChannelPlaysOnePieceUntilStopped) {
  DummyDriver driver;
  if (!driver.mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
  auto& mixer = *driver.mixer;
  const auto music = mixer.LoadMusic(plat::AssetPath("sound/music_menu.wav"));
  ASSERT_TRUE(music);
  // Loading a piece does not start it.
  EXPECT_FALSE(mixer.MusicPlaying());
  mixer.PlayMusic(*music, true, 0.8f);
  EXPECT_TRUE(mixer.MusicPlaying());
  mixer.StopMusic();
  EXPECT_FALSE(mixer.MusicPlaying());
}

}  // namespace
