/*
 * Supplies the analytics keys as compile-time pairs of name and text, all expanded from one macro
 * list. A constant's Name is what EventsSO looks up for a service and partner, and its m_Value is
 * the text that EventsSO::WithDefaultNames stores under that key. The list macro takes another
 * macro as X and applies it to each row, so the struct's constants and the array from All() hold
 * the same rows in the same order. It stays defined after this header because the source file that
 * defines All() expands it again.
 */
#pragma once

#include <array>

#include "sdk/Analytics/EventEntry.h"

namespace BrindleSDKSlim {

// Every analytics key with its default text. The list is written once; each constant's Name is
// its own identifier, so code that sends a key can never disagree with the table.
#define BRINDLE_ANALYTICS_KEYS(X)                                            \
  X(k_Name_App_Pause, "on_application_pause")                                \
  X(k_Name_App_OpenURL, "open_url_app_page")                                 \
  X(k_Name_Game_Launch, "game_launch")                                       \
  X(k_Name_Game_AwakeAfterGameClosed, "game_awake_after_game_closed")        \
  X(k_Name_Level_Load, "level_load")                                         \
  X(k_Name_Level_Start, "level_start")                                       \
  X(k_Name_Level_Completed, "level_complete")                                \
  X(k_Name_Level_Failed, "level_fail")                                       \
  X(k_Name_Level_Continue, "level_continue")                                 \
  X(k_Name_Level_LevelUp, "level_up")                                        \
  X(k_Name_Stage_Start, "stage_start")                                       \
  X(k_Name_Stage_Finish, "stage_finish")                                     \
  X(k_Name_Ads_Interstitial, "interstitial")                                 \
  X(k_Name_Ads_RewardVideo, "reward_video")                                  \
  X(k_Name_Ads_Banner, "banner")                                             \
  X(k_Name_Ads_Availability, "ads_availability")                             \
  X(k_Name_Ads_Started, "ads_started")                                       \
  X(k_Name_Ads_Watched, "ads_watched")                                       \
  X(k_Name_Store, "store")                                                   \
  X(k_Name_Store_SkinUnlock, "skin_unlock")                                  \
  X(k_Name_Tutorial, "tutorial")                                             \
  X(k_Name_RateUs, "rate_us")                                                \
  X(k_Name_Errors, "errors")                                                 \
  X(k_Name_Technical, "technical")                                           \
  X(k_Name_SlotMachine, "slot_machine")                                      \
  X(k_Type_App_PauseStatus, "status")                                        \
  X(k_Type_Game_LaunchCount, "launch_count")                                 \
  X(k_Type_Game_Mode, "game_mode")                                           \
  X(k_Type_Level_Number, "level_number")                                     \
  X(k_Type_Level_Name, "level_name")                                         \
  X(k_Type_Level_Count, "level_count")                                       \
  X(k_Type_Level_Difficulty, "level_difficulty")                             \
  X(k_Type_Level_Loop, "level_loop")                                         \
  X(k_Type_Level_Random, "level_random")                                     \
  X(k_Type_Level_Type, "level_type")                                         \
  X(k_Type_Level_Time, "level_time")                                         \
  X(k_Type_Level_Progress, "level_progress")                                 \
  X(k_Type_Level_Continue, "level_continue")                                 \
  X(k_Type_Level_Level, "level")                                             \
  X(k_Type_Level_Result, "level_result")                                     \
  X(k_Type_Stage_Number, "stage_number")                                     \
  X(k_Type_Stage_Name, "stage_name")                                         \
  X(k_Type_Stage_Count, "stage_count")                                       \
  X(k_Type_Stage_Result, "stage_result")                                     \
  X(k_Type_Stage_Time, "stage_time")                                         \
  X(k_Type_Stage_Progress, "stage_progress")                                 \
  X(k_Type_Stage_Continue, "stage_continue")                                 \
  X(k_Type_FPS_Amount, "fps")                                                \
  X(k_Type_FPS_Ticks, "fps_ticks")                                           \
  X(k_Type_Ads_Type, "ad_type")                                              \
  X(k_Type_Ads_Placement, "ad_placement")                                    \
  X(k_Type_Ads_Result, "ad_result")                                          \
  X(k_Type_Ads_Connection, "ad_connection")                                  \
  X(k_Type_Ads_Network, "ad_network")                                        \
  X(k_Type_Ads_Success, "ad_Success")                                        \
  X(k_Type_Ads_ErrorCode, "ad_ErrCode")                                      \
  X(k_Type_Ads_ErrorDesc, "ad_ErrDesc")                                      \
  X(k_Type_Store_SkinType, "skin_type")                                      \
  X(k_Type_Store_SkinName, "skin_name")                                      \
  X(k_Type_Store_SkinRarity, "skin_rarity")                                  \
  X(k_Type_Store_SkinUnlockType, "skin_unlock_type")                         \
  X(k_Type_Tutorial_StepName, "tutorial_step_name")                          \
  X(k_Type_Technical_StepName, "technical_step_name")                        \
  X(k_Type_Technical_FirstStart, "technical_first_start")                    \
  X(k_Type_RateUs_ShowReason, "rate_show_reason")                            \
  X(k_Type_RateUs_Result, "rate_result")                                     \
  X(k_Type_RateUs_Type, "rate_type")                                         \
  X(k_Type_Errors_Type, "error_type")                                        \
  X(k_Type_Errors_Place, "error_place")                                      \
  X(k_Type_Errors_Name, "error_name")                                        \
  X(k_Value_Game_Closed, "game_closed")                                      \
  X(k_Value_Level_Lose, "lose")                                              \
  X(k_Value_Level_Win, "win")                                                \
  X(k_Value_RateUs_NewPlayer, "new_player")                                  \
  X(k_Value_RateUs_NewVersion, "new_version")                                \
  X(k_Value_RateUs_Type_Never, "never")                                      \
  X(k_Value_RateUs_Type_Later, "later")                                      \
  X(k_Value_RateUs_Type_Rate, "rate")                                        \
  X(k_Value_Ads_Availability_Success, "ads_availability_success")            \
  X(k_Value_Ads_Availability_NotAvailable, "ads_availability_not_available") \
  X(k_Value_Ads_Availability_Waited, "ads_availability_waited")              \
  X(k_Value_Ads_Interstitial, "interstitial")                                \
  X(k_Value_Ads_RewardVideo, "rewarded")                                     \
  X(k_Value_Ads_Banner, "banner")                                            \
  X(k_Value_Ads_Start, "start")                                              \
  X(k_Value_Ads_Watched, "watched")                                          \
  X(k_Value_Ads_Failed, "failed")                                            \
  X(k_Value_Ads_Clicked, "clicked")                                          \
  X(k_Value_Ads_ProviderIronSource, "ironSource")                            \
  X(k_Value_General_True, "true")                                            \
  X(k_Value_General_False, "false")

// The size 91 is the number of rows and is written both here and in the definition of All(), so
// adding or removing a row means changing both. With fewer rows than the size, the array would end
// in blank entries, and WithDefaultNames would store one entry with an empty name for each
// service. The Name is part of the lookup key, so renaming a constant cuts it off from a table
// filled under the old name, while editing its text changes only what the default table holds.
struct EventsNamesDefault {
// The # operator turns the identifier into its own text, so the row for k_Name_Level_Start becomes
// a constant of that name holding "k_Name_Level_Start" and "level_start". Both views point at
// string literals, which last for the whole program, so entries can be copied freely. Static
// constexpr members are implicitly inline, so this header can be included in many source files
// without a separate definition. The semicolon belongs to this macro because the rows have no
// separator of their own; the array version ends each row with a comma instead.
#define BRINDLE_ANALYTICS_ENTRY(i_Key, i_Value) static constexpr EventEntry i_Key{#i_Key, i_Value};
  // Two rows may share a text but not an identifier, as a repeated member name does not compile.
  // "banner" and "level_continue", for instance, each stand under two keys, so a text cannot be
  // traced back to one key. Texts may hold capitals here, because EventsSO::ConvertEntryName
  // normalises them on the way out: "ad_ErrCode" leaves as "ad_errcode". A key with no entry for
  // the requested partner is sent as its own normalised Name, so k_Name_Level_Start would go out
  // as "k_name_level_start".
  BRINDLE_ANALYTICS_KEYS(BRINDLE_ANALYTICS_ENTRY)
#undef BRINDLE_ANALYTICS_ENTRY

  // The whole catalogue, in the order above.
  static const std::array<EventEntry, 91>& All();
};

}  // namespace BrindleSDKSlim
