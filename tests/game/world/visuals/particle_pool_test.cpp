/*
 * Plays effects from the level's particle pool in the menus' scene and follows them until they are
 * back. Results are read from the pool's own counts and from the scene's lists, so an effect that
 * is counted as returned but still rendered would be noticed. Finished effects come back during
 * the pool's Update, which these tests call themselves.
 */
#include "game/world/visuals/particle_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/element_visual.h"
#include "game/world/visuals/game_particle_object.h"
#include "game/world/visuals/node_placement.h"
#include "tests/support/near.h"
#include "tests/support/test_game.h"

namespace {

class ParticlePool : public testing::Test {
 protected:
  void SetUp() override { game_.RunToMenus(); }

  static CParticlePool& Pool() { return Game::World().Particles(); }
  static size_t EffectsInScene() { return Game::Scene().objects[Tresk::ObjectKind::Particle].Size(); }

  /// As a level does.
  bool RunUntilBack(EffectCategory category) {
    return game_.RunUntil(
        [&] {
          // Updating inside the condition gives the pool a chance to take effects back each time
          // the condition is tested; the wait gives up after 10.
          Pool().Update();
          return Pool().InUse(category) == 0;
        },
        10);
  }

  Testing::TestGame game_;
};

TEST_F(ParticlePool, GrowsOnlyWhenAllOfACategoryAreOut) {
  constexpr EffectCategory kCategory = EffectCategory::Activation;
  EXPECT_EQ(EffectsInScene(), 24u);
  EXPECT_TRUE(Game::Scene().renderParticles.Empty());

  // This category starts with eight effects: eight plays leave the scene at 24, and the ninth adds
  // one. No Update runs in between, so none can return early.
  for (int i = 0; i < 8; ++i) Pool().PlayAt(kCategory, {});
  EXPECT_EQ(EffectsInScene(), 24u);
  Pool().PlayAt(kCategory, {});
  EXPECT_EQ(EffectsInScene(), 25u);
  EXPECT_EQ(Pool().InUse(kCategory), 9);

  Pool().ReleaseAll();
  EXPECT_EQ(Pool().InUse(kCategory), 0);
  // The effect added under load stays in the pool for later use.
  EXPECT_EQ(Pool().Available(kCategory), 9);
  EXPECT_TRUE(Game::Scene().renderParticles.Empty());
}

TEST_F(ParticlePool, EveryLimitedEffectPlaysOutAndComesBackAgainAndAgain) {
  for (int asset = Asset::kFirstEffect; asset < Asset::kFirstEffect + Asset::kEffectCount; ++asset) {
    const EffectCategory category = EffectOfAsset(asset);
    if (category == EffectCategory::StandMarker || category == EffectCategory::BonusPage) continue;
    // The second round shows that an effect which has played out can start afresh.
    for (int use = 0; use < 2; ++use) {
      SCOPED_TRACE(asset);
      CGameParticleObject* effect = Pool().Spawn(category);
      ASSERT_NE(effect, nullptr);
      EXPECT_EQ(effect->scene, category == EffectCategory::HudPickup ? &Game::OverUiScene() : &Game::Scene());
      Pool().ReleaseWhenDone(*effect);
      // This update comes before the effect has any particles. The pool must not take that for
      // finished, which the count of 1 below confirms.
      Pool().Update();
      EXPECT_TRUE(game_.RunUntil([&] { return effect->system->HasLiveParticles(); }, 1));
      EXPECT_EQ(Pool().InUse(category), 1);
      EXPECT_TRUE(RunUntilBack(category));
    }
  }
}

TEST_F(ParticlePool, AnEndlessEffectStaysBehindAndDiesOutOnceItIsHandedBack) {
  CElementVisual carrier;
  carrier.CreateRoot();
  CGameParticleObject& effect = *Pool().Spawn(EffectCategory::StandMarker);
  HangAtOrigin(*effect.node, *carrier.Root());
  carrier.SetTransform({.position = {1, 0, 2}});
  game_.RunFor(3);
  ASSERT_TRUE(effect.system->HasLiveParticles());

  Pool().ReleaseWhenDone(effect);
  // The carrier moves after the handover, so the effect must have been detached at its world
  // position for it to stay at (1, 0, 2) while its last particles die.
  carrier.SetTransform({.position = {9, 0, 9}});
  Pool().Update();
  EXPECT_EQ(Pool().InUse(EffectCategory::StandMarker), 1);
  EXPECT_TRUE(Testing::IsNear(effect.node->GetWorldTransform().position, {1, 0, 2}));
  EXPECT_TRUE(RunUntilBack(EffectCategory::StandMarker));
  EXPECT_EQ(effect.node->Parent(), nullptr);
}

}  // namespace
