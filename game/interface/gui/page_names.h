/*
 * Fixed strings that act as keys: RegisterGamePages ties each one to a page class, and callers
 * such as CHUDEnding and ReadHudInput name a page by the same constant. The views point at string
 * literals, so they stay valid for as long as the program runs.
 */
#pragma once

#include <string_view>

/// The names by which pages are shown and found.
namespace PageName {

inline constexpr std::string_view kMainFade = "fade_ms_ms_fade";
inline constexpr std::string_view kSecondFade = "fade_ss_ss_fade";
inline constexpr std::string_view kConfirm = "hud_ms_confirm";
inline constexpr std::string_view kEnding = "hud_ms_ending";
inline constexpr std::string_view kHud = "hud_ms_hud_main";
// Built as CHUDTuto, the box that shows dialogue lines.
inline constexpr std::string_view kDialogue = "hud_ms_hud_tuto";
inline constexpr std::string_view kLoading = "hud_ms_loading";
inline constexpr std::string_view kSubtitles = "hud_ms_hud_sub_titles";
// Built as CMenuScore, although its prefix is that of the HUD pages.
inline constexpr std::string_view kVictory = "hud_ms_victory";
inline constexpr std::string_view kBackground = "menus_ms_background";
inline constexpr std::string_view kControls = "menus_ms_control_wiiu";
inline constexpr std::string_view kCredits = "menus_ms_credits";
inline constexpr std::string_view kGallery = "menus_ms_gallery";
inline constexpr std::string_view kTitle = "menus_ms_main_menu";
inline constexpr std::string_view kMap = "menus_ms_map";
inline constexpr std::string_view kOptions = "menus_ms_options_menu";
inline constexpr std::string_view kSelectLevel = "menus_ms_select_level";

}  // namespace PageName

/// Seconds that a page usually takes to fade in or out.
inline constexpr float kPageFadeTime = 0.35f;
