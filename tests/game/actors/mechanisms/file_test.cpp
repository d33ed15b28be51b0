/*
 * Writes mechanism bodies with the authoring code, loads them with the game's CMechanism and
 * checks which are accepted and what is kept. BodyOf produces the bytes and Load takes them back,
 * for the current format as well as for older versions written by hand. Two tests go on to use
 * loaded mechanisms directly, joining their inputs and updating them by hand. Each test first
 * creates a Puzzle of an empty room that it does not use further, so that a level exists while
 * mechanisms are made.
 */
#include <string>

#include "authoring/level/mechanism_writer.h"
#include "game/actors/mechanisms/controls/mechanism_plate.h"
#include "game/framework/data/tagged_stream.h"
#include "game/world/zones/zone_polygon.h"
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

using namespace Authoring;

constexpr char kEmptyRoom[] = "#####\n#...#\n#.1.#\n#...#\n#####";

// The bodies share one placement and one set of logic, so two of them differ only in the data of
// their kind and in the version. That version decides which fields the loader expects.
Bytes BodyOf(const MechanismData& data, int version = TaggedFormat::kCurrentVersion) {
  const MechanismLogic logic{{false, true, true}, MechanismInputMode::Nand, -3, {{7, true}, {900, false}}};
  TaggedStreamWriter writer(version);
  MechanismElement(1, {0, {12, 34}, 1, 2}, logic, data).writeBody(writer);
  return writer.Finish();
}

/// Null when the bytes are refused.
Tresk::PoolPtr<CMechanism> Load(MechanismKind kind, std::span<const uint8_t> bytes) {
  CTaggedStream stream;
  Tresk::PoolPtr<CMechanism> mechanism = CMechanism::Create(kind, 1);
  // The order follows the layout: header, body, footer. The footer is read last, so a body whose
  // reader stopped in the wrong place is refused as well.
  if (!stream.OpenBytes(bytes) || !stream.SerializeHeader() || !mechanism->Load(stream) ||
      !stream.ReadFooter())
    return nullptr;
  return mechanism;
}

TEST(MechanismFile, EveryKindSavesWhatItLoadedAndRefusesACutBody) {
  Puzzle level(kEmptyRoom);
  using enum MechanismKind;
  // Kinds with settings of their own are built by their data functions. Those in braces are given
  // the kind alone and write nothing beyond the common part.
  const MechanismData kinds[] = {ChestData(3),
                                 ClueData(4, true, 77),
                                 EventData({EventType::Tuto, 8, 9, true}),
                                 KeyholeData(200),
                                 LeverData(ForceMode::Toggle),
                                 PlatformData(PlatformRotation::Half),
                                 PlateData(true, 6, false),
                                 StandData(true),
                                 SwitchData(true, 2.5f),
                                 TriggerData({{{1, 1}, {9, 1}, {9, 9}}, 2, false, 5}),
                                 WaypointCameraData({true, 29, 1, 2, 3}),
                                 {Door},
                                 {Hideout},
                                 {Statue},
                                 {SunTrigger},
                                 {Animated},
                                 {Treasure},
                                 {Collectible},
                                 {SpecialVek}};
  for (const MechanismData& data : kinds) {
    SCOPED_TRACE(static_cast<int>(data.kind));
    const Bytes bytes = BodyOf(data);
    const auto mechanism = Load(data.kind, bytes);
    ASSERT_TRUE(mechanism);
    EXPECT_EQ(mechanism->GetKind(), data.kind);

    CTaggedStream saved;
    mechanism->Save(saved);
    // Save leaves only the body in its stream. The bytes are copied into a new writer, whose
    // Finish completes them in the same way as BodyOf, so the two results can be compared byte for
    // byte.
    TaggedStreamWriter again;
    for (const uint8_t byte : saved.Bytes()) again.WriteU8(byte);
    EXPECT_EQ(again.Finish(), bytes);
    // Tries each shorter length, from no bytes at all to a single one missing. None of these cuts
    // may pass for a complete mechanism.
    for (size_t size = 0; size < bytes.size(); ++size)
      EXPECT_FALSE(Load(data.kind, std::span(bytes).first(size))) << size;
  }
}

TEST(MechanismFile, RefusesValuesThatWouldIndexPastATable) {
  Puzzle level(kEmptyRoom);
  EXPECT_FALSE(CMechanism::Create(static_cast<MechanismKind>(kMechanismKindCount), 1));
  // Two of the values lie one past those that load in the test above: a chest takes 3 but not 4,
  // and a waypoint camera takes 29 but not 30.
  for (const MechanismData& data :
       {ChestData(4), EventData({static_cast<EventType>(6)}), WaypointCameraData({false, 30})})
    EXPECT_FALSE(Load(data.kind, BodyOf(data))) << static_cast<int>(data.kind);
}

TEST(MechanismKinds, AnswerTheEditorsSixTraitsOfTheirKindAndNoOthers) {
  Puzzle level(kEmptyRoom);
  using enum MechanismKind;
  const struct {
    MechanismKind kind;
    const char* traits;  // '1' where EditorTrait(1) ... EditorTrait(6) is true.
  } cases[] = {
      {Chest, "011000"},    {Clue, "111111"},        {Door, "111111"},           {Event, "100100"},
      {Keyhole, "111111"},  {Hideout, "000000"},     {Lever, "110111"},          {Platform, "100101"},
      {Plate, "111111"},    {Stand, "111111"},       {Statue, "000000"},         {SunTrigger, "111111"},
      {Switch, "111111"},   {Trigger, "111111"},     {WaypointCamera, "100101"}, {Animated, "100111"},
      {Treasure, "011000"}, {Collectible, "000000"}, {Flock, "000000"},          {SpecialVek, "111000"}};
  // A new kind makes this fail until it has a row of its own in the table.
  ASSERT_EQ(std::size(cases), size_t{kMechanismKindCount});
  for (const auto& c : cases) {
    const Tresk::PoolPtr<CMechanism> mechanism = CMechanism::Create(c.kind, 1);
    ASSERT_TRUE(mechanism);
    std::string answers;
    // Traits are numbered from 1, so a chest, with traits 2 and 3 alone, gives "011000". The
    // numbers on either side of the range must answer false for each kind.
    for (int number = 1; number <= CMechanism::kEditorTraitCount; ++number)
      answers += mechanism->EditorTrait(number) ? '1' : '0';
    EXPECT_EQ(answers, c.traits) << static_cast<int>(c.kind);
    EXPECT_FALSE(mechanism->EditorTrait(0));
    EXPECT_FALSE(mechanism->EditorTrait(CMechanism::kEditorTraitCount + 1));
  }
}

TEST(MechanismFile, PlatesOfOldFilesTakePartInCombinations) {
  Puzzle level(kEmptyRoom);
  // The data is written by hand because PlateData writes the current layout, while this body is
  // marked as version 5.
  const MechanismData old{MechanismKind::Plate, [](TaggedStreamWriter& out) { out.WriteU16(0x0301); }};
  const auto plate = Load(old.kind, BodyOf(old, 5));
  ASSERT_TRUE(plate);
  EXPECT_TRUE(plate->As<CMechanismPlate>()->IsSymbolPlate());
}

/// The polygon comes after that many of a trigger's three settings.
MechanismData OldTrigger(int settings) {
  return {MechanismKind::Trigger, [settings](TaggedStreamWriter& out) {
            for (int i = 0; i < settings; ++i) out.WriteU8(1);
            // The polygon is an empty one saved by the game's own class and copied byte by byte,
            // so only the number of settings before it varies.
            CTaggedStream polygon;
            CZonePolygon().Save(polygon);
            for (const uint8_t byte : polygon.Bytes()) out.WriteU8(byte);
          }};
}

TEST(MechanismFile, EachLaterFieldIsReadOnlyFromItsVersionOn) {
  Puzzle level(kEmptyRoom);
  const MechanismData oldStand{MechanismKind::Stand, [](TaggedStreamWriter&) {}};
  const MechanismData oldEvent{MechanismKind::Event, [](TaggedStreamWriter& out) {
                                 out.WriteU8(0);
                                 out.WriteI32(4);
                                 out.WriteI32(0);
                               }};
  // Each pair holds a layout and the last version that used it. A trigger with one setting loads
  // as version 3 and is refused as version 4, where the loader expects another field before the
  // polygon.
  for (const auto& [data, lastVersion] :
       {std::pair{OldTrigger(0), 2}, {OldTrigger(1), 3}, {OldTrigger(2), 8}, {oldEvent, 6}, {oldStand, 7}}) {
    EXPECT_TRUE(Load(data.kind, BodyOf(data, lastVersion))) << lastVersion;
    EXPECT_FALSE(Load(data.kind, BodyOf(data, lastVersion + 1))) << lastVersion;
  }
}

TEST(MechanismFile, TheFirstInputThatForcesDecides) {
  Puzzle level(kEmptyRoom);
  const auto load = [](const MechanismData& data) { return Load(data.kind, BodyOf(data)); };
  const auto door = load({MechanismKind::Door});
  const auto keyhole = load(KeyholeData(1));
  const auto plainSwitch = load(SwitchData(false, 60));
  const auto timedSwitch = load(SwitchData(true, 60));
  for (const bool on : {false, true}) {
    door->state.On = on;
    door->inputs.Clear();
    // A keyhole forces nothing, so on its own it leaves the door its present state. It stays first
    // in the list below and has to be passed over there.
    door->inputs.PushBack(keyhole.get());
    EXPECT_EQ(door->GetImposedState(), on);
    // With the door off, the plain switch comes first and imposes on. With the door on, the timed
    // one comes first and imposes off. The switch behind it would impose the opposite, so the
    // order alone decides.
    door->inputs.PushBack((on ? timedSwitch : plainSwitch).get());
    door->inputs.PushBack((on ? plainSwitch : timedSwitch).get());
    EXPECT_EQ(door->GetImposedState(), !on);
  }
}

TEST(MechanismFile, APlatformWithAnUnknownTurnDoesNotTurnForEver) {
  Puzzle level(kEmptyRoom);
  const auto platform = Load(MechanismKind::Platform, BodyOf(PlatformData(static_cast<PlatformRotation>(9))));
  platform->ApplyState();
  platform->state.On = true;
  // The first update meets the change of state and starts a turn of unknown extent. The second
  // must find it finished, or the platform would never be idle again.
  platform->Update();
  platform->Update();
  EXPECT_TRUE(platform->IsIdle());
}

}  // namespace
}  // namespace Testing
