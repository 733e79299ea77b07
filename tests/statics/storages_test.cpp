/*
 * Checks that sprite and staff skin lookups return the stored entry and that an id, place or kind
 * without one gives null, or black for a colour, instead of failing.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "statics/storages/sprite_storage.h"
#include "statics/storages/staff_skin_storage.h"

namespace {

SpritePtr AnySprite() { return Sprite::FromBitmap(Bitmap(1, 1)); }
StaffSkinPtr AnySkin() { return std::make_shared<StaffSkinSrc>(); }

TEST(SpriteStorage, AKindWithoutEntriesAnswersNothingAndLeavesTheOthersAlone) {
    SpriteStorage storage;
    const SpritePtr note = AnySprite();
    storage.moneySpriteSrcs.Add(MoneyId::Money_0, note);
    // A second entry under the same id is ignored; the lookup below must still return the first.
    storage.moneySpriteSrcs.Add(MoneyId::Money_0, AnySprite());

    EXPECT_EQ(storage.Get(SpriteId::Money_0), nullptr);
    EXPECT_EQ(storage.Get(ColorId::Stage3), Color::BLACK);
    EXPECT_EQ(storage.Get(MoneyId::Money_0), note);
    EXPECT_EQ(storage.Get(MoneyId::Money_1), nullptr);
}

TEST(StaffSkinStorage, SkinsAreFoundByGradeAndPlaceAndGapsKeepTheirIds) {
    StaffSkinStorage storage;
    storage.staffSkins.unknownStaffSkinSrc = AnySkin();
    // The second magic skin is missing on purpose. Later skins must not move up into the gap, so
    // Magic_Skin03 still reaches index 2.
    storage.staffSkins.magicStaffSkinSrc = {AnySkin(), nullptr, AnySkin()};
    storage.staffSkins.legendStaffSkinSrc.assign(11, AnySkin());
    storage.stageStaffSkins = {{}, {{AnySkin(), AnySkin()}}};
    storage.staffGrades.assign(4, AnySprite());

    EXPECT_EQ(storage.GetStaffSkinData(StaffSkinId::Unknown), storage.staffSkins.unknownStaffSkinSrc);
    EXPECT_EQ(storage.GetStaffSkinData(StaffSkinId::Magic_Skin03), storage.staffSkins.magicStaffSkinSrc[2]);
    for (int id : {-1, 1, 1000, 1002, 1004, 3011, 4001}) EXPECT_EQ(storage.GetStaffSkinData(id), nullptr) << id;

    EXPECT_EQ(storage.GetStageStaffSkinData(1, 1), storage.stageStaffSkins[1].staffSkinSrc[1]);
    // Stage 1 has two skins, so place 2 is one past the end.
    EXPECT_EQ(storage.GetStageStaffSkinData(1, 2), nullptr);
    EXPECT_EQ(storage.GetStageStaffSkinData(1000, 0), nullptr);
    EXPECT_NE(storage.GetStaffGradeSprite(EStaffGradeType::Epic), nullptr);
    EXPECT_EQ(storage.GetStaffGradeSprite(EStaffGradeType::Legend), nullptr);
}

}  // namespace
