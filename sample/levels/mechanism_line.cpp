/*
 * Turns one mechanism's line of the legend into shared logic and then into level elements. The
 * constructor reads when= first, since the checks and the default start state after it depend on
 * the links. A kind's own function then takes its words from the same list, and Add refuses
 * whatever is left before it places the mechanism.
 */
#include "sample/levels/mechanism_line.h"

#include <algorithm>

namespace Sample {
namespace {

/// The kinds that can be inputs.
constexpr std::string_view kSources[] = {"lever", "switch",   "keyhole", "plate", "sun",     "clue", "door",
                                         "chest", "treasure", "stand",   "hoist", "trigger", "relay"};

}  // namespace

MechanismLine::MechanismLine(const Thing& described, LevelBuilder& builder)
    : thing(described), line(described.line), level(builder), words_(described.Arguments()) {
  ReadInputs();
  logic.inputMode = static_cast<MechanismInputMode>(
      line.ToChoice(line.Option("logic").value_or("and"), {"or", "and", "nor", "nand"}));
  if (const auto order = line.Option("order")) logic.priority = line.ToInteger(*order);
  logic.options.OneShot = Take("once");
  shown_ = Take("show");
  if (shown_ && logic.links.empty()) line.Fail("\"show\" needs when=");

  const bool on = Take("on") || Take("open"), off = Take("off");
  if ((on || off) && logic.options.DrivenByInputs)
    line.Fail("its inputs decide how it starts; write when=!NAME to invert one");
  const bool restsOff =
      thing.Is("door") || thing.Is("platform") || thing.Is("collectible") || thing.Is("hoist");
  // Without "on", "open" or "off", a mechanism with inputs starts off, and so do the four kinds
  // above even with none: an unlinked plate starts on, an unlinked door off.
  logic.options.InitialState = on || (!off && !restsOff && logic.links.empty());
}

void MechanismLine::ReadInputs() {
  std::size_t levers = 0;
  for (const std::string& name : thing.ListOption("when")) {
    const bool inverted = name.starts_with('!');
    // The bool counts as 0 or 1, so this drops just the "!". One name can stand for several
    // things, and each gets its own link.
    for (const Thing* input : level.FindAll(line, name.substr(inverted))) {
      if (std::ranges::count(kSources, input->kind->word) == 0) line.Fail("\"" + name + "\" has no output");
      if (input->Is("lever") && inverted)
        line.Fail("a lever cannot be inverted; let this start \"on\" instead");
      levers += input->Is("lever");
      logic.links.push_back({input->id, !inverted});
    }
  }
  if (levers != 0 && levers != logic.links.size())
    line.Fail("levers do not mix with other inputs; put a relay between");
  // True only with inputs that are not levers: with no links both counts are 0, and with levers
  // alone they are equal.
  logic.options.DrivenByInputs = levers != logic.links.size();
}

// Erases every copy, so a word written twice is not left over for Add to refuse.
bool MechanismLine::Take(std::string_view word) { return std::erase(words_, word) > 0; }

std::string MechanismLine::TakeFirst() {
  if (words_.empty()) line.Fail("a word is missing");
  const std::string first = words_.front();
  words_.erase(words_.begin());
  return first;
}

int MechanismLine::Require(std::optional<int> found, const std::string& needed) const {
  if (!found) line.Fail("this needs " + needed);
  return *found;
}

void MechanismLine::Add(std::string_view model, Authoring::MechanismData data, int variant) {
  if (!words_.empty())
    line.Fail("a " + std::string(thing.kind->word) + " has no use for \"" + words_.front() + "\"");
  Authoring::PropSource prop =
      level.Place(thing, line.Option("model").value_or("mecanismes/" + std::string(model)));
  prop.variant = variant;
  level.Add(Authoring::MechanismElement(thing.id, prop, logic, std::move(data)));
  if (!shown_) return;

  // The camera stop shares the mechanism's links and input mode, but starts off and is one-shot
  // whatever the line says of the mechanism.
  Authoring::MechanismLogic firstTime = logic;
  firstTime.options.InitialState = false;
  firstTime.options.OneShot = true;
  AddHelper(level.NewId(), firstTime, Authoring::WaypointCameraData(kBriefLook));
}

void MechanismLine::AddHelper(int id, Authoring::MechanismLogic helperLogic, Authoring::MechanismData data) {
  const char* model = data.kind == MechanismKind::Trigger ? "mecanismes/trigger" : "mecanismes/waypoint";
  level.Add(
      Authoring::MechanismElement(id, level.Place(thing, model), std::move(helperLogic), std::move(data)));
}

}  // namespace Sample
