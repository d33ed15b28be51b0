/*
 * Builds a jointed person out of rigid parts, poses it for clips, and makes the blob shadows that
 * go under it. The constructor lays down the skeleton in the order of Joint and keeps every rest
 * position; dressing and posing then find bones by that order. A pose gives the feet as offsets
 * from where they rest, and the legs are worked out from those, so a foot can stay planted while
 * the hips move. The stage shadow samples the same kind of motion, so it follows the figure.
 */
#include "sample/assets/figures/figure.h"

#include <algorithm>

namespace Sample {

// Lets the same code build and pose both halves of the body. The left lies towards positive x,
// hence its sign of 1.
struct Figure::Side {
  const char* name;
  float sign;
  Joint arm, forearm, hand, thigh, shin, foot;

  static const Side kLeft, kRight;
};

const Figure::Side Figure::Side::kLeft{
    "_l",           1, Joint::LeftArm, Joint::LeftForearm, Joint::LeftHand, Joint::LeftThigh, Joint::LeftShin,
    Joint::LeftFoot};
const Figure::Side Figure::Side::kRight{"_r",
                                        -1,
                                        Joint::RightArm,
                                        Joint::RightForearm,
                                        Joint::RightHand,
                                        Joint::RightThigh,
                                        Joint::RightShin,
                                        Joint::RightFoot};

namespace {

/// Low enough for the game to count a foot as set down.
constexpr float kAnkleHeight = 0.07f;
constexpr float kShoulderDrop = 0.05f;
/// How much thinner a trunk is from front to back than from side to side.
constexpr Vector3 kTrunkSquash{1, 1, 0.78f};
constexpr Color kEyeColor = Rgb(0x231A1E);

// A joint's value doubles as its bone index, which holds because the constructor adds the bones in
// that order, before any dock.
int Index(Joint joint) { return static_cast<int>(joint); }
Vector3 Down(float distance) { return {0, -distance, 0}; }

Surface ShadowSurface(std::uint32_t layer) {
  Image blob(32, 32);
  blob.Fill([](Vector2 uv) {
    // The bounds run inwards: the alpha is 0.4 up to 0.25 from the middle and 0 from 0.48 on. The
    // image ends at 0.5, so no square edge shows.
    return Color{0, 0, 0, 0.4f * Ease(Distance(uv, Vector2{0.5f, 0.5f}), 0.48f, 0.25f)};
  });
  return {.blending = Blending::Alpha, .layer = layer, .lit = false, .texture = blob};
}

}  // namespace

Figure::Figure(const std::string& prefix, const Proportions& proportions, HeadAxis headAxis)
    : size(proportions), headBind_(headAxis == HeadAxis::Backward ? TurnY(180) : Quaternion{}) {
  model.AddPart();
  model.reach = size.armLength / 2;
  model.AddBone(prefix + "_root");
  // The root has no parent and bypasses AddJoint, so its position is entered by hand; without it
  // every later index would be off by one.
  jointPositions_.emplace_back();

  const float neck = size.hipHeight + size.torsoLength;
  AddJoint(prefix + "_hips", Joint::Root, {0, size.hipHeight, 0});
  AddJoint(prefix + "_chest", Joint::Hips, {0, size.hipHeight, 0});
  AddJoint(prefix + "_head", Joint::Chest, {0, neck, 0}, headBind_);
  AddJoint(prefix + "_tail", Joint::Chest, {0, neck, -size.girth});
  for (const Side& side : {Side::kLeft, Side::kRight}) {
    const Vector3 shoulder{side.sign * size.shoulderWidth / 2, neck - kShoulderDrop, 0};
    AddJoint(prefix + side.name + "_arm", Joint::Chest, shoulder);
    AddJoint(prefix + side.name + "_forearm", side.arm, shoulder + Down(size.armLength / 2));
    AddJoint(prefix + side.name + "_hand", side.forearm, shoulder + Down(size.armLength));
  }
  // A loop of its own, because Joint lists both arms before the legs. In a single loop the left
  // thigh would become bone 8, where the right arm belongs.
  for (const Side& side : {Side::kLeft, Side::kRight}) {
    const Vector3 hip{side.sign * size.hipWidth / 2, size.hipHeight, 0};
    AddJoint(prefix + side.name + "_thigh", Joint::Hips, hip);
    AddJoint(prefix + side.name + "_shin", side.thigh, hip + Down(LegSegment()));
    AddJoint(prefix + side.name + "_foot", side.shin, hip + Down(2 * LegSegment()));
  }
}

// Adds the bone and its position together, which keeps jointPositions_ in step with the skeleton.
void Figure::AddJoint(const std::string& name, Joint parent, const Vector3& position,
                      const Quaternion& rotation) {
  model.AddBone(name, Index(parent), position, rotation);
  jointPositions_.push_back(position);
}

float Figure::LegSegment() const { return (size.hipHeight - kAnkleHeight) / 2; }

// By default the neck is at 0.56 + 0.38 = 0.94 and the middle of the skull at 1.11.
Vector3 Figure::Origin(Joint joint) const {
  return jointPositions_[Index(joint)] + Vector3{0, joint == Joint::Head ? size.headRadius : 0, 0};
}

// All joints share one mesh builder, and this call moves it to another bone and origin. Finish the
// shapes of one joint before asking for the next.
MeshBuilder& Figure::On(Joint joint) {
  const bool trunk = joint == Joint::Hips || joint == Joint::Chest;
  return model.parts.front()
      .mesh.Bone(Index(joint))
      .Place(Origin(joint), {}, trunk ? kTrunkSquash : Vector3::One);
}

// The new bone comes after all the joints, so their indices stay as they are.
int Figure::AddDock(const std::string& name, Joint joint, const Vector3& offset, const Quaternion& rotation) {
  return model.AddBone(name, Index(joint), Origin(joint) + offset, rotation);
}

void Figure::Dress(const Outfit& outfit) {
  const float girth = size.girth, length = size.torsoLength;
  // Never narrower than the waist: the default shoulders give 0.4 x 0.47 = 0.188 against a girth
  // of 0.14, but a stout figure falls back on its girth.
  const float chest = std::max(size.shoulderWidth * 0.47f, girth);
  // The trousers reach 0.02 above the waist, into the top, and the belt is wider than both there,
  // so it covers the join.
  On(Joint::Hips).Paint(outfit.trousers).Lathe({}, {{girth * 0.8f, -0.08f}, {girth * 1.05f, 0.02f}});
  On(Joint::Chest)
      .Paint(outfit.top)
      .Lathe({}, {{girth, 0},
                  {chest, length * 0.7f},
                  {chest * 0.9f, length * 0.92f},
                  {chest * 0.3f, length * 1.03f}})
      .Paint(outfit.belt)
      .Cylinder({0, 0.01f, 0}, girth * 1.14f, 0.06f);
  DressHead(outfit);
  DressLimbs(Side::kLeft, outfit);
  DressLimbs(Side::kRight, outfit);
}

void Figure::DressHead(const Outfit& outfit) {
  const float r = size.headRadius;
  MeshBuilder& head = On(Joint::Head).Paint(outfit.skin).Ball({}, r, 10);
  // The middle of the nose lies just inside the surface of the skull, so roughly half of the ball
  // stands out.
  head.Paint(Shade(outfit.skin, 0.9f)).Ball({0, -0.22f * r, 0.95f * r}, 0.15f * r, 5);
  for (const float side : {-1.0f, 1.0f})
    head.Paint(kEyeColor).Egg(Vector3{0.38f * side, 0.02f, 0.86f} * r, Vector3{0.11f, 0.17f, 0.08f} * r, 6);
}

void Figure::DressLimbs(const Side& side, const Outfit& outfit) {
  const float r = size.limbRadius, arm = size.armLength / 2, leg = LegSegment();
  // The paint stays in force from one joint to the next: the forearm takes the sleeves' colour,
  // the shin starts in the trousers', and the foot takes the boots'. Reordering these lines would
  // change colours.
  On(side.arm).Paint(outfit.sleeves).Ball({}, r * 1.15f, 6).Beam({}, Down(arm), r, r * 0.9f);
  On(side.forearm).Ball({}, r * 0.9f, 6).Beam({}, Down(arm * 0.85f), r * 0.85f, r * 0.85f);
  On(side.hand).Paint(outfit.skin).Ball({}, r * 0.95f, 6);
  On(side.thigh).Paint(outfit.trousers).Beam({}, Down(leg), r * 1.35f, r * 1.1f);
  On(side.shin).Ball({}, r * 1.1f, 6).Beam({}, Down(leg / 2), r * 1.05f, r);
  // The boot begins at 0.4 of the shin while the trouser leg runs to 0.5, and it is wider, so its
  // rim hides the trouser's end.
  On(side.shin).Paint(outfit.boots).Beam(Down(leg * 0.4f), Down(leg), r * 1.2f, r);
  On(side.foot).Box({0, -kAnkleHeight, r * 0.6f}, {r * 2, kAnkleHeight * 1.15f, r * 3.4f}, 0.8f);
}

Authoring::ClipSource& Figure::AddClip(const std::string& name, float duration, const Motion& motion) {
  return AddSampledClip(model, name, duration, [&](float phase, std::span<Tresk::Transform> bones) {
    PoseBones(motion(phase), bones);
  });
}

// The transforms are relative to the rest pose, which is why the hips get the bare shift and not
// their height. Hands and docks are not written here and just follow their parents.
void Figure::PoseBones(const Pose& pose, std::span<Tresk::Transform> bones) const {
  bones[Index(Joint::Root)] = {pose.place, TurnY(pose.yaw), Vector3::One * pose.scale};
  bones[Index(Joint::Hips)] = {pose.shift, ToRotation(pose.hips)};
  bones[Index(Joint::Chest)].rotation = ToRotation(pose.chest);
  // The pose is given in the figure's axes, while the head bone may be turned by 180 degrees.
  // Without this change of axes, a forward nod would tip such a head backward.
  bones[Index(Joint::Head)].rotation = Conjugate(headBind_) * ToRotation(pose.head) * headBind_;
  bones[Index(Joint::Tail)].rotation = ToRotation(pose.tail);

  for (const auto& [side, arm] :
       {std::pair{Side::kLeft, pose.leftArm}, std::pair{Side::kRight, pose.rightArm}}) {
    // The inward turn comes first, while the arm still hangs down, so it only twists the arm and
    // decides which way the elbow bends. Spread and inward are mirrored by the sign; the swing is
    // the same on both sides.
    bones[Index(side.arm)].rotation =
        TurnX(-arm.swing) * TurnZ(side.sign * arm.spread) * TurnY(-side.sign * arm.inward);
    bones[Index(side.forearm)].rotation = TurnX(-arm.elbow);
  }
  PoseLeg(Side::kLeft, pose.leftFoot, pose, bones);
  PoseLeg(Side::kRight, pose.rightFoot, pose, bones);
}

// Thigh and shin are equally long, so each leaves the line from hip to ankle by the same angle.
void Figure::PoseLeg(const Side& side, const Foot& foot, const Pose& pose,
                     std::span<Tresk::Transform> bones) const {
  const Quaternion hips = ToRotation(pose.hips);
  // Where the hip joint ends up once the hips have shifted and turned.
  const Vector3 hip =
      Origin(Joint::Hips) + pose.shift + Rotate(hips, Origin(side.thigh) - Origin(Joint::Hips));
  // From the hip to the wanted ankle, turned into the axes of the hips, since the thigh's rotation
  // is relative to that bone.
  const Vector3 reach = Rotate(Conjugate(hips), Origin(side.foot) + foot.offset - hip);

  // Half the distance over one segment is the cosine of that angle. With segments of 0.245, a
  // distance of 0.49 gives a straight leg, and 0.44 gives about 26 degrees.
  const float knee = Tresk::AcosF(Length(reach) / (2 * LegSegment())) * Tresk::RadToDeg;
  // Both angles are 0 for a foot straight below the hip. A foot in front makes this one negative,
  // which turns the leg forward.
  const float back = Tresk::Atan2F(-reach.z, -reach.y) * Tresk::RadToDeg;
  const float out = Tresk::Atan2F(reach.x, Length(Vector2{reach.y, reach.z})) * Tresk::RadToDeg;
  // The thigh first leaves the line forwards by the knee angle and is then aimed along the line;
  // the shin bends back by twice the angle, which brings the ankle onto the line again.
  const Quaternion thigh = TurnX(back) * TurnZ(out) * TurnX(-knee);
  const Quaternion shin = TurnX(2 * knee);
  bones[Index(side.thigh)].rotation = thigh;
  bones[Index(side.shin)].rotation = shin;
  // Cancels the turns of hips, thigh and shin, so the sole keeps level however the leg bends, and
  // only the foot's own point tilts it.
  bones[Index(side.foot)].rotation = Conjugate(hips * thigh * shin) * TurnX(foot.point);
}

Model BlobShadow(float radius) {
  constexpr std::uint32_t kAfterGround = 1;
  Model model;
  model.AddPart(ShadowSurface(kAfterGround)).Decal({}, 2 * radius, 2 * radius);
  return model;
}

Model StageShadow(float radius, std::span<const Scene> scenes) {
  Model model;
  // Unlike BlobShadow, this model needs a bone, as its clips have to move it.
  model.AddBone("shadow");
  model.AddPart(ShadowSurface(0)).Decal({}, 2 * radius, 2 * radius);
  model.reach = 2;
  for (const Scene& scene : scenes) {
    AddSampledClip(model, scene.name, scene.duration, [&](float phase, std::span<Tresk::Transform> bones) {
      // Only the place and the scale of the pose matter here, so the blob ignores limbs and yaw.
      const Pose pose = scene.motion(phase);
      // Stages are seen almost edge on, where a level blob would be a hairline.
      bones[0] = {Flattened(pose.place), TurnX(8), Vector3::One * pose.scale};
    });
  }
  return model;
}

}  // namespace Sample
