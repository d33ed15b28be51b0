/*
 * Reads the light presets from the tunables and keeps at most one directional light for each in
 * the scene. `tunedPresets_` holds the tuned colours and `presets` those in use; a change to
 * `presets` reaches the lights only once ApplyToRenderer or PushLightColours has passed it on.
 */
#include "game/world/level/level_lighting.h"

#include "engine/scene/objects/light_object.h"
#include "game/framework/data/tunables.h"
#include "game/framework/game.h"
#include "game/framework/view/game_renderer.h"
#include "game/framework/view/spawn.h"
#include "game/world/level/game_world.h"

void CLightPresets::SetNeutral() {
  ambient.fill(Tresk::Color::White);
  light.fill(Tresk::Color::White);
}

void CLightPresets::SetDefaults() { *this = Game::World().lighting.TunedPresets(); }

void CLevelLighting::LoadTuning() {
  for (int preset = 0; preset < kLightPresetCount; ++preset) {
    // Preset 1 reads the names with the prefix; the other four share the plain names and so get
    // equal values.
    const char* prefix = preset == kCharacterLightPreset ? "CellShading_" : "";
    slots_[preset].enabled = TunableInt("%sLight_Directional_Nb", prefix) != 0;
    slots_[preset].direction = TunableVector("%sLight1_Direction", prefix);
    tunedPresets_.ambient[preset] = TunableColor("%sLight_Ambient", prefix);
    tunedPresets_.light[preset] = TunableColor("%sLight1_Color", prefix);
  }
  fakeAmbientFactor = Tunable("Fake_Lighting_Ambient_Factor");
  fakeLightFactor = Tunable("Fake_Lighting_Light_Factor");
}

void CLevelLighting::CreateLights() {
  // A second call would otherwise overwrite the pointers to lights that are still in the scene.
  DestroyLights();
  for (int preset = 0; preset < kLightPresetCount; ++preset) {
    Slot& slot = slots_[preset];
    if (!slot.enabled) continue;
    slot.light = SpawnDirectionalLight(Game::Scene(), slot.direction, tunedPresets_.light[preset]);
    // Only the first is the view's own; the others light just the objects that list them.
    if (preset != 0) slot.light->lightFlags &= ~Tresk::LightShadow;
  }
}

void CLevelLighting::DestroyLights() {
  // The slot is emptied as its light goes, so Light() gives null afterwards and PushLightColours
  // passes the slot over.
  for (Slot& slot : slots_) DespawnSceneObject(std::exchange(slot.light, nullptr));
}

void CLevelLighting::ApplyToRenderer() {
  Game::Renderer().SetViewColour(GameView::Game, presets.ambient[0]);
  PushLightColours();
}

void CLevelLighting::PushLightColours() {
  for (int preset = 0; preset < kLightPresetCount; ++preset) {
    if (Tresk::LightObject* light = slots_[preset].light) light->color = presets.light[preset];
  }
}
