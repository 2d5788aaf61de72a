/*
 * Gives the screen builders one place for the paths of their pictures, so a moved or renamed
 * picture is changed here and not at each use. The constants are plain compile-time strings:
 * nothing here loads or checks a file, so a wrong path still compiles. The HUD builder hands them
 * to its picture helper and, for the particles, straight to the particle system as a texture.
 */
#pragma once

namespace Popfall::Art {

// The screens' pictures under assets/ (tools/generate_art.py draws them).
inline constexpr const char* k_Coin = "art/ui/coin.svg";
inline constexpr const char* k_ButtonGreen = "art/ui/button_green.svg";
inline constexpr const char* k_ButtonBlue = "art/ui/button_blue.svg";
inline constexpr const char* k_ButtonRound = "art/ui/button_round.svg";
inline constexpr const char* k_Panel = "art/ui/panel.svg";
// Drawn with its aspect not kept, behind parts of different widths: the coin counter at 170 x 56,
// the level caption at 140 x 56.
inline constexpr const char* k_Pill = "art/ui/pill.svg";
inline constexpr const char* k_IconDart = "art/ui/icon_dart.svg";
inline constexpr const char* k_IconPopulation = "art/ui/icon_population.svg";
inline constexpr const char* k_IconMerge = "art/ui/icon_merge.svg";
inline constexpr const char* k_IconPlay = "art/ui/icon_play.svg";
inline constexpr const char* k_IconSettings = "art/ui/icon_settings.svg";
inline constexpr const char* k_IconVibrationOn = "art/ui/icon_vibration_on.svg";
inline constexpr const char* k_IconVibrationOff = "art/ui/icon_vibration_off.svg";
inline constexpr const char* k_IconClose = "art/ui/icon_close.svg";
inline constexpr const char* k_ToggleOn = "art/ui/toggle_on.svg";
inline constexpr const char* k_ToggleOff = "art/ui/toggle_off.svg";
// The HUD lays the fill exactly over the back, so the two pictures must keep matching outlines.
inline constexpr const char* k_ProgressBack = "art/ui/progress_back.svg";
inline constexpr const char* k_ProgressFill = "art/ui/progress_fill.svg";
inline constexpr const char* k_TutorialHand = "art/ui/tutorial_hand.svg";
inline constexpr const char* k_TutorialArrows = "art/ui/tutorial_arrows.svg";
inline constexpr const char* k_StarOn = "art/ui/star_on.svg";
inline constexpr const char* k_StarOff = "art/ui/star_off.svg";
inline constexpr const char* k_Sparkle = "art/fx/spark.svg";
inline constexpr const char* k_Confetti = "art/fx/confetti.svg";
inline constexpr const char* k_IconVideo = "art/ui/icon_video.svg";
inline constexpr const char* k_IconRestart = "art/ui/icon_restart.svg";
inline constexpr const char* k_Ring = "art/ui/ring.svg";
inline constexpr const char* k_Ribbon = "art/ui/ribbon.svg";
inline constexpr const char* k_ClaimDial = "art/ui/rv_dial.svg";
inline constexpr const char* k_ClaimNeedle = "art/ui/rv_needle.svg";

}  // namespace Popfall::Art
