/*
 * Checks the art that is made in code: shapes, meshes, figures and pictures are built or painted,
 * then measured, with no stored image to compare against. Shapes are judged by volume and extent,
 * in full and again in the plainer form that they take while a PlainShapes object is alive. Meshes
 * are checked for being shared and for being built late, by counting how often a recipe runs. The
 * tests on Play launch the game first, because they compare looks and foods with the data of its
 * stages. The last ones go through the ids of the storages and ask that each has something to
 * show.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content/content.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/service.h"
#include "content/models/items/currency.h"
#include "content/models/items/items.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/models/places/buildings.h"
#include "content/pictures/catalogue.h"
#include "content/stages/surfaces.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "framework/gameplay/stage_item_helper.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/material_storage.h"
#include "statics/storages/mesh_storage.h"
#include "statics/storages/sprite_storage.h"
#include "statics/storages/staff_skin_storage.h"
#include "support/engine/engine_test.h"
#include "support/play.h"
#include "world/player/skins/skin_manager.h"

using palette::RED;

namespace {

using Art = EngineTest;

// Comes out right only for a surface that is closed and faces outwards, the more surely away from the origin.
float Volume(const Model& shape) {
    // Moving a closed surface does not change its volume, but it does change the sum if a face is
    // missing. The shift makes such a gap show even in a shape around the origin.
    const Model model = shape.At(3, 2, 1);
    const auto corner = [&](size_t i) { return model.Vertices()[model.Indices()[i]].position; };
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron that it forms with the origin. Faces
    // turned away from the origin add and those turned towards it subtract, so a shape that is
    // inside out comes out negative.
    for (size_t i = 0; i < model.Indices().size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

// Each with the volume that it encloses.
std::vector<std::tuple<const char*, Model, float>> Shapes() {
    const Model cube = Box({1, 1, 1}, RED);
    // The volumes follow from geometry. The capsule's ends are 5 apart, as its offsets are 3 and
    // 4, so with radius 1 it holds 5π for the middle and 4.19 for the two caps, 19.9 together. The
    // cube mirrored twice becomes four cubes, and the taper from 3 to 1 averages 2. The clockwise
    // outline must still give a prism that faces outwards.
    return {
        {"box", Box({1, 2, 3}, RED), 6},
        {"rounded box", RoundedBox({1, 2, 3}, RED, 0.1f), 5.95f},
        {"slab", Slab({2, 0.5f, 2}, RED, 0.2f), 1.98f},
        {"plate", Plate(2, 1, RED, 0.1f, 0.5f), 1},
        {"cone", Cone(1, 0, 3, RED), 3.14f},
        {"dome", Dome(1, 1, RED), 2.09f},
        {"sphere", Sphere(1, RED), 4.19f},
        {"torus", Torus(2, 0.5f, RED), 9.87f},
        {"capsule", Capsule({0, 0, 0}, {0, -3, 4}, 1, RED), 19.9f},
        {"lathe", Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, RED), 3.14f},
        {"clockwise prism", Prism({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}, 1, RED), 4},
        {"mirrored", cube.At(2, 0, 0).Mirrored().MirroredZ(), 4},
        {"tapered", cube.Tapered(3, 1), 2},
    };
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // The 6 percent leave room for flat facets, which cut a little off round shapes: the sphere
    // may miss 4.19 by about 0.25.
    for (const auto& [name, model, volume] : Shapes()) EXPECT_NEAR(Volume(model), volume, volume * 0.06f) << name;
}

// Within a share of the full form's largest extent.
void ExpectSameRoom(const Model& plain, const Model& full, float share, const std::string& name) {
    const Vec3 size = full.Max() - full.Min();
    // One tolerance serves all three axes: for a slab of 2 by 0.5 by 2 and a share of 0.05 it is
    // 0.1, also for the height. Both ends are compared, so a form of the right size in the wrong
    // place fails too.
    const float tolerance = share * std::max({size.x, size.y, size.z});
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(plain.Min()[axis], full.Min()[axis], tolerance) << name << ", axis " << axis;
        EXPECT_NEAR(plain.Max()[axis], full.Max()[axis], tolerance) << name << ", axis " << axis;
    }
}

TEST_F(Art, ThePlainFormsOfShapesAreClosedTooAndDrawnAtTheLowestLevelOnly) {
    // Built before the plain forms are switched on, as the recipes heed the switch at the time
    // they run.
    const auto full = Shapes();
    {
        // Works by being alive: shapes made before the end of this block are plain, and those
        // after it are full again.
        const PlainShapes plain;
        const auto plainer = Shapes();
        for (size_t i = 0; i < full.size(); ++i) {
            const auto& [name, model, volume] = plainer[i];
            // Fewer sides cut more off a round shape, so the margin is wider than for the full
            // forms.
            EXPECT_NEAR(Volume(model), volume, volume * 0.2f) << name;
            ExpectSameRoom(model, std::get<1>(full[i]), 0.05f, name);
        }
    }
    // The recipe runs for both levels of detail. The low one must have fewer than half of the
    // triangles, while the mesh itself keeps them all.
    const MeshPtr ball = LazyMesh([] { return Sphere(1, RED); });
    ASSERT_TRUE(ball->LowDetail());
    EXPECT_LT(ball->LowDetail()->TriangleCount() * 2, ball->TriangleCount());
    EXPECT_EQ(ball->TriangleCount(), Sphere(1, RED).TriangleCount());
    // A shape that was given few sides keeps them.
    const MeshPtr nut = LazyMesh([] { return Cylinder(1, 1, RED, 6); });
    EXPECT_EQ(nut->LowDetail()->TriangleCount(), nut->TriangleCount());
}

// What the busiest frames are full of has plainer forms made by hand, which still fill the room of the full ones.
TEST_F(Art, PeopleFoodMoneyAndFloorsHaveMuchPlainerForms) {
    // Recipes rather than finished models, because each is run twice, without and with the plain
    // forms.
    const std::pair<const char*, std::function<Model()>> recipes[] = {
        {"head with curls", [] { return HeadModel(wardrobe::Customer(11)); }},
        {"head with a bob", [] { return HeadModel(wardrobe::Customer(2)); }},
        {"arm in long sleeves", [] { return ArmModel(wardrobe::Customer(7)); }},
        {"arm in short sleeves", [] { return ArmModel(wardrobe::Customer(0)); }},
        {"bundle of notes", [] { return Banknotes(RED); }},
        {"layer of a money pile", [] { return BanknoteLayer(RED); }},
        {"cupcake", [] { return ItemModel(ItemType::Zerazo10); }},
        {"pineapple drink", [] { return ItemModel(ItemType::PineappleJuice); }},
        {"hot dog", [] { return ItemModel(ItemType::Hotdog); }},
        {"carrot cake", [] { return ItemModel(ItemType::CarrotCake); }},
        {"town house", [] { return TownhouseModel(RED); }},
        {"tiled floor", [] { return PatchModel({Surface::Tiles, {-3, -2}, {3, 2}}, ThemeOf(0)); }},
        {"gravel", [] { return PatchModel({Surface::Gravel, {-3, -2}, {3, 2}}, ThemeOf(0)); }},
    };
    for (const auto& [name, recipe] : recipes) {
        const Model full = recipe();
        // Declared after the full model and before the plainer one; in another order both would
        // come out alike.
        const PlainShapes plain;
        const Model plainer = recipe();
        // A full form of 500 triangles has to come down to fewer than 300.
        EXPECT_LT(plainer.TriangleCount(), full.TriangleCount() * 0.6) << name;
        ExpectSameRoom(plainer, full, 0.15f, name);
    }
}

// Counts how often the recipe below has run. It is kept per run, so that one test's loaves do not
// show up in the next.
struct Bakery {
    int baked = 0;
};

Model Loaf(float length) {
    ++PerRun<Bakery>().baked;
    return Box({length, 1, 1}, RED);
}

TEST_F(Art, AMeshIsSharedByItsArgumentsAndBuiltOnceWhenLookedInto) {
    // Putting the mesh into the scene and stepping a frame must not build it yet.
    const MeshPtr mesh = AddModel({}, "Loaf", MeshOf(Loaf, 2))->mesh;
    Step();
    // The recipe together with its arguments is the key: the same length gives the very same mesh,
    // another length a different one.
    EXPECT_EQ(MeshOf(Loaf, 2), mesh);
    EXPECT_NE(MeshOf(Loaf, 3), mesh);
    EXPECT_EQ(PerRun<Bakery>().baked, 0);

    // The first question about its shape builds the mesh, and the second is answered from what was
    // built. The 12 triangles are two for each of the box's six sides.
    EXPECT_EQ(mesh->LocalBounds().Size(), Vec3(2, 1, 1));
    EXPECT_EQ(mesh->TriangleCount(), 12u);
    EXPECT_EQ(PerRun<Bakery>().baked, 1);
}

TEST_F(Art, MeshesMadeAheadAreMadeOneAFrameWithTheirPieces) {
    const MeshPtr loaf = MeshOf(Loaf, 2), jointed = Mesh::Create({.pieces = {MeshOf(Loaf, 3), MeshOf(Loaf, 4)}});
    const MeshPtr ahead[] = {loaf, jointed, loaf};
    MakeAhead(ahead);
    EXPECT_EQ(PerRun<Bakery>().baked, 0);
    // The first frame bakes the loaf. The second makes the jointed mesh with both of its pieces, 1
    // + 2 = 3. The loaf's second entry in the list costs nothing, and after that there is nothing
    // left to make.
    for (const int baked : {1, 3, 3, 3}) {
        Step();
        EXPECT_EQ(PerRun<Bakery>().baked, baked);
    }
    // Looking into a piece now must not bake it again, as the count below confirms.
    EXPECT_EQ(jointed->Pieces()[1]->LocalBounds().Size(), Vec3(4, 1, 1));
    EXPECT_EQ(PerRun<Bakery>().baked, 3);
}

TEST(Models, ItemsStackAtTheirStatedHeightAndAreCheapToDraw) {
    for (ItemType type : EnumValues<ItemType>()) {
        const Model model = ItemModel(type);
        const Vec3 size = ItemSize(type);
        SCOPED_TRACE(EnumName(type));
        // Items are stacked by their stated height, so they must stand on 0 and nearly fill that
        // height. One stated as 0.5 high may end between 0.42 and 0.62; ending lower would leave a
        // gap in the stack.
        EXPECT_NEAR(model.Min().y, 0, 0.02f);
        EXPECT_GT(model.Max().y, size.y - 0.08f);
        // A straw or a cherry may reach into the item above.
        EXPECT_LT(model.Max().y, size.y + 0.12f);
        EXPECT_LT(model.Max().x - model.Min().x, size.x + 0.08f);
        EXPECT_LE(model.TriangleCount(), 600u);
    }
}

TEST(Models, StationsKeepToTheirFootprintInEveryGrade) {
    // The machine's recipe also needs an item, which the lambda fixes so that it fits the same
    // function type as the others.
    const std::pair<Model (*)(Style), Vec3> stations[] = {
        {CounterModel, COUNTER_SIZE},
        {KioskModel, KIOSK_SIZE},
        {PackagingTableModel, PACKAGING_TABLE_SIZE},
        {TakeOutTableModel, TAKE_OUT_TABLE_SIZE},
        {ShowCaseModel, SHOW_CASE_SIZE},
        {[](Style style) { return MachineModel(style, ItemType::Zerazo1); }, MACHINE_SIZE}};
    for (const auto& [recipe, size] : stations) {
        // A higher grade may change the look and the height, but the width and depth have to stay,
        // within 0.1.
        for (int grade = 0; grade < FACILITY_GRADES; ++grade) {
            const Model model = recipe({.grade = grade});
            EXPECT_NEAR(model.Max().x - model.Min().x, size.x, 0.1f);
            EXPECT_NEAR(model.Max().z - model.Min().z, size.z, 0.1f);
        }
    }
}

TEST_F(Art, APersonCarriesWhileRunningSitsOnSeatsAndChangesClothes) {
    const Ref<Transform> holder = AddAnchor({}, "Holder");
    // The figure is put together while its holder is switched off and wakes when that is switched
    // on, so it must work when it was built inactive.
    holder->gameObject->SetActive(false);
    const PersonParts person = AddPerson(holder, wardrobe::Customer(0));
    holder->gameObject->SetActive(true);
    const Ref<Transform> body = person.outfit->transform;
    const Ref<Transform> leg = body->Find("LegR");

    person.animator->SetBool("Run", true);
    person.animator->SetFloat("Carry", 1);
    // Half a second lets the blend into the new pose settle before it is measured.
    RunFor(0.5f);
    float stride = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // The forward part of the leg's upward direction is the sine of its swing, so more than
        // 0.4 means a swing of over 23 degrees. The largest of 30 frames is taken, since the leg
        // passes through upright in between.
        stride = std::max(stride, leg->Up().z);
        // Checked in each frame, because the hand has to stay at the load while the legs run.
        EXPECT_LT(glm::distance(person.rightHand->Position(), CARRY_POINT), 0.45f);
    }
    EXPECT_GT(stride, 0.4f);

    person.animator->Reset();
    person.animator->SetBool("BarSit", true);
    person.animator->SetBool("Phone", true);
    RunFor(0.5f);
    EXPECT_NEAR(body->Position().y, BAR_SEAT_HEIGHT, 0.1f);
    // The first child of the right hand is shown just while the phone pose is set, and it must be
    // hidden again afterwards.
    EXPECT_TRUE(person.rightHand->GetChild(0)->gameObject->ActiveSelf());
    person.animator->SetBool("BarSit", false);
    person.animator->SetBool("Phone", false);
    RunFor(0.5f);
    // Standing up has to bring the hips back almost exactly, or errors would add up with each
    // sitting.
    EXPECT_NEAR(body->Position().y, HIPS.y, 0.001f);
    EXPECT_FALSE(person.rightHand->GetChild(0)->gameObject->ActiveSelf());

    const PersonLook vip = wardrobe::VipCustomer(0);
    person.outfit->SetSharedMesh(OutfitWithHatMesh(vip));
    // Setting the outfit's mesh changes the head as well. The comparison by identity works because
    // equal looks share one mesh.
    EXPECT_EQ(body->Find("Head")->gameObject->GetComponent<MeshRenderer>()->mesh, MeshOf(HeadWithHatModel, vip));
}

// Otherwise balloons and signs would show a food that the stage does not sell.
TEST_F(Play, EachThemeShowsTheFoodsOfItsStage) {
    game.Launch();
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.stageId);
        const Statics::StageData* stage = Statics::StageData::OfStage(theme.stageId);
        // Ends the test when a theme has no stage data, since the lines below read from it.
        ASSERT_TRUE(stage);
        // Goes from a slot in the stage's list to its kind of food, and from there to the item
        // that this stage sells as that kind.
        const auto sold = [&](int slot) {
            return Common::Helper::GetStageItemType(theme.stageId, stage->FoodType().at(slot));
        };
        EXPECT_EQ(theme.signature, sold(0));
        // Event stages have their second food in slot 1, the others in slot 3.
        EXPECT_EQ(theme.secondFood, sold(stage->event_stage ? 1 : 3));
        EXPECT_EQ(theme.package, Common::Helper::GetStagePackageType(theme.stageId));
    }
}

// In a crowd the chef is told apart by what he wears: the uniform that each stage puts on him has a hat that none of
// that stage's guests wears, or, bare-headed, a garment that none wears. Copper Kettle's cowhand wore the cowboy hat of
// the guests in Maple Diner's fashion, and in a crowd of them his tunic alone did not set him apart.
TEST_F(Play, EveryStagesUniformSetsTheChefApartFromItsGuests) {
    game.Launch();
    const std::span<const wardrobe::Fashion> fashions = wardrobe::Fashions();
    for (int stage = 0; stage < std::ssize(fashions); ++stage) {
        // Collected anew for each stage, as the guests differ from one to the next.
        std::set<Clothes> clothes;
        std::set<Hat> hats;
        const auto wears = [&](const PersonLook& look) {
            clothes.insert(look.clothes);
            hats.insert(look.hat);
        };
        for (int index = 0; index < wardrobe::CUSTOMER_LOOKS; ++index) {
            wears(wardrobe::Customer(index));
            wears(wardrobe::VipCustomer(index));
        }
        // Guests keep the fashions of the earlier stages too: at index 2 they may wear fashions 0,
        // 1 and 2, so the chef must differ from all three.
        for (int fashion = 0; fashion <= stage; ++fashion)
            wears({.clothes = fashions[fashion].clothes, .hat = fashions[fashion].hat});
        const int skin = Skins().ApplyIndex(stage);
        const PersonLook uniform = wardrobe::PlayerSkin(skin);
        // With a hat on, the hat alone decides, even if a guest wears the same garment. The
        // garment counts when the uniform has no hat.
        EXPECT_TRUE(uniform.hat == Hat::None ? !clothes.contains(uniform.clothes) : !hats.contains(uniform.hat))
            << "stage " << stage + 1 << ": the guests wear the " << (uniform.hat == Hat::None ? "garment" : "hat")
            << " of skin " << skin + 1;
    }
}

// Nor may anyone who works there pass for him: at a glance a figure is told by the colour of the hat on its big head,
// and none of a stage's own workers, at any level, nor any member of staff that can be drawn wears a hat in the colour
// of the chef's. Café Lavande's cashier, in the stage's purple, passed for the chef in his purple beret.
TEST_F(Play, NoWorkerWearsAHatInTheColourOfTheChefsUniform) {
    game.Launch();
    // How many members of staff are checked in each grade. Grades start at 1, so grade 1 finds its
    // 30 at index 0.
    constexpr int STAFF_DRAWN[] = {30, 20, 20, 10};
    for (int stage = 0; stage < MAIN_THEME_COUNT; ++stage) {
        const int skin = Skins().ApplyIndex(stage);
        const PersonLook uniform = wardrobe::PlayerSkin(skin);
        const auto expectApart = [&](const PersonLook& worker, const std::string& who) {
            // A bare-headed worker passes whatever hat colour the look holds.
            EXPECT_TRUE(worker.hat == Hat::None || worker.hatColor != uniform.hatColor)
                << "stage " << stage + 1 << ": " << who << " wears a hat in the colour of skin " << skin + 1;
        };
        for (int level = 0; level < wardrobe::WORKER_LEVELS; ++level)
            expectApart(wardrobe::Worker(ThemeOf(stage), level), fmt::format("the worker of level {}", level));
        for (int grade = 1; grade <= std::ssize(STAFF_DRAWN); ++grade)
            for (int index = 0; index < STAFF_DRAWN[grade - 1]; ++index)
                expectApart(wardrobe::Staff(grade, index), fmt::format("the staff {} of grade {}", index, grade));
    }
}

template <class Id>
void ExpectEveryId(const auto& storage, const auto& check) {
    for (Id id : EnumValues<Id>()) {
        SCOPED_TRACE(EnumName(id));
        // These two names mark no entry and the number of entries, so there is no asset to ask
        // for.
        if (EnumName(id) == "None" || EnumName(id) == "Total") continue;
        const auto asset = storage.Get(id);
        // Ends the helper at the first id without an asset, and the later ids of that type are
        // then not looked at.
        ASSERT_TRUE(asset);
        check(*asset);
    }
}

void ExpectVisible(const Sprite& sprite) {
    const Bitmap bitmap = sprite.Paint(32, 32);
    // More than 150 of the 32 * 32 = 1024 pixels must be over half opaque, so a nearly empty
    // picture fails.
    EXPECT_GT(std::ranges::count_if(bitmap.Pixels(), [](Color32 pixel) { return pixel.a > 128; }), 150);
}

// What colour a picture draws in, the grey that it holds taken away: the mean of its pixels, by how opaque each is,
// less their brightness.
Vec3 Tint(const Sprite& sprite) {
    const Bitmap bitmap = sprite.Paint(32, 32);
    Vec3 sum(0);
    float weight = 0;
    for (const Color32 pixel : bitmap.Pixels()) {
        // Weighting by opacity keeps the colour stored in clear pixels out of the mean.
        sum += Vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(pixel.a);
        weight += pixel.a;
    }
    // The lower bound of 1 avoids dividing by zero for a picture that is wholly clear, which then
    // has no tint.
    const Vec3 mean = sum / std::max(weight, 1.f);
    // A mean of (200, 100, 60) has a brightness of 120 and leaves (80, -20, -60). Any pure grey
    // leaves zero, so the length tells how colourful a picture is and the direction tells its hue.
    return mean - Vec3((mean.r + mean.g + mean.b) / 3);
}

// A price that cannot be paid yet shows its stage's own note, paler: greyed, every stage's note looked alike, and on a
// pink-cash stage the player's office seemed to ask for the first stage's green.
TEST_F(Art, ANoteThatCannotBePaidYetKeepsItsStagesColour) {
    constexpr int MONEY_KINDS = 10;
    // The first is a cosine: 0.95 allows about 18 degrees between the two tints. The second is a
    // share of length: if the paid note's tint is 102 long, the paler one must keep more than
    // about 31.
    constexpr float SAME_HUE = 0.95f, LEAST_KEPT = 0.3f;
    RegisterContent();
    const SpriteStorage& sprites = *Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    const auto tint = [&](std::string_view style, int index) {
        const std::optional<MoneyId> id = ParseEnum<MoneyId>(fmt::format("{}_{}", style, index));
        EXPECT_TRUE(id) << style << " " << index;
        // An id that cannot be parsed has already failed the test, and a tint of zero lets the
        // loop go on to the other notes.
        return id ? Tint(*sprites.Get(*id)) : Vec3(0);
    };
    for (int kind = 0; kind < MONEY_KINDS; ++kind) {
        const Vec3 paid = tint("MoneyRect", kind), dead = tint("MoneyRectDisable", kind);
        EXPECT_GT(glm::dot(glm::normalize(dead), glm::normalize(paid)), SAME_HUE)
            << "the note of money " << kind << " that cannot be paid is drawn in another colour";
        EXPECT_GT(glm::length(dead), LEAST_KEPT * glm::length(paid))
            << "the note of money " << kind << " that cannot be paid is nearly grey";
    }
}

TEST_F(Art, EveryIdOfTheShippedStoragesHasSomethingToShow) {
    RegisterContent();
    const SpriteStorage& sprites = *Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    ExpectEveryId<SpriteId>(sprites, ExpectVisible);
    ExpectEveryId<MoneyId>(sprites, ExpectVisible);
    ExpectEveryId<LevelUpRewardId>(sprites, ExpectVisible);
    ExpectEveryId<BattlePathId>(sprites, ExpectVisible);
    ExpectEveryId<OfferRewardId>(sprites, ExpectVisible);
    ExpectEveryId<ERollingQuestType>(sprites, ExpectVisible);
    ExpectEveryId<ESalesChallengeScoreGetType>(sprites, ExpectVisible);
    ExpectEveryId<ERenovationUpgradeType>(sprites, ExpectVisible);
    // Works both ways: Total must give black, and no real colour may, as black is what an id
    // without a colour would show.
    for (ColorId id : EnumValues<ColorId>()) EXPECT_EQ(sprites.Get(id) == Color::BLACK, id == ColorId::Total);
    // The check is empty because it is enough that each id has a material.
    ExpectEveryId<MaterialId>(*Resources::Load<MaterialStorage>(MaterialStorage::PATH), [](const Material&) {});
    ExpectEveryId<MeshId>(*Resources::Load<MeshStorage>(MeshStorage::PATH),
                          [](const Mesh& mesh) { EXPECT_GT(mesh.TriangleCount(), 0u); });

    const auto staff = Resources::Load<StaffSkinStorage>(StaffSkinStorage::PATH);
    for (StaffSkinId id : EnumValues<StaffSkinId>()) EXPECT_TRUE(staff->GetStaffSkinData(id)) << EnumName(id);
    for (const Theme& theme : Themes()) {
        // A single null in the list would leave an order without its picture, so both zones are
        // searched for one.
        for (Zone zone : {Zone::Zone_1, Zone::Zone_2})
            EXPECT_EQ(std::ranges::count(OrderSprites(theme.stageId, zone), nullptr), 0);
    }
}

}  // namespace
