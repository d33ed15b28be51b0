/*
 * Fills an operation's light block either from the lights listed on its object or from the fading
 * slots that SelectLights carries from call to call.
 */
#include "engine/graphics/pipeline/render_operation.h"

#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/scene/objects/light_object.h"

namespace Tresk {

void RenderOperation::Release() { RenderPipeline::ReleaseOperation(*this); }

void RenderOperation::ResetLighting() {
  // The slots go too, so that the next SelectLights does not start from an earlier borrower's
  // lights.
  lightState = {};
  lights.lightCount = 0;
  lights.records = {};
}

void RenderOperation::AssignObjectLights(const SceneObject& object) {
  lights.lightCount = 0;
  for (const LightObject* light : object.lights) {
    if (lights.IsFull()) break;
    if (light->node) lights.Add(DescribeLight(*light));
  }
  lights.ambientTop = object.ambientTop;
  lights.ambientBottom = object.ambientBottom;
}

void RenderOperation::SelectLights(const SceneObject& object, const Sphere& bounds) {
  UpdateLightSlots(lightState, object, bounds, world.Translation());
  lights.lightCount = 0;
  for (const LightSelection& slot : lightState) {
    // An empty slot adds nothing; the ambient colours stay as they were.
    if (slot.current.light) lights.Add(slot.effective);
  }
}

}  // namespace Tresk
