#include "engine/assets/AssetLoader.h"

#include "engine/assets/PackedResources.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

AssetLoader::AssetLoader(Scene& /*scene*/)
{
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

std::shared_ptr<AssetEntry> AssetLoader::EntryFor(const std::string& address)
{
    auto cached = m_cache.find(address);
    if (cached != m_cache.end())
        if (auto entry = cached->second.lock())
            return entry;
    auto entry = std::make_shared<AssetEntry>();
    entry->address = address;
    m_cache.insert_or_assign(address, entry);

    const std::filesystem::path path = m_root / address;
    std::error_code error;
    if (m_root.empty())
        Fail(*entry, "there is no assets folder");
    else if (address.find("..") != std::string::npos || !std::filesystem::is_regular_file(path, error))
        Fail(*entry, "no such file in " + m_root.string());
    else
        m_decoding.emplace(m_worker.Post(path.string()), entry);
    return entry;
}

AssetHandle AssetLoader::Start(std::shared_ptr<AssetOperation> operation)
{
    m_active.push_back(operation);
    return AssetHandle(std::move(operation));
}

AssetHandle AssetLoader::LoadSprite(std::string_view address)
{
    auto operation = std::make_shared<AssetOperation>(std::string(address));
    operation->m_entries.push_back(EntryFor(std::string(address)));
    return Start(std::move(operation));
}

AssetHandle AssetLoader::LoadLabel(std::string_view label)
{
    auto operation = std::make_shared<AssetOperation>(std::string(label));
    if (auto objects = m_labelObjects.find(label); objects != m_labelObjects.end()) {
        operation->m_objects = objects->second;
        return Start(std::move(operation));
    }
    auto folder = m_labelFolders.find(label);
    if (folder == m_labelFolders.end()) {
        Log::Error("cannot load the asset label {}: no folder or objects were given for it", label);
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
    std::sort(names.begin(), names.end());
    for (const auto& name : names)
        operation->m_entries.push_back(EntryFor(folder->second + "/" + name));
    return Start(std::move(operation));
}

void AssetLoader::CollectDecoded()
{
    m_worker.Collect(m_decoded);
    for (auto& result : m_decoded) {
        auto found = m_decoding.find(result.ticket);
        if (found == m_decoding.end())
            continue;
        if (auto entry = found->second.lock()) {
            if (!result.texture) {
                Fail(*entry, "the picture could not be decoded");
            } else {
                auto sprite = std::make_shared<Sprite>();
                sprite->name = std::filesystem::path(entry->address).stem().string();
                sprite->region = Rect{0, 0, static_cast<float>(result.texture->Width()),
                                      static_cast<float>(result.texture->Height())};
                sprite->texture = std::move(result.texture);
                entry->sprite = std::move(sprite);
                entry->status = AssetStatus::Succeeded;
            }
        }
        m_decoding.erase(found);
    }
    m_decoded.clear();
}

void AssetLoader::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::BeforeUpdate || (m_active.empty() && m_decoding.empty()))
        return;
    CollectDecoded();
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
}

} // namespace engine
