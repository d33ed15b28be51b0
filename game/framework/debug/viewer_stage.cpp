/*
 * Keeps up to three objects in the scene: a model, what it holds and its partner. PlayAnimation is
 * the centre: it stores the clip, starts it on the model, and then derives the other two from the
 * clip's name by way of the rule tables. LoadModel comes first, and ApplySpeed after each
 * PlayAnimation, as it changes entries that exist already. The pointers are plain and no
 * destructor despawns the objects, so the user has to call Clear.
 */
#include "game/framework/debug/viewer_stage.h"

#include <optional>
#include <utility>

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/core/text_format.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"

using std::string_view;

namespace {

// Stands in for the name when there is no clip. It has no loop suffix and no cut-scene folder, so
// it neither loops nor brings in a partner.
constexpr string_view kNoClip = "(nada)";
constexpr string_view kLoopSuffix = "_l";
constexpr string_view kCutsceneFolder = "/rtc/";
/// The clips of a cut-scene's two roles differ only in this many last letters.
constexpr size_t kRoleSuffixLength = 2;
// Used while there is no model or it has no mesh.
constexpr float kDefaultMiddleHeight = 0.75f;

constexpr string_view kHand = "dock_weapon_01_hand";
constexpr string_view kSheath = "dock_weapon_01_sheath";

/// What a model holds during the clips whose names contain a word. The first row that fits counts.
struct AttachmentRule {
  int model = Asset::kNone;
  string_view word;
  int attachment = Asset::kNone;
  string_view dock;
  /// The attachment plays its first clip whose name contains this.
  std::optional<string_view> clip = {};
};

// A clip of kVek that contains both "decipher" and "wait" gets the book, as that row comes first.
constexpr AttachmentRule kAttachments[] = {
    {Asset::kAveran, "sun_power", Asset::kSunPower, "averan_avw_oru_necklace", ""},
    {Asset::kVek, "decipher", Asset::kVekBook, "dock_book", ""},
    {Asset::kVek, "wait", Asset::kQuolo, "dock_quolo", "quo_wait_01_l"},
    {Asset::kPirateSmall, "", Asset::kKnife, kSheath},
    {Asset::kSoldierSmall, "", Asset::kSword2, kSheath},
    {Asset::kHenchmanSmall, "", Asset::kSword1, kSheath},
    {Asset::kPirateBig, "", Asset::kLance1, kHand},
    {Asset::kSoldierBig, "", Asset::kLance1, kHand},
    {Asset::kHenchmanBig, "", Asset::kLance1, kHand},
};

struct PartnerRule {
  string_view word;
  int partner = Asset::kNone;
};

constexpr PartnerRule kHeroPartners[] = {{"defeat_s", Asset::kPirateSmall}, {"defeat_b", Asset::kPirateBig}};
// "_avw_yeb" contains "_avw_", so it must stand before it, or kAveranCostume would not be chosen.
constexpr PartnerRule kGuardPartners[] = {{"_avw_yeb", Asset::kAveranCostume},
                                          {"_avw_", Asset::kAveran},
                                          {"_oru_", Asset::kOru},
                                          {"_vek_", Asset::kVek}};

bool Contains(string_view text, string_view part) { return text.find(part) != string_view::npos; }

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
string_view ShortName(string_view path) { return path.substr(path.rfind('/') + 1); }

// The suffix must also be the first "_l" in the name. "quo_wait_01_l" is a loop, with its first
// "_l" at 11 = 13 - 2. "walk_left_l" is not, as its first is at 4 and not at 9.
bool IsLoop(string_view name) {
  return name.ends_with(kLoopSuffix) && name.find(kLoopSuffix) == name.size() - kLoopSuffix.size();
}

// Gives an empty span for a null object or one without a controller, so the searches and
// AnimationCount need no checks of their own.
std::span<const Tresk::ClipHandle> ClipsOf(const CCommonGameObject* object) {
  if (!object || !object->Controller()) return {};
  return object->Controller()->system->clips;
}

template <class Test>
int FindClip(const CCommonGameObject* object, Test fits) {
  const std::span<const Tresk::ClipHandle> clips = ClipsOf(object);
  for (size_t i = 0; i < clips.size(); ++i) {
    // Empty handles are passed over but still counted, so the result is an index into the object's
    // own clip list.
    if (clips[i] && fits(clips[i]->name.Text())) return static_cast<int>(i);
  }
  return Tresk::kNoIndex;
}

int FindClipContaining(const CCommonGameObject* object, string_view part) {
  return FindClip(object, [part](string_view path) { return Contains(path, part); });
}

/// The viewer moves its figures itself, so root motion is only measured.
void Play(CCommonGameObject& object, int clip, bool loop) {
  object.StartAnimLayer();
  Tresk::AnimationEntry* entry = object.AddAnimEntry(clip, loop);
  if (!entry) return;
  entry->SetFlag(Tresk::EntryRootMotion, true);
  entry->layer->SetFlag(Tresk::LayerRootMotion, true);
  // RootMotion reads this flag back and returns null for a clip without a root track.
  object.skeleton->rootMotion = entry->clip->rootTrack != nullptr;
  object.skeleton->applyRootMotion = false;
}

CCommonGameObject* Spawn(int asset) {
  CCommonGameObject* object = SpawnGameObject(asset);
  if (object) object->SetShown(true);
  return object;
}

// Nulls the member as well, so that no pointer to a despawned figure stays behind.
void Despawn(CCommonGameObject*& object) { DespawnSceneObject(std::exchange(object, nullptr)); }

Tresk::Bone* FindDock(const CCommonGameObject& model, string_view name) {
  const Tresk::RenderMeshInstance* mesh = model.MeshInstance();
  if (!mesh || !mesh->skeleton) return nullptr;
  for (Tresk::Bone& bone : mesh->skeleton->bones) {
    if (Tresk::EqualsIgnoringCase(bone.name.Text(), name)) return &bone;
  }
  return nullptr;
}

const AttachmentRule* FindAttachmentRule(int model, string_view clip) {
  for (const AttachmentRule& rule : kAttachments) {
    if (rule.model == model && Contains(clip, rule.word)) return &rule;
  }
  return nullptr;
}

int FindPartner(int model, string_view clip) {
  if (model == Asset::kQuolo) return Asset::kNone;
  using Rules = std::span<const PartnerRule>;
  // The comparison rests on the order of the asset ids: those up to kVek count as heroes and look
  // for an opponent, the rest look for a hero.
  for (const PartnerRule& rule : model <= Asset::kVek ? Rules(kHeroPartners) : Rules(kGuardPartners)) {
    if (Contains(clip, rule.word)) return rule.partner;
  }
  return Asset::kNone;
}

}  // namespace

void ViewerStage::LoadModel(int asset) {
  Clear();
  asset_ = asset;
  model_ = Spawn(asset);
}

void ViewerStage::Clear() {
  // The attachment hangs on one of the model's bones, so it goes before the model.
  Despawn(attachment_);
  Despawn(partner_);
  Despawn(model_);
}

void ViewerStage::PlayAnimation(int clip, bool mayLoop) {
  // Set before anything else, because GetAnimationName and the two Create methods find the clip
  // through it.
  clip_ = clip;
  if (!model_) return;
  Play(*model_, clip, mayLoop && IsLoop(GetAnimationName()));
  CreateAttachment();
  CreatePartner();
}

void ViewerStage::CreateAttachment() {
  Despawn(attachment_);
  const string_view clip = GetAnimationName();
  const AttachmentRule* rule = FindAttachmentRule(asset_, clip);
  if (!rule) return;
  // A weapon that rests in the sheath moves to the hand for these clips.
  const bool drawn = rule->dock == kSheath && (Contains(clip, "catch_hero") || Contains(clip, "defeat_s"));
  Tresk::Bone* dock = FindDock(*model_, drawn ? kHand : rule->dock);
  // Without the bone nothing is spawned, so no attachment is left unattached in the scene.
  attachment_ = dock ? Spawn(rule->attachment) : nullptr;
  if (!attachment_) return;
  attachment_->HangOn(*dock);
  if (rule->clip) Play(*attachment_, FindClipContaining(attachment_, *rule->clip), IsLoop(*rule->clip));
}

void ViewerStage::CreatePartner() {
  Despawn(partner_);
  const string_view clip = GetAnimationName();
  // The folder is part of the path alone, so the short name would not do here. The length check
  // keeps the subtraction below from wrapping and leaves at least one letter to search for.
  if (!Contains(GetAnimationPath(), kCutsceneFolder) || clip.size() <= kRoleSuffixLength) return;
  partner_ = Spawn(FindPartner(asset_, clip));
  // A hero's clip "defeat_s_aa" brings in kPirateSmall, which is searched for a clip containing
  // "defeat_s_".
  const int partnerClip = FindClipContaining(partner_, clip.substr(0, clip.size() - kRoleSuffixLength));
  // Covers a failed spawn too, since the search finds nothing on a null object. Past this line
  // partner_ is not null.
  if (partnerClip == Tresk::kNoIndex) return Despawn(partner_);
  Play(*partner_, partnerClip, /*loop=*/false);
}

void ViewerStage::ApplySpeed(float speed) {
  // Model and partner share one speed, so that their clips stay in step. The attachment keeps its
  // own.
  for (const CCommonGameObject* figure : {model_, partner_}) {
    if (Tresk::AnimationEntry* entry = figure ? figure->LastAnimEntry() : nullptr) entry->SetSpeed(speed);
  }
}

void ViewerStage::Place(const Tresk::Transform& transform) {
  // The attachment is left out because it follows the bone it hangs on.
  for (const CCommonGameObject* figure : {model_, partner_}) {
    if (figure) figure->node->SetWorldTransform(transform);
  }
}

int ViewerStage::AnimationCount() const { return static_cast<int>(ClipsOf(model_).size()); }

int ViewerStage::FindAnimation(string_view name) const {
  return FindClip(model_, [name](string_view path) { return ShortName(path) == name; });
}

string_view ViewerStage::GetAnimationName() const { return ShortName(GetAnimationPath()); }

string_view ViewerStage::GetAnimationPath() const {
  // Without a model the count is 0, so the index is not used.
  const Tresk::ClipHandle clip = clip_ < AnimationCount() ? ClipsOf(model_)[clip_] : nullptr;
  return clip ? clip->name.Text() : kNoClip;
}

bool ViewerStage::HasAnimationEnded() const {
  const Tresk::AnimationEntry* entry = model_ ? model_->LastAnimEntry() : nullptr;
  // False without a model or an entry, so a sequence waits rather than racing through its names.
  return entry && entry->Has(Tresk::EntryStopped);
}

const Tresk::Transform* ViewerStage::RootMotion() const {
  const bool moves = model_ && model_->LastAnimEntry() && model_->skeleton->rootMotion;
  return moves ? &model_->skeleton->GetRootTransform() : nullptr;
}

float ViewerStage::MiddleHeight() const {
  const Tresk::RenderMeshInstance* mesh = model_ ? model_->MeshInstance() : nullptr;
  return mesh ? mesh->depthPoint.y : kDefaultMiddleHeight;
}
