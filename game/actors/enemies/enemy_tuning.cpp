/*
 * Reads the guards' tunables into tables that the accessors then hand out by reference. The three
 * loaders are independent, and each must run before its values are used: until then perceptions,
 * blend durations and line values are zero. Lookups index by enum value without a range check.
 */
#include "game/actors/enemies/enemy_tuning.h"

#include "game/framework/data/tunables.h"

namespace {

// These words are parts of the tunables' names, and their order has to match the enums that index
// them.
constexpr const char* kKindWords[kEnemyKindCount] = {"Pirate", "RedScarf", "Soldier", "Henchman"};
constexpr const char* kSizeWords[kEnemySizeCount] = {"Small", "Big"};
/// By clip. Clips of one family share a tunable.
constexpr const char* kBlendWords[kEnemyClipCount] = {
    "Wait_01", "Wait_02", "Suspicious", "Alerted",   "CatchHero", "WalkLoop", "WalkEnd", "WalkEnd",
    "WalkEnd", "UTurn",   "UTurn",      "Turn",      "Turn",      "Turn",     "Turn",    "Turn",
    "Turn",    "Turn",    "Turn",       "AlertWait", "AlertSusp", "Salute"};

EnemyPerception perceptions[kEnemyKindCount][kEnemySizeCount];
float blendDurations[kEnemySizeCount][kEnemyClipCount];
EnemyLineTuning lineTuning;
EnemyTrailTuning trailTuning;

EnemyPerception ReadPerception(const char* kind, const char* size) {
  // For a small pirate, "Distance_Min" becomes "Pirate_Small_Distance_Min".
  const auto read = [&](const char* name) { return Tunable("%s_%s_%s", kind, size, name); };
  const auto readCone = [&](const char* mood) {
    // The tunable holds the full opening in degrees, the cone half of it in radians: 90 becomes 45
    // degrees, about 0.785.
    return SightCone{Tunable("%s_%s_Distance_Max_%s", kind, size, mood),
                     Tunable("%s_%s_Aperture_%s", kind, size, mood) * Tresk::DegToRad * 0.5f};
  };
  // One tunable serves twice: a sighting alerts the zone for as long as the far gauge takes to
  // drain.
  const float drainTime = read("Duration_Dec_Gauge_Far");
  return {
      .distanceMin = read("Distance_Min"),
      .distanceMed = read("Distance_Med"),
      .fillTimeNear = read("Duration_Inc_Gauge_Near"),
      .fillTimeFar = read("Duration_Inc_Gauge_Far"),
      .drainTime = drainTime,
      .zoneAlert = drainTime,
      .calm = readCone("Default"),
      .alert = readCone("Alert"),
  };
}

// Turns a fade time into alpha per second: 0.5 s gives 2. Zero or less gives 1, which avoids
// dividing by zero.
float RateOf(float seconds) { return seconds > 0 ? 1 / seconds : 1; }

}  // namespace

void LoadEnemyTuning() {
  for (int kind = 0; kind < kEnemyKindCount; ++kind) {
    for (int size = 0; size < kEnemySizeCount; ++size) {
      perceptions[kind][size] = ReadPerception(kKindWords[kind], kSizeWords[size]);
    }
  }
  for (int size = 0; size < kEnemySizeCount; ++size) {
    for (int clip = 0; clip < kEnemyClipCount; ++clip) {
      // Clips that share a word read the same tunable, so three of them get
      // "Enemy_Small_Interp_Duration_WalkEnd". A clip added to the enum without a word would pass
      // a null string here.
      blendDurations[size][clip] =
          Tunable("Enemy_%s_Interp_Duration_%s", kSizeWords[size], kBlendWords[clip]);
    }
  }
}

void LoadEnemyLineTuning() {
  lineTuning = {
      .segmentSize = Tunable("Enemy_Line_Size_Segment"),
      .widthScale = Tunable("Enemy_Line_Scale_Width"),
      .marginStart = Tunable("Enemy_Line_Margin_Start"),
      .marginEnd = Tunable("Enemy_Line_Margin_End"),
      .dotCompletionStart = Tunable("Enemy_Line_Dot_Completion_Start"),
      .fadeInGauge = Tunable("Enemy_Line_Percent_Alpha_Fade_In"),
      .colorBegin = TunableColor("Enemy_Line_Color_Begin"),
      .colorFinal = TunableColor("Enemy_Line_Color_Final"),
  };
}

void LoadEnemyTrailTuning() {
  trailTuning = {
      .appearFront = Tunable("Enemy_Trail_Distance_Appear_Front"),
      .appearBehind = Tunable("Enemy_Trail_Distance_Appear_Behind"),
      .globalRate = RateOf(Tunable("Enemy_Trail_Duration_Interp_Global")),
      .onRate = RateOf(Tunable("Enemy_Trail_Duration_Interp_On")),
      .offRate = RateOf(Tunable("Enemy_Trail_Duration_Interp_Off")),
  };
  // Every configuration must have it, though it means nothing on a desktop.
  Tunable("Enemy_Trail_Scale_Mobile_Device");
}

const EnemyPerception& PerceptionOf(EnemyKind kind, EnemySize size) {
  return perceptions[static_cast<int>(kind)][static_cast<int>(size)];
}

float EnemyBlendDuration(EnemySize size, EnemyClip clip) {
  return blendDurations[static_cast<int>(size)][static_cast<int>(clip)];
}

const EnemyLineTuning& LineTuning() { return lineTuning; }

const EnemyTrailTuning& TrailTuning() { return trailTuning; }
