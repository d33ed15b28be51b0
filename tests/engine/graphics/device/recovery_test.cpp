/*
 * Checks what becomes of device objects when the device is lost, reset, replaced for another
 * monitor or unable to make them. The tests set flags on the recording device or move the fake
 * window, run a frame so that the engine notices, and inspect the objects through their
 * descriptors. Loss and recovery take separate frames: one finds the device lost, the next tries
 * the reset. Descriptors outlive their device objects, so D3DObject() has to be asked again after
 * each such step and can be null.
 */
#include <atomic>
#include <thread>

#include "tests/engine/graphics/device/device_fixture.h"

namespace Testing {
namespace {

using namespace Tresk;
using enum Host::WindowEvent::Kind;

const std::vector<uint8_t> kBytes{1, 2, 3, 4};
// Four bytes are one pixel of the default format. The refusal cases below reuse them for 2 by 2
// pixels, which need 16.
constexpr uint32_t kOneLevel[] = {4};
const TextureContents kOnePixel{.width = 1, .height = 1, .levelSizes = kOneLevel, .data = kBytes};

// Returns with the device still lost; the caller's next EngineFrame attempts the recovery. A
// failed ASSERT_TRUE leaves only this helper, not the test that called it.
void LoseDevice() {
  Recorder().lost = true;
  EngineFrame();
  ASSERT_TRUE(Device().lost);
}

// The cast is unchecked, so this works only on the headless device and while the texture has a
// device object.
const std::vector<uint8_t>& PixelsOf(const TextureDesc& desc) {
  return static_cast<Host::HeadlessTexture*>(desc.texture->D3DObject())->pixels;
}

TEST(Recovery, AResetRefillsWhatIsNotManagedAndLeavesTheRest) {
  const TestEngine engine;
  Recorder().keepContents = true;
  // The four objects cover the outcomes of a reset. The vertex buffer keeps its object and so the
  // scribble, the index buffer and the filled texture are made anew from kBytes, and the blank
  // texture, having no source data, comes back as zeros.
  const auto managed = LostManager().NewVertexBufferDesc({.length = 4});
  const auto indices =
      LostManager().NewIndexBufferDesc(IndexFormat::Index16, {4, DevicePool::Default, {}, kBytes});
  const auto texture = LostManager().NewTextureDesc(kOnePixel);
  const auto blank = LostManager().NewTextureDesc({.width = 1, .height = 1});
  const auto shader = MakeShader("#pragma technique Only");
  const uint32_t generation = shader->shader->D3DObject()->Generation();

  // Written behind the descriptors' backs, these bytes stay only in objects that are not made anew.
  const std::vector<uint8_t> scribble{9, 9, 9, 9};
  managed->buffer->D3DObject()->Write(0, scribble);
  indices->buffer->D3DObject()->Write(0, scribble);
  texture->texture->D3DObject()->Write(0, 0, scribble);
  blank->texture->D3DObject()->Write(0, 0, scribble);
  int callbacks = 0;
  // The lambda captures nothing, so the counter reaches it through resetUserData.
  Context().resetCallback = [](void* count) { ++*static_cast<int*>(count); };
  Context().resetUserData = &callbacks;
  // None differs from the Clockwise expected at the end, which shows that a reset puts the states
  // back to their defaults instead of restoring the last ones.
  Context().SetCullMode(CullMode::None);

  LoseDevice();
  EngineFrame();

  EXPECT_FALSE(Device().lost);
  EXPECT_EQ(ContentsOf(*managed), scribble);
  EXPECT_EQ(ContentsOf(*indices), kBytes);
  EXPECT_EQ(PixelsOf(*texture), kBytes);
  EXPECT_EQ(PixelsOf(*blank), std::vector<uint8_t>(4));
  EXPECT_EQ(shader->shader->D3DObject()->Generation(), generation);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Recorder().state.cullMode, CullMode::Clockwise);
}

TEST(Recovery, IsTriedAgainAfterAFailureAndPutOffWhileMinimised) {
  const TestEngine engine(ParamsOfSize({640, 360}));
  const auto texture = LostManager().NewTextureDesc(kOnePixel);
  LoseDevice();
  // A refused reset leaves the device lost and the texture without its object. Nothing else is
  // needed for another try than the next frame.
  Recorder().refuseResets = true;
  EngineFrame();
  EXPECT_TRUE(Device().lost);
  EXPECT_EQ(texture->texture->D3DObject(), nullptr);

  Recorder().refuseResets = false;
  EngineFrame();
  EXPECT_NE(texture->texture->D3DObject(), nullptr);

  // Both events are waiting when the frame runs, so the new size is held back while minimised and
  // applied after Restored.
  FakeWindow().Send({Resized, {320, 180}});
  FakeWindow().Send({Minimized});
  EngineFrame();
  EXPECT_EQ(ScreenSize(), (Host::Size{640, 360}));
  FakeWindow().Send({Restored});
  EngineFrame();
  EXPECT_EQ(ScreenSize(), (Host::Size{320, 180}));
}

TEST(Recovery, AnotherMonitorGetsANewDeviceWithEverythingOnIt) {
  const LogCapture log;
  const TestEngine engine;
  const auto texture = LostManager().NewTextureDesc(kOnePixel);
  const auto shader = MakeShader("#pragma parameter float x\n#pragma technique Only");
  const uint32_t generation = shader->shader->D3DObject()->Generation();
  // Counted before the move. An equal count afterwards means that the new device has everything
  // and the old one has kept nothing.
  const int objects = Recorder().LiveObjectCount();

  // The device is already on monitor 0, so the unchanged generation shows that this move makes no
  // new one.
  FakeWindow().MoveToMonitor(0);
  EngineFrame();
  EXPECT_EQ(shader->shader->D3DObject()->Generation(), generation);

  FakeWindow().MoveToMonitor(1);
  EngineFrame();
  EXPECT_EQ(Device().adapter, 1);
  EXPECT_NE(shader->shader->D3DObject()->Generation(), generation);
  EXPECT_EQ(Recorder().LiveObjectCount(), objects);
  EXPECT_EQ(log.Text(), "");
}

TEST(Recovery, ADeviceThatCannotBeMadeAgainEndsTheProgram) {
  const LogCapture log;
  const TestEngine engine;
  // The flag is static and outlives this engine, so it must be cleared again or later tests could
  // not create a device. The move to monitor 1 is what forces a creation here.
  Host::HeadlessGpu::refuseCreation = true;
  FakeWindow().MoveToMonitor(1);
  EngineFrame();
  Host::HeadlessGpu::refuseCreation = false;

  EXPECT_TRUE(GraphicGlobals::quitRequested);
  EXPECT_TRUE(log.Contains("Unable to recreate the D3D9 device with the required settings."));
  // A descriptor is still handed out without a device, only its object is null. The frame after it
  // checks that the loop can go on running until the program quits.
  EXPECT_EQ(LostManager().NewTextureDesc(kOnePixel)->texture->D3DObject(), nullptr);
  EngineFrame();
}

TEST(Recovery, ObjectsLeftOnTheDeviceAreReported) {
  const LogCapture log;
  TestEngine engine;
  // Made directly on the device, so the lost manager has no descriptor through which to release it
  // before Stop.
  const auto stray = Device().gpu->CreateBuffer(Host::BufferKind::Vertices, 4, false);
  engine.Stop();
  EXPECT_TRUE(log.Contains("Some Direct3D9 objects wasn't destroyed."));
}

TEST(Recovery, RenderTexturesFollowTheScreen) {
  const TestEngine engine(ParamsOfSize({640, 360}));
  {
    // After the resize to 1280 by 720, half measures 1280 * 0.5 = 640 by 720 * 0.25 = 180, while
    // fixed keeps its 16. The inner scope destroys both while the engine still runs, so that the
    // lists can be checked for leftovers.
    const TRenderTexture half(
        {.name = "half", .targetCount = 2, .screenRelative = true, .scaleX = 0.5f, .scaleY = 0.25f});
    const TRenderTexture fixed({.name = "fixed", .width = 16, .height = 8});
    Device().SetClientSize({1280, 720});
    EngineFrame();
    EXPECT_EQ(half.GetD3DTexture(1)->shape.width, 640);
    EXPECT_EQ(half.GetD3DTexture(0)->shape.height, 180);
    EXPECT_EQ(fixed.GetD3DTexture()->shape.width, 16);
  }
  EXPECT_TRUE(Context().renderTextures.Empty());
  EXPECT_TRUE(Context().defaultColorBuffer->dependents.Empty());
}

TEST(DeviceObjects, ALoaderNeverTouchesTheGpuHoweverItsWorkMeetsResets) {
  const TestEngine engine;
  const size_t descriptors = LostManager().DescriptorCount();
  const int objects = Recorder().LiveObjectCount();
  std::vector<PoolPtr<TextureDesc>> kept;
  std::atomic<bool> done = false;
  // Makes 2000 descriptors and drops all but each hundredth, 0 to 1900, which leaves 20. The main
  // thread resets the device meanwhile and reads kept only after the join, so the vector needs no
  // lock.
  std::thread loader([&] {
    for (int i = 0; i < 2000; ++i) {
      auto texture = LostManager().NewTextureDesc(kOnePixel);
      if (i % 100 == 0) kept.push_back(std::move(texture));
    }
    done = true;
  });
  while (!done) Device().ResetDevice();
  loader.join();

  EXPECT_EQ(LostManager().DescriptorCount(), descriptors + 20);
  // None of the kept textures has a device object yet, in spite of the resets. The first
  // D3DObject() call, here on the main thread, creates one, hence objects + 1.
  EXPECT_EQ(Recorder().LiveObjectCount(), objects);
  EXPECT_NE(kept[0]->texture->D3DObject(), nullptr);
  EXPECT_EQ(Recorder().LiveObjectCount(), objects + 1);
}

TEST(DeviceObjects, WhatTheDeviceCannotTakeIsRefusedWithAMessage) {
  const TestEngine engine;
  // Each message part names the reason for the refusal. A 2 by 2 texture, for example, has just
  // two levels, 2 by 2 and 1 by 1, so three are too many.
  const std::pair<TextureContents, const char*> cases[] = {
      {{.width = 1, .height = 1, .format = static_cast<TextureFormat>(50)}, "format 50"},
      {{.width = 1, .height = 1, .format = TextureFormat::D24S8}, "format 75"},
      {{.width = 2, .height = 2, .levelSizes = kOneLevel, .data = kBytes}, "too short"},
      {{.width = 2, .height = 2, .levels = 3}, "3 levels"},
      {{.width = 0xFFFFFFFF, .height = 1}, "Cannot make"},
  };
  for (const auto& [contents, message] : cases) {
    const LogCapture log;
    EXPECT_EQ(LostManager().NewTextureDesc(contents)->texture->D3DObject(), nullptr) << message;
    EXPECT_TRUE(log.Contains(message)) << log.Text();
  }
  const LogCapture log;
  // Four bytes of data do not fit a buffer of three, and the buffer is refused rather than filled
  // in part.
  EXPECT_EQ(LostManager().NewVertexBufferDesc({.length = 3, .data = kBytes})->buffer->D3DObject(), nullptr);
}

}  // namespace
}  // namespace Testing
