#include "game/framework/view/camera_subjects.h"

// TODO: the level's camera, the current hero and the defeat scene.
CameraSubjects CameraSubjects::Gather() { return {}; }
