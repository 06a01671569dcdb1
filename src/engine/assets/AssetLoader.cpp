/*
 * Turns addresses and labels into shared, counted pictures. A load makes an operation holding
 * cache entries, posts work for the new ones and returns a handle; OnFrame later applies the
 * worker's results and completes the operations whose entries have all settled. The cache and the
 * operation lists hold weak references, so dropping the last handle lets the operation and its
 * unshared entries go. Jobs on the worker use only captured paths and weak entries, and the
 * entries are filled in by the finishes that OnFrame runs.
 */
#include "engine/assets/AssetLoader.h"

#include "engine/assets/FreedMemory.h"
#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

namespace engine {

namespace {
// A screen shows a few pictures of a group (two clients of the dozens): pages of a
// quarter of the usual size keep what a first draw decodes and uploads close to that.
const AtlasOptions kPageOptions{.pageSize = 1024, .padding = 2, .texture = {}};
} // namespace

AssetLoader::AssetLoader(Scene& /*scene*/)
{
    // Without current resources the root stays empty, and new addresses fail in EntryFor until
    // SetRoot gives one.
    if (const PackedResources* resources = PackedResources::Current())
        m_root = resources->Root();
}

void AssetLoader::SetLabelFolder(std::string label, std::string folder)
{
    m_labelFolders.insert_or_assign(std::move(label), std::move(folder));
}

void AssetLoader::SetLabelObjects(std::string label, std::vector<Weak<Object>> objects)
{
    m_labelObjects.insert_or_assign(std::move(label), std::move(objects));
}

std::size_t AssetLoader::LoadedSpriteCount() const
{
    // Entries that are loading or failed have no sprite, and released ones no longer lock, so none
    // of these count.
    return static_cast<std::size_t>(std::count_if(m_cache.begin(), m_cache.end(), [](const auto& item) {
        const auto entry = item.second.lock();
        return entry && entry->sprite;
    }));
}

void AssetLoader::Fail(AssetEntry& entry, std::string_view reason)
{
    entry.status = AssetStatus::Failed;
    Log::Error("cannot load the picture {}: {}", entry.address, reason);
}

std::shared_ptr<AssetEntry> AssetLoader::EntryFor(const std::string& address, bool& fresh)
{
    // Set only for a new entry whose file exists: the caller must then queue its decoding, or the
    // entry would stay Loading and its operation would never complete. A failed entry is shared
    // too while it is held, and is tried again only after its last holder lets go.
    fresh = false;
    auto cached = m_cache.find(address);
    if (cached != m_cache.end())
        if (auto entry = cached->second.lock())
            return entry;
    auto entry = std::make_shared<AssetEntry>();
    entry->address = address;
    m_cache.insert_or_assign(address, entry);

    std::error_code error;
    // An address with two dots in a row is refused, even inside a name such as a..b.png.
    if (m_root.empty())
        Fail(*entry, "there is no assets folder");
    else if (address.find("..") != std::string::npos ||
             !std::filesystem::is_regular_file(m_root / address, error))
        Fail(*entry, "no such file in " + m_root.string());
    else
        fresh = true;
    return entry;
}

void AssetLoader::DecodeOne(const std::shared_ptr<AssetEntry>& entry)
{
    // The job holds the entry weakly, so a release lets it go even while its picture is queued or
    // decoding.
    m_worker.Post([path = (m_root / entry->address).string(), weak = std::weak_ptr(entry)] {
        auto image = ReadPng(path);
        auto texture =
            image ? Texture::FromPixels(image->width, image->height, std::move(image->rgba)) : nullptr;
        if (texture)
            texture->SetReloader([path] {
                auto again = ReadPng(path);
                return again ? std::move(again->rgba) : std::vector<std::uint8_t>();
            });
        return BackgroundWorker::Finish([weak, texture = std::move(texture)] {
            auto entry = weak.lock();
            if (!entry)
                return; // released while it decoded
            if (!texture)
                return Fail(*entry, "the picture could not be decoded");
            auto sprite = std::make_shared<Sprite>();
            sprite->name = std::filesystem::path(entry->address).stem().string();
            sprite->texture = texture;
            sprite->region =
                Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
            entry->sprite = std::move(sprite);
            entry->status = AssetStatus::Succeeded;
        });
    });
}

void AssetLoader::PackLabel(const std::vector<std::shared_ptr<AssetEntry>>& entries)
{
    std::vector<std::string> paths;
    std::vector<std::weak_ptr<AssetEntry>> weak;
    for (const auto& entry : entries) {
        paths.push_back((m_root / entry->address).string());
        weak.emplace_back(entry);
    }
    m_worker.Post([paths = std::move(paths), weak = std::move(weak)] {
        std::vector<AtlasEntry> pictures;
        // Released or unreadable pictures are skipped, so atlas positions can differ from entry
        // positions. If the middle one of three cannot be read, packed holds 0 and 2, and atlas
        // sprite 1 goes to entry 2.
        std::vector<std::size_t> packed; // the entry of each picture
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (weak[i].expired())
                continue;
            if (auto image = ReadPngSize(paths[i])) {
                pictures.push_back({.name = std::filesystem::path(paths[i]).stem().string(),
                                    .image = std::move(*image),
                                    .source = paths[i]});
                packed.push_back(i);
            }
        }
        auto atlas = std::make_shared<SpriteAtlas>(SpriteAtlas::Pack(std::move(pictures), kPageOptions));
        return BackgroundWorker::Finish([weak, packed = std::move(packed), atlas] {
            // Marks the entries that got a sprite, so that those still held but left out of the
            // atlas fail instead of staying Loading.
            std::vector<bool> loaded(weak.size(), false);
            for (std::size_t i = 0; i < packed.size(); ++i)
                if (auto entry = weak[packed[i]].lock()) {
                    entry->sprite = atlas->Sprites()[i];
                    entry->status = AssetStatus::Succeeded;
                    loaded[packed[i]] = true;
                }
            for (std::size_t i = 0; i < weak.size(); ++i)
                if (auto entry = weak[i].lock(); entry && !loaded[i])
                    Fail(*entry, "the picture could not be read");
        });
    });
}

AssetHandle AssetLoader::Start(std::shared_ptr<AssetOperation> operation)
{
    // Only a weak reference is kept, as the returned handle owns the operation. Even a load that
    // is already settled goes through this list, so the caller can subscribe before it completes.
    m_active.push_back(operation);
    return AssetHandle(std::move(operation));
}

AssetHandle AssetLoader::LoadSprite(std::string_view address)
{
    auto operation = std::make_shared<AssetOperation>(std::string(address));
    bool fresh = false;
    operation->m_entries.push_back(EntryFor(std::string(address), fresh));
    if (fresh)
        DecodeOne(operation->m_entries.back());
    return Start(std::move(operation));
}

AssetHandle AssetLoader::LoadLabel(std::string_view label)
{
    auto operation = std::make_shared<AssetOperation>(std::string(label));
    // Registered objects win over a folder of the same label. Such an operation has no entries, so
    // it is done at the next BeforeUpdate phase.
    if (auto objects = m_labelObjects.find(label); objects != m_labelObjects.end()) {
        operation->m_objects = objects->second;
        return Start(std::move(operation));
    }
    auto folder = m_labelFolders.find(label);
    if (folder == m_labelFolders.end()) {
        Log::Error("cannot load the asset label {}: no folder or objects were given for it", label);
        // With no entries, the operation would otherwise complete as succeeded.
        operation->m_failed = true;
        return Start(std::move(operation));
    }
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_root / folder->second, error))
        if (file.path().extension() == ".png")
            names.push_back(file.path().filename().string());
    if (error) {
        Log::Error("cannot load the asset label {}: {} is not readable", label,
                   (m_root / folder->second).string());
        operation->m_failed = true;
    }
    // Directory order is unspecified; sorting gives the sprites name order and the packing a
    // steady input.
    std::sort(names.begin(), names.end());
    // Pictures already loaded or loading are shared; the others are packed together.
    std::vector<std::shared_ptr<AssetEntry>> fresh;
    for (const auto& name : names) {
        bool isFresh = false;
        // Built in the form LoadSprite takes, such as Clients/a.png, so that both kinds of load
        // share one entry.
        operation->m_entries.push_back(EntryFor(folder->second + "/" + name, isFresh));
        if (isFresh)
            fresh.push_back(operation->m_entries.back());
    }
    if (!fresh.empty())
        PackLabel(fresh);
    return Start(std::move(operation));
}

void AssetLoader::OnFrame(FramePhase phase)
{
    // Goes on without active loads while the worker is busy, so that results of released loads are
    // still collected and dropped.
    if (phase != FramePhase::BeforeUpdate || (m_active.empty() && m_worker.IsIdle()))
        return;
    // Comes first so that entries settled here complete their operations in this same frame.
    m_worker.RunFinished();
    // Listeners may start loads: those wait for the next frame.
    std::swap(m_completing, m_active);
    for (auto& weak : m_completing) {
        auto operation = weak.lock(); // keeps it alive while its listeners run
        if (!operation)
            continue;
        if (operation->EntriesDone())
            operation->Complete();
        else
            m_active.push_back(std::move(weak));
    }
    m_completing.clear();
    // Reached as the last work ends; the check at the top then keeps it from repeating on idle
    // frames.
    if (m_active.empty() && m_worker.IsIdle())
        ReturnFreedMemory();
}

} // namespace engine
