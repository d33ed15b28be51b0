/*
 * Checks what mechanisms show, in pixels and in the state of their scene nodes and models. One
 * test compares two pictures of a gallery, before and after a lever is worked; another looks at
 * whether a transition updates its node at once. The last two change the play mode, to see which
 * markers appear and what the editor tints. Three of the tests share kGallery, in which M feeds
 * nearly everything that can be switched on.
 */
#include "engine/scene/scene_node.h"
#include "game/actors/mechanisms/objects/mechanism_hideout.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/world/visuals/common_game_object.h"
#include "sample/art/emblems.h"
#include "tests/game/actors/mechanisms/puzzle.h"

namespace Testing {
namespace {

// One use of M turns on everything marked when=M. The rest, such as the statues, hideouts and
// chest, has no such input. The mark $ has no entry in the legend and names a bare spot of floor.
constexpr char kGallery[] = R"(
    ###D###E######
    #............#
    #.L.W.K.C.U.$#
    #............#
    G.P.Q.1..S.I.#
    #......~.....#
    #.B.R..T.H.J.#
    #.*.O..~.F.N.#
    #......~.....#
    ##############
  legend
    M lever at=1,1
    L lever when=M
    W switch when=M
    K keyhole green when=M
    C chest red
    U sun when=M
    P plate when=M
    Q plate moon when=M
    weight stone at=Q
    S stand frog when=M
    idol statue frog at=S
    I statue owl
    F statue fox
    N statue hare
    B clue bolt when=M
    R clue text=1 when=M
    H hideout barrel
    J hideout crate
    O collectible oru
    T platform corner when=M
    D door when=M
    E door wide when=M
    G door when=M)";

/// Of those within 50 pixels of a point of the screen.
int PixelsChanged(const Picture& before, const Picture& after, const Tresk::Vector2& point) {
  constexpr int kReach = 50;
  // The point is given as fractions of the picture and scaled to pixels here. The square around it
  // covers 100 by 100, that is 10,000 pixels, of which the gallery test wants more than 200 to
  // differ.
  const int middleX = static_cast<int>(point.x * before.Width()),
            middleY = static_cast<int>(point.y * before.Height());
  int changed = 0;
  for (int y = middleY - kReach; y < middleY + kReach; ++y) {
    for (int x = middleX - kReach; x < middleX + kReach; ++x)
      changed += !after.Shows(x, y, before.At(x, y), 0.1f);
  }
  return changed;
}

TEST(MechanismLooks, EachShowsWhetherItIsOn) {
  Puzzle level(kGallery, {.drawn = true});
  level.SetStep(0.2);
  level.Step();
  const Picture off = level.Screenshot();
  off.Keep("mechanisms_off");
  level.Work("M");
  // The wait outlasts the platform's turn of 1.4 s, so the second picture shows T in its new
  // position.
  level.RunFor(1.6);
  const Picture on = level.Screenshot();
  on.Keep("mechanisms_on");
  for (const char* name : {"L", "W", "K", "U", "P", "S", "B", "T", "D", "E", "G"})
    EXPECT_GT(PixelsChanged(off, on, level.ScreenPoint(name)), 200) << name;
  // Nothing stands at $, so not one pixel may differ there. That ties the counts above to the
  // mechanisms and rules out a change of the whole picture.
  EXPECT_EQ(PixelsChanged(off, on, level.ScreenPoint("$")), 0);

  // The lock's face is the frame of its key.
  const Tresk::Vector2 lock = level.ScreenPoint(level.Position("K") + Tresk::Vector3{0.22f, 0.8f, 0});
  EXPECT_TRUE(on.Shows(lock.x * on.Width(), lock.y * on.Height(), Sample::kEmblems[1].color));
}

TEST(MechanismLooks, TransitionsShowAtOnceOnlyAfterTheStartOfTheLevel) {
  // The state is written directly, past any inputs, and Update is called by hand. The mechanism
  // thus takes up the change with no step of the level in between that could refresh the node.
  const auto setOn = [](bool on) {
    return [on](CMechanism& mechanism) {
      mechanism.state.On = on;
      mechanism.Update();
    };
  };
  const struct {
    const char* name;
    std::function<void(CMechanism&)> start;
  } kinds[] = {
      {"L", [](CMechanism& lever) { lever.Activate(true); }},
      {"K", setOn(false)},
      {"P", setOn(false)},
      {"S", setOn(false)},
      {"T", setOn(true)},
      {"V", setOn(true)},
      {"I", [](CMechanism& statue) { statue.As<CMechanismStatue>()->PickUp(false); }},
      {"H", [](CMechanism& hideout) { hideout.As<CMechanismHideout>()->PlayAnim(HideoutState::JumpIn); }},
  };
  Puzzle level(R"(
    #############
    #...........#
    #.L.K.P.S.1.#
    #...........#
    #.I.H...~...#
    #.......T...#
    #.V.....~...#
    #.......~...#
    #...........#
    #############
  legend
    L lever
    K keyhole green
    P plate
    S stand frog
    I statue owl
    H hideout
    T platform corner
    V hoist)",
               {.number = 27});
  for (const bool startingUp : {true, false}) {
    if (!startingUp) {
      // The first round has already started the transitions, so the level is begun afresh and then
      // left to run until its startup time is used up.
      level.Restart();
      ASSERT_TRUE(level.RunUntil([] { return Game::Manager().StartupTimer() == 0; }, 2));
    }
    ASSERT_EQ(Game::Manager().StartupTimer() > 0, startingUp);
    for (const auto& [name, start] : kinds) {
      CMechanism& mechanism = level[name];
      Tresk::SceneNode& root = *mechanism.Visual.Root();
      // Written in place, the root must be worked out again.
      root.SetLocalTransform(root.GetWorldTransform());
      ASSERT_TRUE(root.flags & Tresk::NodeWorldStale) << name;
      start(mechanism);
      // A root that is still stale was left for a later update, as is right during startup.
      // Afterwards start() itself must have worked it out, so that the transition is seen without
      // delay.
      EXPECT_EQ((root.flags & Tresk::NodeWorldStale) != 0, startingUp) << name;
    }
  }
}

TEST(MechanismLooks, InvisibleOnesShowMarkersOnlyOutsidePlay) {
  for (const PlayMode mode : {PlayMode::Play, PlayMode::Test, PlayMode::Editor}) {
    Puzzle level(kGallery + std::string("\nview camera when=M\nzone trigger at=P\nend exit when=W"),
                 {.mode = mode});
    // The test mode sides with the editor in one respect and with play in the other: it shows the
    // markers, yet the idol rests on its stand.
    level.Step(2);
    for (const char* name : {"view", "zone", "end"})
      EXPECT_EQ(level[name].Visual.Model() != nullptr, mode != PlayMode::Play);
    EXPECT_EQ(level.Get<CMechanismStatue>("idol").Support(),
              mode == PlayMode::Editor ? StatueSupport::None : StatueSupport::Stand);
  }
}

TEST(MechanismLooks, TheEditorTintsWhatIsMisplaced) {
  Puzzle level(kGallery, {.mode = PlayMode::Editor});
  for (const char* name : {"D", "T", "idol"}) {
    CMechanism& mechanism = level[name];
    int tinted = 0;
    for (int dz = 0; dz < kCellsPerGroundCell; ++dz) {
      for (int dx = 0; dx < kCellsPerGroundCell; ++dx) {
        mechanism.Cell = level.Cell(name) + GridCell{dx, dz};
        level.Step();
        // A negative green bias is the sign of the tint. The loops try each of the 3 by 3 cells in
        // a ground cell once, and with one right place among them 9 - 1 = 8 are tinted.
        tinted += mechanism.Visual.Model()->GetColorBias().g < 0;
      }
    }
    EXPECT_EQ(tinted, 8) << name << " has one right place in a ground cell";
  }
}

}  // namespace
}  // namespace Testing
