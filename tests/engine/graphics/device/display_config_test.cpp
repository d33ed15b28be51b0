/*
 * Tests display settings from the text of a file to the device made from them. Text is parsed into
 * a config, the config is applied to engine parameters, and a started engine shows the result in
 * its swap chain. Bad lines and values fall back to defaults instead of failing.
 */
#include "tests/engine/graphics/device/device_fixture.h"

namespace Testing {
namespace {

using namespace Tresk;

DisplayConfig Parsed(std::string_view text) {
  DisplayConfig config;
  config.Parse(text);
  return config;
}

TEST(DisplayConfig, ReadsEveryKeyInAnyCaseAndWithEitherLineEnd) {
  // A blank before a number and letters after it are ignored, and the last line needs no line end.
  const DisplayConfig config = Parsed(
      "Adapter=1\r\nFULLSCREEN=1\r\nvsync=0\nWidth=800px\nheight= 600\nrefreshrate=75\n"
      "multisamplemode=4\nmultisamplequality=9");
  EXPECT_EQ(config.adapter, 1);
  EXPECT_TRUE(config.fullscreen);
  EXPECT_FALSE(config.vsync);
  EXPECT_EQ(config.width, 800);
  EXPECT_EQ(config.height, 600);
  EXPECT_EQ(config.refreshRate, 75);
  EXPECT_EQ(config.multisampleMode, 4);
  EXPECT_EQ(config.multisampleQuality, 9);
}

TEST(DisplayConfig, TakesNothingButAnExactLine) {
  // Both fullscreen=0=1 and fullscreen=1=1 are refused, so a second equals sign spoils the line
  // whatever its parts say.
  for (const char* line :
       {"#fullscreen=1", "fullscreen =1", " fullscreen=1", "fullscreen=1 ", "fullscreen=yes", "fullscreen=2",
        "fullscreen=0=1", "fullscreen=1=1", "fullscreen"}) {
    EXPECT_FALSE(Parsed(line).fullscreen) << line;
  }
  EXPECT_EQ(Parsed("width=wide").width, 0);
}

TEST(DisplayConfig, ValuesOutOfRangeKeepTheirDefaults) {
  for (const char* text : {"width=0\nheight=-4\nmultisamplemode=9\nadapter=-2",
                           "width=99999999999999\nheight=x\nmultisamplemode=-1", "multisamplemode=1"}) {
    EngineParams params;
    // Starts at 4 so that the expected 0 proves the config replaced it: a rejected mode means 0,
    // not the caller's value.
    params.multisampleType = 4;
    Parsed(text).ApplyTo(params);
    EXPECT_EQ(params.fullscreenWidth, 1280u) << text;
    EXPECT_EQ(params.fullscreenHeight, 720u) << text;
    EXPECT_EQ(params.multisampleType, 0u) << text;
    EXPECT_EQ(params.adapter, 0) << text;
  }
}

TEST(DisplayConfig, DecidesHowTheDeviceIsMade) {
  struct Case {
    const char* file;
    Host::Size size;
    int samples, quality, adapter;
    bool vsync;
  };
  // Without a file the caller's 4 samples and vsync off stand, while an empty file already brings
  // in the config's defaults. Width and height count only with fullscreen. Adapter 7 falls back to
  // 0, quality 5 to 1 and 8 samples to 0.
  const Case cases[] = {
      {nullptr, {640, 360}, 4, 0, 0, false},
      {"", {640, 360}, 0, 0, 0, true},
      {"width=800\nheight=600\nadapter=1", {640, 360}, 0, 0, 1, true},
      {"width=800\nheight=600\nfullscreen=1\nadapter=7", {800, 600}, 0, 0, 0, true},
      {"multisamplemode=2\nmultisamplequality=5", {640, 360}, 2, 1, 0, true},
      {"multisamplemode=8\nmultisamplequality=1", {640, 360}, 0, 0, 0, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.file ? test.file : "no file");
    TestEngine engine(TestEngine::kNotStarted);
    // Must be in place before Start, which reads it.
    if (test.file) engine.Documents().WriteText("Maker/Game/Game.cfg", test.file);
    EngineParams params = ParamsOfSize({640, 360});
    params.saveFolder = "Maker\\Game";
    params.multisampleType = 4;
    params.vsync = false;
    ASSERT_TRUE(engine.Start(params));

    EXPECT_EQ(ScreenSize(), test.size);
    EXPECT_EQ(Recorder().swapChain.samples, test.samples);
    EXPECT_EQ(Recorder().swapChain.vsync, test.vsync);
    EXPECT_EQ(Device().multisampleQuality, static_cast<uint32_t>(test.quality));
    EXPECT_EQ(Device().adapter, test.adapter);
  }
}

}  // namespace
}  // namespace Testing
