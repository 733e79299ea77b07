/*
 * Makes and looks up the glyph pools of each theme. Build creates one child pool per glyph and
 * configures it before Adopt registers and initialises the whole set. A lookup then uses the
 * character's number as its index into that set, and a cell that is handed out moves under the
 * caller's parent.
 */
#include "ui/kit/image_text/image_text_pool.h"

#include "engine/render/sprite.h"

namespace {

constexpr int CELLS_PER_GLYPH = 5;

SpritePtr GetProperSpriteFromResources(const std::string& path) {
    SpritePtr sprite = Resources::Load<Sprite>(path);
    if (!sprite) DebugLogger::LogError("There is no proper sprite in path : " + path);
    return sprite;
}

}  // namespace

// Reads sprite, name and pivot from the pool, so Build must fill these before Adopt initialises
// it.
void ImageTextPool::OnInit(ImageTextModuleOnCanvas& cell) {
    cell.Init(EumType(), pivot);
    cell.SetSpriteToImage(targetSprite, spriteName);
}

void ImageTextPoolTable::Build(const ImageTextThemeData& data, const Ref<Transform>& parent) {
    const auto module = GameObject::Create(EnumName(data.theme), parent)->AddComponent<ThemeModule>();
    module->theme = data.theme;
    for (int index = 0; index < data.GetImagePathCounts(); ++index) {
        const auto character = static_cast<CharacterType>(index);
        const std::string& path = data.GetProperPath(character);
        // The order of creation matters, as Find goes by position: the comma is character 10 and
        // needs the eleventh pool. A glyph whose sprite fails to load still gets a pool, so those
        // after it do not shift.
        const auto pool = GameObject::Create(std::to_string(index), module->transform)->AddComponent<ImageTextPool>();
        pool->SetEnumType(character);
        pool->SetPrefabTarget();
        pool->SetCapacity(CELLS_PER_GLYPH);
        pool->targetSprite = GetProperSpriteFromResources(path);
        // Keeps what follows the last slash, so "a/b/7" gives "7". Without a slash, npos + 1 wraps
        // to 0 and the whole path is kept.
        pool->spriteName = path.substr(path.rfind('/') + 1);
        pool->pivot = data.GetProperPivot(character);
    }
    Adopt(*module);
}

void ImageTextPoolTable::Adopt(const ThemeModule& module) {
    const auto& pools = _pools[module.theme] = module.GetComponentsInChildren<ImageTextPool>(true);
    for (const auto& pool : pools) pool->Init();
}

void ImageTextPoolTable::Release() {
    // The table is emptied before the pools are released, so Has is already false for their
    // themes.
    for (const auto& [theme, pools] : std::exchange(_pools, {}))
        for (const auto& pool : pools)
            if (pool) pool->Release();
}

Ref<ImageTextModuleOnCanvas> ImageTextPoolTable::GetImageTextFromObjectPool(ImageTextTheme theme,
                                                                            CharacterType character,
                                                                            const Ref<Transform>& parent) {
    // None and an unknown theme give an empty result without a log; a known theme that lacks the
    // glyph is logged below.
    if (character == CharacterType::None || !Has(theme)) return {};
    const Ref<ImageTextPool> pool = Find(theme, character);
    if (!pool) {
        DebugLogger::LogError("GetImageTextFromObjectPool error, out of length");
        return {};
    }
    const Ref<ImageTextModuleOnCanvas> cell = pool->Get();
    if (cell) cell->SetParent(parent);
    return cell;
}

SpritePtr ImageTextPoolTable::GetTargetSprite(ImageTextTheme theme, CharacterType character) const {
    const Ref<ImageTextPool> pool = Find(theme, character);
    return pool ? pool->targetSprite : nullptr;
}

Ref<ImageTextPool> ImageTextPoolTable::Find(ImageTextTheme theme, CharacterType character) const {
    const auto pools = _pools.find(theme);
    const size_t index = ToInt(character);
    return pools != _pools.end() && index < pools->second.size() ? pools->second[index] : nullptr;
}
