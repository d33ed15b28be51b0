/*
 * Works out what On should be from the inputs' outputs or forces, and puts links and dependents in
 * a fixed order. IsOutOfStep compares that result with On but changes nothing; the flip is left to
 * the chain.
 */
#include <algorithm>
#include <tuple>

#include "game/actors/mechanisms/mechanism.h"

void CMechanism::RegisterWithInputs() {
  for (CMechanism* input : inputs) input->dependents.PushBack(this);
}

bool CMechanism::EvaluateInputs() const {
  if (inputs.Empty()) return options.InitialState;
  size_t satisfied = 0;
  // Relies on links and inputs having the same order and length. With one of two links satisfied,
  // And and Nor give false, Nand and Or true.
  for (size_t i = 0; i < inputs.Size(); ++i) satisfied += inputs[i]->IsActivated() == links[i].expected;

  switch (inputMode) {
    case MechanismInputMode::And: return satisfied == inputs.Size();
    case MechanismInputMode::Nand: return satisfied != inputs.Size();
    case MechanismInputMode::Nor: return satisfied == 0;
    default: return satisfied != 0;
  }
}

bool CMechanism::GetImposedState() const {
  for (const CMechanism* input : inputs) {
    const MechanismForce force = input->GetForce();
    // The first active input settles the result, even when a later one asks for the opposite.
    if (!force.active) continue;
    switch (force.mode) {
      case ForceMode::SwitchOn: return true;
      case ForceMode::SwitchOff: return false;
      case ForceMode::Toggle: return !IsOn();
      default: return IsOn();
    }
  }
  return IsOn();
}

bool CMechanism::GetInitialState() const {
  if (!options.DrivenByInputs) return options.InitialState;
  // A driven event or waypoint camera starts off even if its inputs are satisfied, so IsOutOfStep
  // can report it straight away.
  return kind_ != MechanismKind::Event && kind_ != MechanismKind::WaypointCamera && EvaluateInputs();
}

bool CMechanism::IsOutOfStep() const {
  if (options.OneShot && state.Changed) return false;
  return (options.DrivenByInputs ? EvaluateInputs() : GetImposedState()) != IsOn();
}

void SortMechanismLinks(std::span<MechanismLink> links) {
  // Stable, so links to the same input keep their relative order.
  std::ranges::stable_sort(links, {}, &MechanismLink::inputId);
}

void SortMechanismDependents(std::span<CMechanism*> dependents) {
  std::ranges::sort(dependents, {}, [](const CMechanism* dependent) {
    return std::tuple(dependent->priority, dependent->GetKind() != MechanismKind::WaypointCamera,
                      dependent->Id());
  });
}
