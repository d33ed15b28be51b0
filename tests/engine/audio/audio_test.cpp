/*
 * Checks the listener that the engine reports to its audio host, the file callbacks it hands over,
 * and the event wrapper that stands between game code and a sound. The files come from the test
 * engine's data. FakeSound plays the part of the host's sound: tests set its state directly, and
 * its control calls are mocked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_event.h"
#include "engine/audio/audio_globals.h"
#include "engine/audio/audio_hooks.h"
#include "engine/core/math/matrix.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using Host::AudioResult;
using testing::ElementsAre;

TEST(Audio, TheListenerFacesDownItsNegativeZAxis) {
  Testing::TestEngine engine;
  AudioGlobals::Update();
  EXPECT_THAT(AudioGlobals::Listener().forward, ElementsAre(0, 0, -1));

  // The three axes differ, so a mix-up would show: forward is the third axis negated, (1, 0, 0) to
  // (-1, 0, 0), and up is the second.
  AudioGlobals::SetListener(Matrix34::FromAxes({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {4, 5, 6}), {7, 8, 9});
  AudioGlobals::Update();
  const Host::AudioListener listener = AudioGlobals::Listener();
  EXPECT_THAT(listener.position, ElementsAre(4, 5, 6));
  EXPECT_THAT(listener.velocity, ElementsAre(7, 8, 9));
  EXPECT_THAT(listener.forward, ElementsAre(-1, 0, 0));
  EXPECT_THAT(listener.up, ElementsAre(0, 0, 1));
}

TEST(Audio, ReadsFilesThroughStreamsUpToTheirEnd) {
  Testing::TestEngine engine;
  std::vector<uint8_t> contents(10'000);
  // A period of 251 does not divide the buffer size of 4096, so data from a neighbouring block
  // would not match.
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<uint8_t>(i % 251);
  engine.Data().Write("bank.bin", contents);

  const Host::AudioHooks hooks = EngineAudioHooks();
  uint32_t size = 0;
  Host::AudioFile* file = nullptr;
  std::vector<uint8_t> buffer(4096);
  size_t read = 0;
  EXPECT_EQ(hooks.open("missing.bin", size, file), AudioResult::FileNotFound);
  // The failed open leaves no usable handle, and reading from it is refused.
  EXPECT_EQ(hooks.read(file, buffer, read), AudioResult::InvalidParameter);

  ASSERT_EQ(hooks.open("bank.bin", size, file), AudioResult::Ok);
  EXPECT_EQ(size, 10'000u);
  EXPECT_EQ(hooks.read(file, buffer, read), AudioResult::Ok);
  EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), contents.begin()));
  hooks.seek(file, 9000);
  // Only 1000 bytes remain after 9000. The short read delivers them and still reports the end.
  EXPECT_EQ(hooks.read(file, buffer, read), AudioResult::EndOfFile);
  EXPECT_EQ(read, 1000u);
  EXPECT_TRUE(std::equal(contents.begin() + 9000, contents.end(), buffer.begin()));
  EXPECT_EQ(hooks.close(file), AudioResult::Ok);
}

struct FakeSound final : Host::SoundEvent {
  AudioResult GetState(Host::SoundEventState& out) override {
    out = state;
    return AudioResult::Ok;
  }
  MOCK_METHOD(AudioResult, SetPosition, (const Host::AudioVector&), (override));
  MOCK_METHOD(AudioResult, SetPitch, (float), (override));
  MOCK_METHOD(AudioResult, Stop, (bool), (override));

  Host::SoundEventState state;
};

TEST(AudioEvent, IsValidOnlyWithAudioAnOwnerAndNoFailure) {
  FakeSound sound;
  uint32_t owner = 1;
  AudioEvent event{&owner, AudioResult::Ok, &sound};
  // Owner and sound are in order here, but no engine exists yet.
  EXPECT_FALSE(event.IsValid());

  Testing::TestEngine engine;
  EXPECT_FALSE(AudioEvent().IsValid());
  // The event keeps looking at the owner's variable through its pointer, so a zero there makes it
  // invalid at once.
  owner = 0;
  EXPECT_FALSE(event.IsValid());
  owner = 1;
  sound.state.failed = true;
  EXPECT_FALSE(event.IsValid());
  sound.state.failed = false;
  EXPECT_FALSE(event.IsSounding());

  EXPECT_CALL(sound, SetPosition(Host::AudioVector{1, 2, 3})).WillOnce(testing::Return(AudioResult::Ok));
  EXPECT_CALL(sound, SetPitch(0.5f)).WillOnce(testing::Return(AudioResult::InvalidHandle));
  // The pitch call made before Stop fails with InvalidHandle, and Stop must then not reach the
  // sound.
  EXPECT_CALL(sound, Stop).Times(0);
  event.SetPosition({1, 2, 3});
  event.SetPitch(0.5f);
  event.Stop(true);
}

}  // namespace
}  // namespace Tresk
