/*
 * Keeps a fixed table of texts and a parallel table of interned handles, both indexed by
 * StartupName. Intern fills the handles and Release gives them up, so Get is useful only between
 * the two, while Text reads the constant table at any time.
 */
#include "game/framework/app/startup_names.h"

#include <iterator>

namespace {

// The assertion below catches a missing or surplus text, but not two in the wrong order: the texts
// must follow the order of the enumerators.
constexpr size_t kCount = static_cast<size_t>(StartupName::Count);

// clang-format off
constexpr std::string_view kTexts[] = {
    "render view shadow",
    "g_delta_u", "g_delta_v", "g_frame_idx", "gloss_map", "gc_apply_patch_texture",
    "averan_l_foot", "averan_r_foot", "averan_avw_oru_necklace_medal",
    "oru_l_foot", "oru_r_foot",
    "vek_l_foot", "vek_r_foot",
    "dock_book", "dock_quolo", "dock_weapon_01_sheath", "dock_weapon_01_hand",
    "dock_henchman_s_hat", "dock_henchman_b_hat",
    "pirate_01_head", "pirate_01_l_foot", "pirate_01_r_foot",
    "pirate_b_head", "pirate_b_l_foot", "pirate_b_r_foot",
    "dock_position", "bone03",
    "dock_garde_01", "dock_garde_02", "dock_garde_03", "dock_garde_04", "dock_garde_05",
};
// clang-format on
static_assert(std::size(kTexts) == kCount);

// Trivially destructible, because a fatal error ends the process with the names still held.
constinit Tresk::StaticInternedString handles[kCount];

}  // namespace

void StartupNames::Intern() {
  // Entry i of both tables belongs to the enumerator with value i.
  for (size_t i = 0; i < kCount; ++i) handles[i].Intern(kTexts[i]);
}

void StartupNames::Release() {
  for (Tresk::StaticInternedString& handle : handles) handle.Release();
}

Tresk::NameView StartupNames::Get(StartupName name) { return handles[static_cast<size_t>(name)]; }

std::string_view StartupNames::Text(StartupName name) { return kTexts[static_cast<size_t>(name)]; }
