/*
 * Checks helpers for lists, text, transforms, assets, textures and spatial search, mostly at the
 * edges of their input. Scene tests build small object trees and then query them, and asset tests
 * first register templates or loaders with Resources so that later loads by path can find them.
 * Where a helper reports a failure, the test also counts the logged errors, so both the fallback
 * result and the amount of logging are fixed here.
 */
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/assets/cached_asset.h"
#include "framework/assets/object_util.h"
#include "framework/assets/setting_asset_helper.h"
#include "framework/assets/ui_component_util.h"
#include "framework/collections/point_tree.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/extensions/color_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/gameplay/asset_group.h"
#include "framework/imaging/screen_shot_util.h"
#include "framework/imaging/texture_extensions.h"
#include "framework/imaging/texture_scale_util.h"
#include "framework/text/csv_reader.h"
#include "framework/text/serializer.h"
#include "support/engine/engine_test.h"

namespace {

using Numbers = std::vector<int>;
using UtilityKit = EngineTest;

struct Badge : Component {};

TEST_F(UtilityKit, ReadsOutsideAListGiveTheDefault) {
    const Numbers list{4, 5};
    int value = 9;
    EXPECT_TRUE(TryGetValue(list, 1, value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(TryGetValue(list, -1, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ValueOrDefault(list, 2), 0);
}

TEST_F(UtilityKit, ParsersFallBackOnAnythingButAWholeValueInRange) {
    EXPECT_EQ(IntValue(" 42 "), 42);
    // 2147483648 is one more than an int can hold. It falls back to 7 rather than wrapping, as do
    // 256 for a byte and -1 for an unsigned value.
    for (const char* bad : {"4.2", "2147483648", "", "0x1"}) EXPECT_EQ(IntValue(bad, 7), 7) << bad;
    EXPECT_EQ(ByteValue("256", 7), 7);
    EXPECT_EQ(UlongValue("+18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(UlongValue("-1", 7), 7u);
    EXPECT_EQ(FloatValue("1,5", 7), 7);
    EXPECT_FALSE(BoolValue("1"));
}

TEST_F(UtilityKit, TheTwoLibrariesSplitDifferently) {
    EXPECT_EQ(ToStringList("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_TRUE(ToStringList("null").empty());
    // Six pieces give four numbers: of the blank, empty, null and unreadable ones, two are dropped
    // and two become 0.
    EXPECT_EQ(Tamsel::Extensions::ToIntList(" 1, ,null,,x ,3"), (Numbers{1, 0, 0, 3}));
    EXPECT_EQ(Varnholt::Util::ToIntList("1& &null&&3", '&'), (Numbers{1, 0, 3}));

    const auto strict = [](const std::string& piece) { return std::stoi(piece); };
    EXPECT_EQ(Tamsel::Extensions::ToList("1,x,2", strict), (Numbers{1, 2}));
    EXPECT_THROW(Varnholt::Util::ToList("1,x,2", strict), std::invalid_argument);
}

TEST_F(UtilityKit, ShufflesRepeatWithASeedAndLeaveTheSharedGeneratorAlone) {
    // This copy keeps the state of the shared generator, so equal next numbers at the end show
    // that no shuffle drew from it.
    RandomGenerator untouched = Random::Shared();
    Numbers sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    Numbers first = sorted, second = sorted, pair{1, 2};
    Tamsel::Extensions::Shuffle(first, 7);
    Tamsel::Extensions::Shuffle(second, 7);
    EXPECT_EQ(first, second);
    Tamsel::Extensions::Shuffle(first);
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::ranges::is_permutation(first, sorted));
    Varnholt::Util::Shuffle(pair);
    EXPECT_EQ(pair, (Numbers{2, 1}));
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(UtilityKit, LookingAboutTheVerticalStandsAnObjectUpright) {
    const Ref<Transform> figure = Spawn()->transform;
    figure->SetEulerAngles({40, 0, 10});
    // The target's height of 9 must be ignored and the old tilt removed, leaving the figure
    // upright and facing opposite to RIGHT.
    TransformExtensions::LookAt_OnlyYAxis(*figure, Vec3(-3, 9, 0));
    EXPECT_LT(Distance(figure->Forward(), -Vec::RIGHT) + Distance(figure->Up(), Vec::UP), 1e-4f);
}

TEST_F(UtilityKit, ChildSearchesSkipTheRootAndInactiveBranches) {
    const Ref<Transform> root = Spawn<Badge>()->transform;
    const Ref<Component> hidden = Spawn("Hidden", root);
    // Below is a decoy: it was not switched off itself, but its parent is, so the search must not
    // go past Hidden. The Badge on root is a second decoy.
    Spawn<Badge>("Below", hidden->transform);
    hidden->gameObject->SetActive(false);
    const Ref<Badge> wanted = Spawn<Badge>("Wanted", Spawn("Shown", root)->transform);

    Ref<Badge> found;
    EXPECT_TRUE(TransformExtensions::TryFindActiveChildComponent(root, found));
    EXPECT_EQ(found, wanted);
    EXPECT_EQ(TransformExtensions::FindAllActiveChildComponents<Badge>(root), std::vector{wanted});
    EXPECT_EQ(UIComponentUtil::FindComponent<Badge>(root->gameObject, "Shown/Wanted"), wanted);
    EXPECT_FALSE(UIComponentUtil::FindComponent<Badge>(Ref<Transform>(), "Shown"));
    EXPECT_EQ(log.TakeErrors("UIComponentUtil"), 2);
}

TEST_F(UtilityKit, AnElementIsHiddenByAMaskOrTheScreensEdge) {
    const Ref<Canvas> canvas = GameObject::Create<RectTransform>("Canvas")->AddComponent<Canvas>();
    const Ref<RectMask> mask = GameObject::Create<RectTransform>("Mask", canvas->transform)->AddComponent<RectMask>();
    const Ref<RectTransform> item = RectOf(GameObject::Create<RectTransform>("Item", mask->transform));
    Step();
    const auto visibleAt = [&](float x) {
        item->SetAnchoredPosition({x, 0});
        return RectTransformExtensions::IsVisibleOnScreen(item);
    };
    // Mask and item are each 100 wide, so at -100 their edges just meet, which counts as hidden.
    // With the mask off, the screen's edge takes over, and the 50 in offScreen is half the item's
    // width.
    EXPECT_TRUE(visibleAt(-99));
    EXPECT_FALSE(visibleAt(-100));
    mask->SetEnabled(false);
    const float offScreen = -Screen::Size().x / 2 - 50;
    EXPECT_TRUE(visibleAt(offScreen + 1));
    EXPECT_FALSE(visibleAt(offScreen));
}

TEST_F(UtilityKit, InstantiatesByPathOrKeyAndReportsWhatIsMissing) {
    Resources::AddTemplate("Badges/3",
                           [&](Ref<Transform> parent) { return Spawn<Badge>("Badge", parent)->gameObject; });
    const Ref<Transform> parent = Spawn()->transform;
    parent->SetPosition({5, 0, 0});

    EXPECT_EQ(ObjectUtil::LoadAndInstantiate<Badge>("Badges/3", parent, {.pos = {1, 2, 3}})->transform->Position(),
              Vec3(6, 2, 3));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Badge>("Badges/4"));
    EXPECT_FALSE(log.HasErrors());
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Camera>("Badges/3"));
    EXPECT_EQ(log.TakeErrors("type: Camera"), 1);
    EXPECT_FALSE(ObjectUtil::Instantiate<Badge>("Badges/4"));
    EXPECT_EQ(log.TakeErrors(), 2);

    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Badge>(3));
    EXPECT_EQ(log.TakeErrors("pathFormat"), 1);
    // The key 3 fills the placeholder and gives Badges/3. The loader is reached through a shared
    // Instance, so the failing call by key has to come before the path is added.
    PrefabLoader::Instance().AddResourcePathes({typeid(Badge)}, {"Badges/{0}"});
    EXPECT_TRUE(ObjectUtil::LoadAndInstantiate<Badge>(3));
    EXPECT_EQ(SettingAssetHelper::GetDefaultResourcePath<Badge>(), "Varnholt/Badge");
}

TEST_F(UtilityKit, AssetsAreFoundByPathAndNameAndLetGo) {
    Resources::Add<int>("Sprites/Icon", [] { return std::make_shared<int>(7); });
    CachedAsset<int> cache("Sprites");
    EXPECT_EQ(*cache.Get("Icon"), 7);
    EXPECT_FALSE(cache.Get("Other"));
    EXPECT_EQ(log.TakeErrors("Sprites/Other"), 1);
    EXPECT_TRUE(cache.Remove("Icon"));
    EXPECT_FALSE(cache.Remove("Other"));

    const Ref<AssetGroupBase<int>> group = Spawn<AssetGroupBase<int>>();
    group->Add("Cat", nullptr);
    group->Add("Cat", std::make_shared<int>(1));
    std::shared_ptr<int> asset;
    // Index 0 exists but holds null, 2 is past the end, and false makes the name search mind its
    // case. The search with true also passes over the null entry of the same name.
    EXPECT_FALSE(group->TryGet(0, asset) || group->TryGet(2, asset) || group->Find("cat", false));
    EXPECT_EQ(*group->Find("cat", true), 1);
    // A weak pointer does not keep the asset alive, and the failed TryGet calls left no share of
    // it in asset, so destroying the group can free it.
    const std::weak_ptr<int> held = (*group)[1];
    group->Destroy();
    Step();
    EXPECT_TRUE(held.expired());
}

TEST_F(UtilityKit, ScalesTexturesEvenOnePixelWide) {
    const auto reds = [](int width, int height, bool bilinear) {
        Bitmap column(1, 3);
        for (int y = 0; y < 3; ++y) column.At(0, y).r = static_cast<uint8_t>(100 * y);
        const TexturePtr texture = Texture::Create(column);
        TextureScaleUtil::ChangeScale(texture, width, height, bilinear);
        Numbers lastColumn;
        for (int y = 0; y < texture->Height(); ++y)
            lastColumn.push_back(texture->Pixels().At(texture->Width() - 1, y).r);
        return lastColumn;
    };
    // The expected bilinear rows lie at y * 2 / 4, that is 0, 0.5, 1 and 1.5, so 200 is not
    // reached. The other mode fits y * 3 / 6 cut down to a whole row. A height of 0 is refused and
    // leaves the texture as it was.
    EXPECT_EQ(reds(2, 4, true), (Numbers{0, 50, 100, 150}));
    EXPECT_EQ(reds(2, 6, false), (Numbers{0, 0, 100, 100, 200, 200}));
    EXPECT_EQ(reds(2, 0, true), (Numbers{0, 100, 200}));
    EXPECT_EQ(log.TakeErrors("height"), 1);
}

TEST_F(UtilityKit, PhotographsWhatACameraSees) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->backgroundColor = {1, 0, 0, 1};
    ScreenShotUtil::SaveScene(folder.Path() / "shots/", "shot", camera, 8);
    EXPECT_EQ(Bitmap::LoadPng(folder.Path() / "shots/shot.png").value().At(7, 7).r, 255);

    const RenderTexturePtr target = RenderTexture::Create(4, 4);
    const TexturePtr copy = Texture::Create(Bitmap(4, 4));
    TextureExtensions::Capture(target, camera, 0);
    TextureExtensions::Picture(target, copy, 2, 2, 1, 1);
    EXPECT_EQ(copy->Pixels().At(2, 2).r, 255);
    EXPECT_EQ(copy->Pixels().At(3, 3).r, 0);
    // Capture must hand the camera back with no target texture and a full culling mask.
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_EQ(camera->cullingMask, ~0u);
}

TEST_F(UtilityKit, APointTreeAnswersFromOneLeafOnly) {
    PointTree<char> tree({0, 0}, {8, 8}, 2);
    tree.Add('a', {0, 0});
    tree.Add('b', {-3, -3});
    tree.Add('c', {9, 9});
    EXPECT_EQ(log.TakeErrors("pos: (9.00, 9.00)"), 1);
    char found = 0;
    // The point a is close to (1, 1) but lies in another leaf, and leaves across a border are not
    // searched. (-1, -1) shares its leaf with both a and b, and a is the nearer until it is
    // removed.
    EXPECT_FALSE(tree.TryGetNearby({1, 1}, found));
    EXPECT_TRUE(tree.TryGetNearby({-1, -1}, found));
    EXPECT_EQ(found, 'a');
    tree.Remove('a');
    tree.TryGetNearby({-1, -1}, found);
    EXPECT_EQ(found, 'b');
}

TEST_F(UtilityKit, ReadsTypedRecordsAndRoundTripsValues) {
    const std::vector<CSVReader::Record> expected{{{"id", 12}, {"name", "\"a,b\""}}, {{"id", 1.5f}}};
    // Line ends of all three kinds split rows. A cell beyond the header is dropped, a blank line
    // and a row with an empty first cell are skipped, quotes stay in the text, and the short last
    // row has just its id, read as a float.
    EXPECT_EQ(CSVReader::ReadText("id,name\r\n12,\"a,b\",extra\n\n,skipped\r1.5"), expected);

    const Numbers numbers{1, -2};
    EXPECT_EQ(Serializer::Deserialize<Numbers>(Serializer::ObjectToStringSerialize(numbers)), numbers);
    EXPECT_TRUE(Serializer::Deserialize<Numbers>("").empty());
}

}  // namespace
