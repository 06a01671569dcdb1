#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/BackgroundWorker.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Loads pictures from the assets folder asynchronously, by address
// ("Clients/02_01_mouse.png") or by label: a label names a folder of pictures, or
// a list of objects the game registered. Files are read on a worker thread. The
// pictures a label brings are packed by size into shared atlas pages (so they draw
// in few batches), each page decoding its files only when first drawn, so groups
// loaded ahead cost little until shown. Loads complete during the scene's frames,
// before the updates.
class AssetLoader final : public SceneSystem
{
public:
    // Reads from the current packed resources' folder.
    explicit AssetLoader(Scene& scene);

    void SetRoot(std::filesystem::path root) { m_root = std::move(root); }
    const std::filesystem::path& Root() const { return m_root; }
    void SetLabelFolder(std::string label, std::string folder);
    void SetLabelObjects(std::string label, std::vector<Weak<Object>> objects);

    // Decodes on the main thread as loads start, for runs that must repeat exactly.
    void SetSynchronous(bool synchronous) { m_worker.SetInline(synchronous); }

    AssetHandle LoadSprite(std::string_view address);
    AssetHandle LoadLabel(std::string_view label);
    // Pictures held by some handle right now.
    std::size_t LoadedSpriteCount() const;

    void OnFrame(FramePhase phase) override;

private:
    // The cached entry, or a new one; `fresh` tells whether it still needs decoding.
    std::shared_ptr<AssetEntry> EntryFor(const std::string& address, bool& fresh);
    static void Fail(AssetEntry& entry, std::string_view reason);
    AssetHandle Start(std::shared_ptr<AssetOperation> operation);
    void DecodeOne(const std::shared_ptr<AssetEntry>& entry);
    void PackLabel(const std::vector<std::shared_ptr<AssetEntry>>& entries);

    std::filesystem::path m_root;
    std::map<std::string, std::string, std::less<>> m_labelFolders;
    std::map<std::string, std::vector<Weak<Object>>, std::less<>> m_labelObjects;
    std::map<std::string, std::weak_ptr<AssetEntry>, std::less<>> m_cache;
    std::vector<std::weak_ptr<AssetOperation>> m_active;
    std::vector<std::weak_ptr<AssetOperation>> m_completing;
    BackgroundWorker m_worker; // last: its thread stops before the rest goes
};

} // namespace engine
