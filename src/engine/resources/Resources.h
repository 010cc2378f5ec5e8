#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// A loaded resource, shared by everyone who uses it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// A file below one of the asset folders.
struct ResourceFile {
    std::string path; ///< The resource path as the file spells it, without extension: "Images/Cat".
    std::filesystem::path location;

    /// The last segment of the path: "Cat".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// Empty when the file cannot be read.
    std::string ReadAll() const;
};

/// A text or binary file, read each time it is asked for so that a long list of them costs no memory.
class TextAsset {
public:
    static constexpr std::string_view EXTENSIONS = ".txt .json .js .html .bytes";
    static Asset<TextAsset> Load(const ResourceFile& file) { return std::make_shared<TextAsset>(file); }

    explicit TextAsset(ResourceFile file) : m_file(std::move(file)) {}

    std::string Name() const { return m_file.Name(); }
    std::string Text() const { return m_file.ReadAll(); }

private:
    ResourceFile m_file;
};

/// Finds assets by their path below the asset folders, without extension and ignoring case. Paths are looked up in an
/// index and never reach the file system, so one from outside cannot name anything but an asset.
namespace Resources {

/// Indexes a folder. Its files hide those of the same path in earlier folders.
void AddFolder(const std::filesystem::path& folder);

/// The file at `path` that has one of the space-separated `extensions`, or null.
const ResourceFile* Find(std::string_view path, std::string_view extensions);

/// The paths of the resources in `folder` and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extensions);

/// Forgets the loaded assets that nothing else holds.
void ReleaseUnused();

using Loader = Asset<void> (*)(const ResourceFile&);
Asset<void> LoadCached(const std::type_info& type, std::string_view path, std::string_view extensions, Loader loader);

/// Null when there is no such resource. T names its `EXTENSIONS` and has a static `Load(const ResourceFile&)`.
template <class T>
Asset<T> Load(std::string_view path) {
    const Loader loader = [](const ResourceFile& file) -> Asset<void> { return T::Load(file); };
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), path, T::EXTENSIONS, loader));
}

} // namespace Resources

} // namespace Engine
