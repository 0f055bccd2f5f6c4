/*
 * Gathers the literal texts that have to match something outside the code, such as saved entries,
 * remote settings, event names, layers and tags, beside functions that format numbers, colours and
 * item names. The constants do no work: a caller hands one over as it is, or adds an id where an
 * entry is kept for each item. The text is the identity, so renaming a constant changes nothing at
 * run time, while editing its text cuts the link to whatever was saved or set up under the old
 * one. The functions return new strings and can be called in any order.
 */
#pragma once

#include "core/kinds.h"

/// Texts that stored files and online services know the game by, and a few text helpers.
namespace StringHelper {

// Stored keys. Some are followed by an id.
inline constexpr char NUM_TURN_BOUGHT_BEGINNER_PACK[] = "numTurnBoughtBeginnerPack";
// These are plain char arrays. Two of them can't be joined with +, so turn one side into a
// std::string first, and == between two of them compares addresses, not letters.
inline constexpr char MODE_PLAY[] = "modePlay";
// A key that ends in an underscore is a prefix, and the id goes straight after it: id 3 gives
// LevelShip_3. Without the id, all ships would share one entry.
inline constexpr char LEVEL_SHIP[] = "LevelShip_";
inline constexpr char DAMAGE_CURRENT_SHIP[] = "DamageShipCurrent_";
// No underscore ends this text, so an id added to it gives HasShipUnlocked3 and not
// HasShipUnlocked_3. Adding one to match the neighbours would miss the entries already saved.
inline constexpr char HAS_SHIP_UNLOCKED[] = "HasShipUnlocked";
inline constexpr char DAMAGE_SUB_SHIP[] = "DamageShipSub_";
inline constexpr char LEVEL_MINI_SHIP[] = "LevelMiniShip_";
inline constexpr char DAMAGE_CURRENT_MINI_SHIP[] = "DamageMiniShipCurrent_";
// The letters PS are all that sets this key apart from the one above. Were the two texts equal,
// each value would overwrite the other.
inline constexpr char DAMAGE_PS_CURRENT_MINI_SHIP[] = "DamagePSMiniShipCurrent_";
inline constexpr char TIME_LIFE_MINI_SHIP[] = "TimeLifeMiniShip_";
inline constexpr char LUCK_MINI_SHIP[] = "LuckMiniShip_";
inline constexpr char HAS_MINI_SHIP_UNLOCKED[] = "HasMiniShipUnlocked";
inline constexpr char TIME_LAST_OPEN_GAME[] = "time_last_open_game";
inline constexpr char VERSION_GAME[] = "versionGame";
// The spelling is part of the key. Another spelling would start a fresh entry and leave the saved
// number unread.
inline constexpr char CURRENT_TURN_BUY_ENEGRY_IN_DAY[] = "TurnBuyEnegry";
inline constexpr char TIME_BUY_ENEGRY[] = "TimeBuyEnegry";
inline constexpr char IS_RATED_5_STAR[] = "isRated5Star";
inline constexpr char LEVEL_SHOW_RATE[] = "levelShowRate";
inline constexpr char ONE_TIME_OFFER_HAS[] = "HasOneTimeOffer";
inline constexpr char EQUIP_ITEM[] = "equip_item";
// A different entry from HasOneTimeOffer above, close as the names are; writing one leaves the
// other unchanged.
inline constexpr char ONE_TIME_OFFER[] = "one_time_offer";
inline constexpr char NOT_INAPP[] = "not_inapp";
inline constexpr char IS_PRENIUM[] = "is_prenium";
inline constexpr char TIME_PRENIUM[] = "time_prenium";
inline constexpr char TIME_CLAIM_DIAMOD_PRENIUM[] = "time_claim_diamod_prenium";
// Config::VersionFirstInstall reads and writes this entry and takes 0 for not yet stored. With a
// changed text, an old install would record the current versionCode as its first.
inline constexpr char VERSION_FIRST_INSTALL[] = "first_install_version";
inline constexpr char CARD_SHIP[] = "CardShip_";
// Ships and mini ships have prefixes of their own, so both may use the same id: CardShip_2 and
// CardMiniShip_2 stay apart.
inline constexpr char CARD_MINI_SHIP[] = "CardMiniShip_";
inline constexpr char RANK_SHIP[] = "RankShip_";
inline constexpr char RANK_MINI_SHIP[] = "RankMiniShip_";
inline constexpr char IS_WATCHED_VIDEO_OPEN_CHEST[] = "isWatchVideoOpenChest";
inline constexpr char TIME_WATCHED_VIDEO_OPEN_CHEST[] = "timeWatchVideoOpenChest";
inline constexpr char INDEX_RANDOM_SHIP_CHEST[] = "indexRandomShipChest";
// The text says MS where the constant says MINISHIP, so look through the code by the constant and
// through saved data by the text.
inline constexpr char INDEX_RANDOM_MINISHIP_CHEST[] = "indexRandomMSChest";
inline constexpr char INDEX_RANDOM_SUPPER_CHEST[] = "indexRandomSupperChest";
inline constexpr char NUM_SHIP_RENT[] = "numShipRent";
inline constexpr char ID_SHIP_RENT_SELECT[] = "idShipRentSelect";
inline constexpr char ID_RENT_SHIPNEW[] = "IDRentShipNew";
inline constexpr char INDEX_RANDOM_SHIP_PREMIUM[] = "indexRandomShipPremium";
inline constexpr char PACK_IAP_BOUGHT[] = "packIapBought";
// The name reads like a single flag, but the text is a prefix that leaves room for a suffix.
inline constexpr char IS_BOUGHT_SUPPLY_PACK[] = "bought_supply_";
inline constexpr char START_TIME_SAVE_SUPPLYPACK[] = "starttimeSupplyPack";
inline constexpr char TIME_START_APPEAR_STARTER_PACK[] = "time_start_starter_pack";
inline constexpr char TIME_FIRST_OPEN_GAME[] = "time_first_open_game";
inline constexpr char IS_CAME_TO_UPGRADE[] = "is_came_to_upgrade";
inline constexpr char IS_UPGRADED_SHIP_TUT[] = "is_upgrade_ship_tut";
inline constexpr char IS_CLICKED_PLAY_TUT[] = "is_click_play_tut";
inline constexpr char CLAIMD_UNLOCK_SHIP_SSCOLECTIONGIFTPACK[] = "Claim_UnlockShip_SSColectionGiftPackView_";
inline constexpr char CLAIMD_UNLOCK_MS_WSCOLECTIONGIFTPACK[] = "Claim_UnlockMiniShip_WSColectionGiftPackView_";
// The digit tells the three packs apart and the id follows the last underscore: id 5 in the first
// pack gives Claim_Boss_level_AdventureGiftPack1_5. A claim in one pack thus leaves the same id
// open in the others.
inline constexpr char CLAIMD_BOSS_LEVEL_ADVENTUREGIFTPACK_1[] = "Claim_Boss_level_AdventureGiftPack1_";
inline constexpr char CLAIMD_BOSS_LEVEL_ADVENTUREGIFTPACK_2[] = "Claim_Boss_level_AdventureGiftPack2_";
inline constexpr char CLAIMD_BOSS_LEVEL_ADVENTUREGIFTPACK_3[] = "Claim_Boss_level_AdventureGiftPack3_";
inline constexpr char TURN_WATCH_VIDEO_CLIAM_DIAMOD[] = "turn_watch_video_claim_diamod";
inline constexpr char LAST_TIME_WATCH_VIDEO_CLIAM_DIAMOD[] = "last_time_watch_video_claim_diamod";
inline constexpr char FIRST_TIME_OPEN_SHOP[] = "first_time_open_shop";
inline constexpr char HAS_NOTI_NEW_EVENT_IN_GAME[] = "has_noti_new_event_in_game";
inline constexpr char CURRENT_ID_REWARD_ONLINE[] = "current_id_reward_online";
inline constexpr char TIME_ONLINED_REWARD[] = "time_onlined";
inline constexpr char TIME_START_REWARD[] = "time_start_reward";
// Essence has its own count and time, so watching for it doesn't use up the turns kept under the
// diamod keys.
inline constexpr char TURN_WATCH_VIDEO_CLIAM_ESSENCE[] = "turn_watch_video_claim_essence";
inline constexpr char LAST_TIME_WATCH_VIDEO_CLIAM_ESSENCE[] = "last_time_watch_video_claim_essence";
inline constexpr char IS_SHOW_PACK_CONGATULATION[] = "IsShowPackCongradtulation";
inline constexpr char TYPE_PACK_CONGATULATION[] = "typePackCongradtulation";

// Products.
inline constexpr char BABY_DRAGON_SHIP_IAPID[] = "ssbabydragon";

// Keys of the remote configuration.
inline constexpr char REMOTE_CONFIG_LEVEL_HALEO[] = "Level_HaleoVR";
// A remote key must equal the one set up in the service letter for letter. The texts mix several
// styles, so none can be worked out from its constant's name.
inline constexpr char REMOTE_CONFIG_LEVEL_DORMEL[] = "LevelTestDormel";
inline constexpr char REMOTE_CONFIG_BUTTOM_PLAY_VIDEO_CORVYN[] = "ButtomPlayVideoCorvyn";
inline constexpr char REMOTE_CONFIG_OFFERWALL[] = "OfferWall";
inline constexpr char REMOTE_CONFIG_ON_NOTIFY[] = "On_Notify";
inline constexpr char REMOTE_CONFIG_ON_SALE_CRYSTAL[] = "On_Sale_Crystal";
inline constexpr char REMOTE_CONFIG_ON_BONUS_COIN_BOX_END_GAME[] = "On_Bonus_Coin_Box_End_Game";
inline constexpr char REMOTE_CONFIG_ON_NOTIFY_NEW_UPDATE[] = "On_Notify_New_Update";
inline constexpr char REMOTE_CONFIG_ON_NOTIFY_EVENT_NOEL[] = "On_Notify_Event_Noel";
inline constexpr char REMOTE_CONFIG_NEW_VERSION[] = "New_Version";
// The text begins with mum where the constant says MAX, as does the next one; copy it from here
// when setting up the service.
inline constexpr char REMOTE_CONFIG_MAX_PLAY_SHOW_POPUP_END_GAME[] = "mum_turn_play_show_popup_end_game";
inline constexpr char REMOTE_CONFIG_TURN_SHOW_STARTER_PACK_END_GAME[] = "mum_turn_show_starter_pack_end_game";
inline constexpr char REMOTE_CONFIG_HP_LEVEL[] = "hp_level_config";
inline constexpr char REMOTE_CONFIG_ENDGAME_SHOW_LEVEL[] = "Endgame_show_level";
inline constexpr char REMOTE_CONFIG_ENDGAME_SHOW_RATE[] = "Endgame_show_rate";
inline constexpr char REMOTE_CONFIG_DIFFICULTY_CALIBRATION[] = "Difficulty_calibration";
// This text begins with the whole of the key above, so a search by prefix finds both. Compare
// complete keys.
inline constexpr char REMOTE_CONFIG_DIFFICULTY_CALIBRATION_SEGMENTUSER[] = "Difficulty_calibration_segment_user";
inline constexpr char REMOTE_CONFIG_ADS_REWARD_PACK[] = "ads_reward_config";
// The text is just the word default, which turns up in many places, so look for its uses by the
// constant's name.
inline constexpr char REMOTE_CONFIG_HP_LEVEL_VALUE[] = "default";
inline constexpr char REMOTE_CONFIG_PLAY_WITH_ITEM[] = "Play_With_Item_Config";
inline constexpr char REMOTE_CONFIG_BONUS_COIN_END_GAME[] = "Caping_Pacing_Bonus_Coin_End_Game";
inline constexpr char REMOTE_CONFIG_INTER_END_GAME[] = "Caping_Pacing_Inter_End_Game";
// A separate setting from Caping_Pacing_Inter_End_Game above, though the endings agree; changing
// one in the service leaves the other as it was.
inline constexpr char REMOTE_CONFIG_ON_INTER_END_GAME[] = "On_Inter_End_Game";
inline constexpr char REMOTE_CONFIG_LUCKY_WHEEL_REWARD_TIME[] = "LUCKY_WHEEL_REWARD_TIME";
inline constexpr char REMOTE_CONFIG_OFF_SEGMENT[] = "Off_Segment";
inline constexpr char REMOTE_CONFIG_ON_SEGMENT_VIDEO[] = "On_Segment_Video";
inline constexpr char REMOTE_CONFIG_PERCENT_CHANGE_GRUOP[] = "Percent_Change_Gruop_Cofig";
// Lacks the REMOTE_CONFIG_ start of the other names in this group, so a search for that start
// passes it over.
inline constexpr char PERCENT_SALE_GEM[] = "Percent_Sale_Crystal";

// What analytics calls each spending.
inline constexpr char ACTION_SPENT_UPGRADE_SHIP[] = "spent_upgrade_ship";
// MS in the name becomes wing_ship in the text, and reports show the text.
inline constexpr char ACTION_SPENT_UPGRADE_MS[] = "spent_upgrade_wing_ship";
inline constexpr char ACTION_SPENT_RENT_SHIP[] = "spent_rent_ship";
inline constexpr char ACTION_SPENT_OPEN_CHEST[] = "spent_open_chest";
// The names go by grade and the texts by content: NORMAL is reported as ship, EPIC as wing_ship
// and LEGEND as all_supply.
inline constexpr char ACTION_SPENT_OPEN_CHEST_NORMAL[] = "spent_open_chest_ship";
inline constexpr char ACTION_SPENT_OPEN_CHEST_EPIC[] = "spent_open_chest_wing_ship";
inline constexpr char ACTION_SPENT_OPEN_CHEST_LEGEND[] = "spent_open_chest_all_supply";
inline constexpr char ACTION_SPENT_BUY_ENEGRY[] = "spent_buy_enegry";
inline constexpr char ACTION_SPENT_BUY_ITEM_BOMB[] = "spent_buy_bomb";
inline constexpr char ACTION_SPENT_BUY_ITEM_CANON[] = "spent_buy_canon";
inline constexpr char ACTION_SPENT_BUY_ITEM_SHIELD[] = "spent_buy_shield";
inline constexpr char ACTION_SPENT_BUY_ITEM_POW[] = "spent_buy_pow";
inline constexpr char ACTION_SPENT_EVOULUTION_SHIP[] = "spent_evolution_ship";
inline constexpr char ACTION_SPENT_EVOULUTION_MS[] = "spent_evolution_wing_ship";
inline constexpr char ACTION_SPENT_BUY_SHIP_EVOLUTION_PACK[] = "spent_evolution_ship_pack";
// Shortened to ws, where the other MS actions write wing_ship, so a report filtered by wing_ship
// leaves this one out.
inline constexpr char ACTION_SPENT_BUY_MS_EVOLUTION_PACK[] = "spent_evolution_ws_pack";
inline constexpr char ACTION_SPENT_RESPAWN[] = "spent_respawn";
inline constexpr char ACTION_SPENT_UNLOCK_SHIP[] = "spent_unlock_ship";

// And each earning.
inline constexpr char ACTION_EARN_MISSION_MODE_EASY[] = "earn_mission_mode_easy";
// The mode is built into the text, so a further mode needs a constant of its own.
inline constexpr char ACTION_EARN_MISSION_MODE_NORMAL[] = "earn_mission_mode_normal";
inline constexpr char ACTION_EARN_MISSION_MODE_HARD[] = "earn_mission_mode_hard";
inline constexpr char ACTION_EARN_OPEN_CHEST[] = "earn_open_chest";
inline constexpr char ACTION_EARN_LUCKY_WHEEL[] = "earn_lucky_wheel";
inline constexpr char ACTION_EARN_DAILY_QUEST[] = "earn_daily_quest";
inline constexpr char ACTION_EARN_DAILY_LOGIN[] = "earn_daily_login";
inline constexpr char ACTION_EARN_IAP[] = "earn_iap";
inline constexpr char ACTION_EARN_QUEST_IAP[] = "earn_quest_iap";
inline constexpr char ACTION_EARN_CHEST_VIDEO_IN_GAME[] = "earn_chest_video_in_game";

// Where advertisements are shown.
inline constexpr char GET_ENEGRY_WATCH_VIDEO[] = "get_enegry";
inline constexpr char RESPAWN_WATCH_VIDEO[] = "respawn_play";
// Diamod in the name is crystal in the text, the same word that GetNameItem returns for
// ItemType::Diamod.
inline constexpr char GET_DIAMOD_SHOP_WATCH_VIDEO[] = "get_crystal_in_shop";
inline constexpr char OPEN_CHEST_ENLESS_MODE_WATCH_VIDEO[] = "open_chest_enless";
inline constexpr char DOUBLE_COIN_END_GAME_WATCH_VIDEO[] = "double_coin_end_game";
inline constexpr char LUCKY_WHEEL_WATCH_VIDEO[] = "lucky_wheel";
inline constexpr char OPEN_CHEST_WATCH_VIDEO[] = "open_chest";
inline constexpr char DAILY_DEAL_WATCH_VIDEO[] = "get_crystal_daily_deal";
inline constexpr char RENT_SHIP_WATCH_VIDEO[] = "rent_ship";
inline constexpr char PACK_MAIN_HOME_WATCH_VIDEO[] = "video_main_home";
// The three texts from here on begin with the whole of video_main_home, so a report that matches
// by prefix would add them to the general placement.
inline constexpr char PACK_MAIN_HOME_WATCH_VIDEO_COIN[] = "video_main_home_coin";
inline constexpr char PACK_MAIN_HOME_WATCH_VIDEO_CRYSTAL[] = "video_main_home_crystal";
inline constexpr char PACK_MAIN_HOME_WATCH_VIDEO_CARD[] = "video_main_home_card";
inline constexpr char PLAY_RANDOM_ITEM_WATCH_VIDEO[] = "play_with_item";
// The ending splits the placement by mode, while play_with_item itself stays a placement of its
// own.
inline constexpr char PLAY_RANDOM_ITEM_WATCH_VIDEO_ENDLESS[] = "play_with_item_endless";
inline constexpr char PLAY_RANDOM_ITEM_WATCH_VIDEO_MISSION[] = "play_with_item_mission";
inline constexpr char PLAY_RANDOM_ITEM_WATCH_VIDEO_BOSS5[] = "play_with_item_boss5";
inline constexpr char OPEN_CHEST_VIDEO_IN_GAME[] = "open_chest_video_in_game";
inline constexpr char BONUS_COIN_END_GAME_WATCH_VIDEO[] = "bonus_coin_end_game";
// Begins with a capital, unlike the watch-video texts above; the case is part of the name.
inline constexpr char INTERSTITIAL_END_GAME[] = "Interstitial_end_game";
inline constexpr char INTERSTITIAL_BACKFILL_REWARD[] = "Interstitial_backfill_rewards";
inline constexpr char NAME_EVENT_OFFERWALL[] = "FreeCrystal";

// Inline makes each of these a single object for the whole program, however many sources include
// the header. They are const and not constexpr, so they may be set up at start-up, and another
// global's initialiser shouldn't count on them.
inline const Layer DEAD_ZONE_LAYER{"DeadZone"}, PLAYER_EAT_ITEM_LAYER{"PlayerEatItem"};
// ValueManager::LayerManger names the same three layers, with LAYER_ENEMY_BULLET for
// LAYER_BULLET_ENEMY. A layer renamed in the engine has to change in both places.
inline const Layer LAYER_PLAYER{"Player"}, LAYER_ENEMY{"Enemy"}, LAYER_BULLET_ENEMY{"EnemyBullet"};
// The same text as ValueManager::TagManager::TAG_ENEMYBOSS, and it has to change together with it.
inline constexpr char TAG_BOSS[] = "EnemyBoss";

/// The text keys of the bosses' names.
inline constexpr const char* NameBoss[] = {"s_KingCrab",       "s_FireBat",    "s_DiceLord",      "s_SpaceLion",
                                           "s_DeadDrone",      "s_MarsInsect", "s_IceSpider",     "s_HellWheel",
                                           "s_SSInvincible",   "s_StarFinder", "s_BSStriker",     "s_TheMantis",
                                           "s_Marauder",       "s_QueenBee",   "s_FrozenThrone",  "s_Pixel War",
                                           "s_StrikerBrother", "s_ThugFlower", "s_ImortalAnubis", "s_theCentipede"};

/// "1,234.5": thousands apart, and at most two decimals.
std::string StringPretty(double number);
/// Only "yellow" and "green" colour it.
std::string StringColor(const std::string& text, std::string_view color);
// Unlike StringColor, this puts whatever it is given between the quotes, so pass the complete
// value with its # sign, such as the result of ToRGBHex.
std::string StringColorHexan(const std::string& text, std::string_view hexan);
// Channels are held to 0..1 and cut down to whole numbers, and only red, green and blue are
// written: (1, 0.5, 0) gives #FF7F00, as 127.5 becomes 127.
std::string ToRGBHex(Color color);
/// In English; empty for a kind with no name.
std::string GetNameItem(ItemType kind);

}  // namespace StringHelper
