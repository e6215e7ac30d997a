/*
 * Builds one fixed list of text keys, each paired with a flag that tells whether the key was
 * listed as taking an argument. Two hand-written arrays supply most keys, and two short loops add
 * the numbered tutorial ones. The list is made on the first call and kept, so later calls only
 * return a reference to it.
 */
#include "core/data/TextKeys.hpp"

namespace delve {

const std::vector<TextKey>& GameTextKeys() {
    // The lambda runs once, when control first gets here, and the language makes that
    // initialisation thread-safe. The vector is const and lives until the program ends, so callers
    // may keep the reference and need no lock to read it.
    static const std::vector<TextKey> keys = [] {
        // These 29 keys get the flag true. Which array a key stands in is the only thing that sets
        // its flag, so a text that gains or loses its argument must have its key moved to the
        // other array.
        const char* withArgument[] = {
            "UI_TakeDmg",           "UI_DefeatEnemy",   "UI_LvUp",
            "UI_HpHealed",          "UI_StomachFilled", "UI_BasementFloor",
            "UI_BestFloor",         "UI_EquipItem",     "UI_RemoveItem",
            "UI_ItemForged",        "UI_ReachedLimit",  "UI_ReadBook",
            "UI_SwingWand",         "UI_InvIsFull",     "UI_DiscardItem",
            "UI_CannotForge",       "UI_NoMoreForge",   "UI_GotItem",
            "UI_ItemEvolved",       "UI_ItemPurchased", "UI_SetToShortcut",
            "UI_SaveRestored",      "UI_SaveDamaged",   "UI_SaveFailed",
            "UI_OldSaveUnreadable", "UI_DeathBy",       "UI_DeathLevel",
            "UI_DeathRestart",      "UI_EqpRing"};
        // These 81 keys get the flag false. Nothing here looks for repeats, so a key written in
        // both arrays would appear twice in the result with opposite flags. Spelling is passed on
        // unchanged, as with the ALART_ prefix, so correcting a key here alone would make it a
        // different key.
        const char* plain[] = {"UI_Starving",
                               "UI_Hp",
                               "UI_Stomach",
                               "UI_Atk",
                               "UI_Def",
                               "UI_HeroDied",
                               "UI_NotEnoughMoney",
                               "UI_DeepestFloor",
                               "UI_IdleReward",
                               "UI_NotEnoughStone",
                               "UI_ItemIsLimitAlready",
                               "UI_NothingHappened",
                               "UI_Equip",
                               "UI_Remove",
                               "UI_EqpWeapon",
                               "UI_EqpShield",
                               "UI_SPAcc",
                               "UI_SettingRestart",
                               "UI_SettingRestartDes",
                               "UI_SettingReturn",
                               "UI_SettingReturnDes",
                               "UI_SettingSound",
                               "UI_SettingSe",
                               "UI_SettingBgm",
                               "UI_SettingSoundDes",
                               "UI_SettingHowTo",
                               "UI_SettingHowToDes",
                               "UI_GetReward",
                               "UI_Tweet",
                               "UI_ItemNotNow",
                               "UI_NotEnoughItemStock",
                               "UI_NoEqpSelItem",
                               "UI_NoCraftBaseItem",
                               "UI_NoScSelItem",
                               "UI_Use",
                               "UI_Discard",
                               "UI_Shortcut",
                               "UI_SelectSlot",
                               "UI_MenuDungeon",
                               "UI_MenuItem",
                               "UI_MenuStore",
                               "UI_MenuCraft",
                               "UI_MenuSettings",
                               "UI_Cancel",
                               "UI_CraftBase",
                               "UI_CraftMat",
                               "UI_CraftResult",
                               "UI_CraftDes",
                               "UI_DoCraft",
                               "UI_SelectItem",
                               "UI_SelectCraftItem",
                               "UI_Buy",
                               "ALART_AdNotReady",
                               "UI_IAPLabel",
                               "UI_IAPPurchased",
                               "UI_IAPFailed",
                               "Tuto_HowTo",
                               "UI_SaveRepaired",
                               "UI_Tagline",
                               "UI_Start",
                               "UI_Privacy",
                               "UI_Loading",
                               "UI_BackToTitle",
                               "UI_DeathStarved",
                               "UI_DeathGaveUp",
                               "UI_DeathKept",
                               "UI_Stats",
                               "UI_StatTime",
                               "UI_StatFloors",
                               "UI_StatDeepest",
                               "UI_StatDeaths",
                               "UI_StatCause",
                               "UI_StatEnemies",
                               "UI_StatBosses",
                               "UI_StatCoinsEarned",
                               "UI_StatCoinsSpent",
                               "UI_StatStonesEarned",
                               "UI_StatStonesSpent",
                               "UI_StatFound",
                               "UI_StatCrafted",
                               "UI_StatBought"};
        // The order of the result is fixed: the argument keys at positions 0 to 28, the plain ones
        // at 29 to 109, then ten labels and ten descriptions, 130 in all.
        std::vector<TextKey> out;
        for (const char* k : withArgument)
            out.push_back({k, true});
        for (const char* k : plain)
            out.push_back({k, false});
        // Produces Tuto_Label0 to Tuto_Label9, and the loop below does the same for Tuto_Des. The
        // two limits are separate, so a further tutorial page with both a label and a description
        // needs both raised.
        for (int i = 0; i < 10; ++i)
            out.push_back({"Tuto_Label" + std::to_string(i), false});
        for (int i = 0; i < 10; ++i)
            out.push_back({"Tuto_Des" + std::to_string(i), false});
        return out;
    }();
    return keys;
}

}  // namespace delve
