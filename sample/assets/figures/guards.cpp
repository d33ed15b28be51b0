/*
 * Turns the names of guard assets into models by way of the recipe table at the end. A guard's
 * recipe reads his size from the asset's name, builds a figure of that size, dresses it, and adds
 * the docks and then the clips. The dressing functions differ only in colours and in which shared
 * pieces they put on; those pieces measure themselves by the figure's proportions, so one function
 * serves both sizes. The scene shadow is made from the same CaptureScenes as the clips, and so
 * follows the guard wherever they place him.
 */
#include "game/framework/app/startup_names.h"
#include "sample/assets/figures/guard_clips.h"
#include "sample/assets/figures/guard_gear.h"

namespace Sample {
namespace Guards {
namespace {

constexpr Proportions kSmall{
    .hipHeight = 0.57f, .torsoLength = 0.4f, .shoulderWidth = 0.44f, .girth = 0.155f, .limbRadius = 0.062f};
constexpr Proportions kBig{.hipHeight = 0.62f,
                           .torsoLength = 0.56f,
                           .headRadius = 0.18f,
                           .shoulderWidth = 0.66f,
                           .hipWidth = 0.27f,
                           .armLength = 0.56f,
                           .girth = 0.25f,
                           .limbRadius = 0.088f};
constexpr Color kSkin = Rgb(0xD9A583);

/// Shapes on the head, in units of its radius.
MeshBuilder& OnHead(Figure& figure) {
  // The scale stays on the returned builder, so shapes that the dressing functions chain on are in
  // radii too: 1.1 means 0.198 units on a big guard.
  return figure.On(Joint::Head).Place(figure.Origin(Joint::Head), {}, Vector3::One * figure.size.headRadius);
}

/// A cap with a peak, which shows from above where the guard faces.
MeshBuilder& AddSkullCap(Figure& figure, const Color& cap, const Color& peak) {
  MeshBuilder& head = OnHead(figure);
  head.Paint(cap).Lathe({0, 0.25f, 0}, {{1.1f, 0}, {1, 0.4f}, {0.62f, 0.76f}, {0, 0.9f}});
  // Steel or whatever colour the peak has is still set on return. The raider's spike is chained
  // straight on and takes its colour from here.
  return head.Paint(peak).Prism({{-0.8f, 0.6f}, {0.8f, 0.6f}, {0.2f, 1.75f}, {-0.2f, 1.75f}}, 0.25f, 0.38f);
}

void AddShoulderPlates(Figure& figure, const Color& color) {
  const float r = figure.size.limbRadius;
  for (const Joint arm : {Joint::LeftArm, Joint::RightArm}) {
    figure.On(arm).Paint(color).Egg({0, r * 0.35f, 0}, Vector3{1.7f, 1.2f, 1.7f} * r, 6);
  }
}

// The width follows the girth but the drop does not: the hem's radius is 0.155 * 1.5 = 0.2325 on a
// small guard and 0.375 on a big one, while it hangs 0.17 below the joint on both.
void AddSkirt(Figure& figure, const Color& color) {
  const float girth = figure.size.girth;
  figure.On(Joint::Hips).Paint(color).Lathe({}, {{girth * 1.5f, -0.17f}, {girth * 1.1f, 0.02f}});
}

// The box starts a full length below the joint and reaches up to it, narrowing to 0.65 of the
// shoulders' width at the top. Since it belongs to the tail joint, poses that set `tail`, such as
// the startled one, swing it.
void AddCape(Figure& figure, const Color& color) {
  const float length = figure.size.torsoLength * 1.35f;
  figure.On(Joint::Tail)
      .Paint(color)
      .Box({0, -length, -0.02f}, {figure.size.shoulderWidth, length, 0.04f}, 0.65f);
}

void DressRaider(Figure& figure) {
  figure.Dress({kSkin, kRed, kDarkRed, kLeather, kIron, kLeather});
  AddSkullCap(figure, kDarkRed, kSteel)
      .Cone({0, 1.05f, 0}, 0.25f, 0.65f, 5)
      .Paint(kDarkIron)
      .Egg({0, -0.6f, 0.5f}, {0.7f, 0.45f, 0.55f}, 6);
  AddShoulderPlates(figure, kIron);
}

void DressRedScarf(Figure& figure) {
  figure.Dress({kSkin, kDarkRed, kIron, kDarkIron, kDarkIron, kLeather});
  AddSkullCap(figure, kIron, kSteel)
      .Paint(kRed)
      .Lathe({0, -1.1f, 0}, {{1.3f, 0}, {1.25f, 0.35f}, {1.05f, 0.85f}});
  figure.On(Joint::Tail).Paint(kRed).Box({0, -0.36f, -0.03f}, {0.2f, 0.38f, 0.04f}, 0.6f);
  AddShoulderPlates(figure, kRed);
}

void DressSoldier(Figure& figure) {
  figure.Dress({kSkin, kIron, kRed, kLeather, kDarkIron, kDarkIron});
  AddSkullCap(figure, kIron, kSteel).Paint(kRed).Egg({0, 1.15f, -0.15f}, {0.25f, 0.6f, 1.05f}, 6);
  AddShoulderPlates(figure, kRed);
  AddSkirt(figure, kRed);
  AddCape(figure, kDarkRed);
}

void DressHenchman(Figure& figure) {
  figure.Dress({kSkin, kDarkIron, kRed, kBrass, kDarkRed, kDarkIron});
  AddSkullCap(figure, kRed, kSteel);
  AddShoulderPlates(figure, kIron);
  AddSkirt(figure, kDarkIron);
  AddCape(figure, kRed);
}

// The docks are named through StartupNames, so the names agree with the game's own table and are
// not spelled out again here.
void AddDocks(Figure& figure, bool big) {
  const auto add = [&](StartupName name, Joint joint, const Vector3& offset, float pitch) {
    figure.AddDock(std::string(StartupNames::Text(name)), joint, offset, TurnX(pitch));
  };
  // The pitch suits the resting arm of each build; for a big guard it goes with kCarryingPole.
  add(StartupName::DockWeaponHand, Joint::RightHand, {}, big ? 90 : 130);
  add(StartupName::DockWeaponSheath, Joint::Hips, {figure.size.girth * 1.3f, 0.04f, 0.08f}, -125);
  // The offset is the crown of the head, where Hat has its origin. Guards of every outfit get this
  // dock, not just the henchmen.
  add(big ? StartupName::DockBigHenchmanHat : StartupName::DockSmallHenchmanHat, Joint::Head,
      {0, figure.size.headRadius, 0}, 0);
}

// Taking the outfit as a template argument makes each instance a plain function of the request,
// which is what the table holds.
template <void (*Dress)(Figure&)>
Model Guard(const AssetRequest& request) {
  // A name with any other ending gives a small guard, which matters for the soldier, whose pattern
  // accepts any suffix.
  const bool big = request.name.ends_with("_b");
  Figure figure(big ? "pirate_b" : "pirate_01", big ? kBig : kSmall, HeadAxis::Backward);
  Dress(figure);
  AddDocks(figure, big);
  AddClips(figure, big);
  return figure.model;
}

Model SceneShadow(const AssetRequest& request) {
  // No underscore here, because these names end in "enb" or "ens".
  const bool big = request.name.ends_with("b");
  return StageShadow(big ? 0.6f : 0.45f, CaptureScenes(big));
}

// The numbers in the asset names don't tell the shape: sword_01 is the curved Sabre and sword_02
// the straight Sword, lance_01 has the axe blade and lance_02 is the bare Spear.
constexpr Recipe kRecipes[] = {
    {"*/ennemis/go_pirate_[sb]", Guard<DressRaider>},
    {"*/ennemis/go_redscarf_[sb]", Guard<DressRedScarf>},
    {"*/ennemis/go_soldier_*", Guard<DressSoldier>},
    {"*/ennemis/go_henchman_[sb]", Guard<DressHenchman>},
    {"*/ennemis/go_henchman_?_hat_01", Hat},
    {"*/go_weapon_knife_01", Knife},
    {"*/go_weapon_sword_01", Sabre},
    {"*/go_weapon_sword_02", Sword},
    {"*/go_weapon_lance_01", Halberd},
    {"*/go_weapon_lance_02", Spear},
    {"*/go_shadow_en[sb]", SceneShadow},
    {"*/go_fx_step_*", Footprint},
    {"*/go_helper_fx_target_start", LineStart},
    {"*/go_helper_fx_target_middle", LineDot},
    {"*/go_helper_fx_target_end", LineEnd},
};

}  // namespace
}  // namespace Guards

Recipes GuardRecipes() { return Guards::kRecipes; }

}  // namespace Sample
