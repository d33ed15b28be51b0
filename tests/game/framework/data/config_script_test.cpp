/*
 * Checks that CConfigScript turns tagged name and float records into lookups that ignore case, and
 * that damaged or surplus input is refused without losing what was stored before it. One byte
 * array is the valid file: it is loaded from the engine's data folder, compared with the writer's
 * output and altered for the damage tests. The colour and capacity tests fill a config through
 * AddKey and need no file.
 */
#include "game/framework/data/config_script.h"

#include <gtest/gtest.h>

#include "authoring/tunables_writer.h"
#include "game/framework/data/tagged_stream.h"
#include "tests/support/damage.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace {

using Authoring::Bytes;

// The count follows the 11 header bytes and two opening markers of three bytes each: 11 + 3 + 3 =
// 17.
constexpr size_t kCountOffset = 17;

// clang-format off
const Bytes kHandWritten = {
    0, 3, 2,  0, 4, 2,  9, 0,  1, 4, 2,
    0, 4, 2,  0, 5, 2,  3, 0,  1, 5, 2,  0, 6, 2,
    0, 7, 2,  4, 0, 'r', 'u', 'n', 0,  1, 7, 2,  0, 8, 2,  0x00, 0x00, 0x20, 0x40,  1, 8, 2,  // 2.5
    0, 7, 2,  4, 0, 'r', 'u', 'n', 0,  1, 7, 2,  0, 8, 2,  0x00, 0x00, 0x80, 0x3F,  1, 8, 2,  // 1
    0, 7, 2,  4, 0, 'w', '_', '7', 0,  1, 7, 2,  0, 8, 2,  0x00, 0x00, 0x40, 0xC0,  1, 8, 2,  // -3
    1, 6, 2,  1, 4, 2,  1, 3, 2,
};
// clang-format on

bool Load(CConfigScript& config, std::span<const uint8_t> file) {
  CTaggedStream stream;
  stream.OpenBytes(file);
  return config.Load(stream);
}

TEST(ConfigScript, ReadsAHandWrittenFileInAnyCaseAndKeepsTheFirstOfTwoEqualKeys) {
  Testing::TestEngine engine;
  engine.Data().Write("Assets/Config/Config.dat", kHandWritten);
  CConfigScript config;
  ASSERT_TRUE(config.Load());
  EXPECT_EQ(config.GetFloat("RuN"), 2.5f);
  EXPECT_EQ(config.GetFloatF("W_%d", 7), -3.0f);

  // The writer lowers the case of the keys but keeps the second run entry, which a lookup never
  // returns.
  const Authoring::TunableValue same[] = {{"Run", 2.5f}, {"run", 1}, {"W_7", -3}};
  EXPECT_EQ(Authoring::WriteTunables(same), kHandWritten);
}

TEST(ConfigScript, AssemblesNumberedColours) {
  CConfigScript config;
  float value = 0;
  // The values run from 0 to 255 in steps of 51, so lamp1_g becomes 51 / 255 = 0.2 and lamp2_r 153
  // / 255 = 0.6.
  for (const char* key : {"lamp1_r", "lamp1_g", "lamp1_b", "lamp2_r", "lamp2_g", "lamp2_b"})
    config.AddKey(key, 51 * value++);
  Tresk::Color colors[2];
  config.GetColors("Lamp%d", colors, 1, 0.5f);
  EXPECT_FLOAT_EQ(colors[0].g, 0.2f);
  EXPECT_FLOAT_EQ(colors[1].r, 0.6f);
  EXPECT_FLOAT_EQ(colors[1].b, 1.0f);
  EXPECT_EQ(colors[1].a, 0.5f);
}

TEST(ConfigScript, KeepsTheEntriesBeforeTheDamageAndSaysWhereItIs) {
  Bytes file = kHandWritten;
  // A fourth entry is now expected at offset 91, where the list's closing marker stands. Its three
  // bytes are consumed before the mismatch is seen, hence offset 94 in the log.
  file[kCountOffset] = 4;
  Testing::LogCapture log;
  CConfigScript config;
  EXPECT_FALSE(Load(config, file));
  EXPECT_EQ(config.GetFloat("w_7"), -3.0f);
  EXPECT_TRUE(log.Contains("Config.dat: reading stopped at offset 94")) << log.Text();
}

TEST(ConfigScript, ReportsAKeyForWhichThereIsNoRoom) {
  Testing::LogCapture log;
  CConfigScript config;
  for (int i = 0; i < 256; ++i)
    ASSERT_TRUE(config.AddKey(std::to_string(100 + i) + std::string(124, 'k'), i));
  EXPECT_FALSE(config.AddKey("late", 1));
  EXPECT_TRUE(log.Contains("\"late\""));
  EXPECT_EQ(config.GetFloat("100" + std::string(124, 'k')), 0.0f);
  EXPECT_EQ(config.GetFloat("355" + std::string(124, 'k')), 255.0f);
}

TEST(ConfigScript, SurvivesDamage) {
  // The same config takes all the damaged files, so a load may start from what a failed one left
  // behind.
  CConfigScript config;
  const Testing::DamageTally tally =
      Testing::RunDamageTest(kHandWritten, [&](auto file) { return Load(config, file); });
  EXPECT_GT(tally.refused, tally.loaded);
}

}  // namespace
