#pragma once

#include "engine/assets/PackedResources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace testing_support {

// The packed resources the game reads while this is alive: the shipped assets, or a folder
// of the test's own holding only the files it writes.
class PackedFolder
{
public:
    // The baked assets beside the test programs.
    static PackedFolder Shipped() { return PackedFolder(MORSEL_TEST_ASSETS, false); }
    // An empty folder of that name under the test's temporary folder, one per process so
    // that tests running side by side never share it.
    static PackedFolder Empty(const std::string& name)
    {
        return PackedFolder(
            std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid())), true);
    }

    PackedFolder(PackedFolder&&) noexcept = default;
    PackedFolder(const PackedFolder&) = delete;
    PackedFolder& operator=(const PackedFolder&) = delete;
    ~PackedFolder()
    {
        if (m_resources && m_owned) {
            const std::filesystem::path root = m_resources->Root();
            m_resources.reset();
            std::filesystem::remove_all(root);
        }
    }

    // Writes a file by its path in the folder ("Data/clients.json").
    void Write(const std::string& path, const std::string& text) const
    {
        const auto file = m_resources->Root() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    PackedFolder(const std::filesystem::path& root, bool owned) : m_owned(owned)
    {
        if (m_owned) {
            std::filesystem::remove_all(root);
            std::filesystem::create_directories(root);
        }
        m_resources = std::make_unique<engine::PackedResources>(root);
    }

    std::unique_ptr<engine::PackedResources> m_resources;
    bool m_owned;
};

} // namespace testing_support
