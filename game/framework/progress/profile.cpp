/*
 * Converts a profile to and from 71 words of four bytes: two of header, six options, two single
 * values, 30 objectives, 30 scores and the furthest step. The order of the writes in EncodeProfile
 * and of the reads in DecodeProfile is the format, so both must change together. Encoding stores
 * the values unaltered, while decoding may adjust the language and the furthest step.
 */
#include "game/framework/progress/profile.h"

#include <algorithm>
#include <cstring>

#include "engine/core/byte_reader.h"
#include "game/base/language.h"

namespace {

constexpr uint32_t kVersion = 4;
constexpr size_t kHeaderSize = 8;

/// The cut-scene that opens the third world. Play never resumes there, but at the level after it.
constexpr int kThirdWorldCutsceneStep = 35;

int32_t ResumableStep(int32_t step) {
  // Step 35 becomes 36, -4 becomes 0 and 60 becomes 54, so the result is always an index into
  // kCampaignSteps.
  return step == kThirdWorldCutsceneStep ? step + 1 : std::clamp(step, 0, kLastCampaignStep);
}

}  // namespace

ProfileImage EncodeProfile(const Profile& profile) {
  ProfileImage image = {};
  uint8_t* cursor = image.data();
  const auto write = [&cursor](auto... values) {
    // The cast gives enums and signed values four bytes too; -1 keeps its bits and reads back as
    // -1.
    for (const uint32_t word : {static_cast<uint32_t>(values)...}) {
      std::memcpy(cursor, &word, sizeof word);
      cursor += sizeof word;
    }
  };
  const ProfileOptions& options = profile.options;
  write(kProfileFileSize, kVersion);
  write(options.sound, options.music, options.help, options.inputMode, options.language,
        options.controlsChosen);
  write(profile.reserved, profile.progress.marker);
  for (const uint32_t objectives : profile.progress.objectives) write(objectives);
  for (const uint32_t score : profile.progress.bestScores) write(score);
  write(profile.progress.furthestStep);
  return image;
}

Profile DecodeProfile(const ProfileImage& image) {
  Tresk::ByteReader reader(image);
  reader.Skip(kHeaderSize);

  Profile profile;
  profile.options.sound = reader.ReadU32();
  profile.options.music = reader.ReadU32();
  profile.options.help = reader.ReadU32();
  profile.options.inputMode = static_cast<InputMode>(reader.ReadU32());
  profile.options.language = SupportedOrEnglish(static_cast<LanguageId>(reader.ReadI32()));
  profile.options.controlsChosen = reader.ReadU32();
  profile.reserved = reader.ReadI32();
  profile.progress.marker = reader.ReadI32();
  for (uint32_t& objectives : profile.progress.objectives) objectives = reader.ReadU32();
  for (uint32_t& score : profile.progress.bestScores) score = reader.ReadU32();
  profile.progress.furthestStep = ResumableStep(reader.ReadI32());
  return profile;
}
