#pragma once

#include "game/framework/app/manager_base.h"

// TODO: the registrations and the view cone.
class CCullingManager : public CManagerBase {
 public:
  CCullingManager() : CManagerBase(UpdatePriority::Last) {}
};
