/*
 * Keeps an index of the files below the asset folders and a cache of what was loaded from them.
 * AddFolder has to come first, since Find, List and LoadCached see only indexed files. Index keys
 * are in lower case, so the extensions asked for must be too, while each ResourceFile keeps the
 * spelling on disk.
 */
#include "engine/resources/Resources.h"

#include "engine/base/RunStatic.h"
#include "engine/base/Strings.h"

#include <fstream>
#include <map>
#include <typeindex>

namespace Engine {

std::string ResourceFile::ReadAll() const {
    // Opening at the end makes tellg return the size. A failed open or a short read leaves the
    // stream false, which yields the empty string.
    std::ifstream stream(location, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    stream.seekg(0).read(bytes.data(), std::ssize(bytes));
    return stream ? bytes : std::string();
}

namespace Resources {

namespace {

/// By lower-case path, then by extension.
RunStatic<std::map<std::string, std::map<std::string, ResourceFile>>> s_index;
// The type is part of the key because one file may be loaded as several types. The pointer stays
// valid since a std::map never moves its entries, and AddFolder overwrites them in place.
RunStatic<std::map<std::pair<std::type_index, const ResourceFile*>, Asset<void>>> s_loaded;

const ResourceFile* FirstWith(const std::map<std::string, ResourceFile>& files, std::string_view extensions) {
    // The order of the extensions is a preference: ".txt .json" picks the .txt file when both
    // exist.
    for (const std::string& extension : Strings::Split(extensions, ' ')) {
        if (const auto file = files.find(extension); file != files.end()) {
            return &file->second;
        }
    }
    return nullptr;
}

} // namespace

void AddFolder(const std::filesystem::path& folder) {
    // Appending "" adds the closing separator: for "assets" the length is 7, which cuts
    // "assets/Images/Cat.png" to "Images/Cat.png".
    const std::size_t prefixLength = (folder / "").native().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::string extension = entry.path().extension();
            std::string path = entry.path().generic_string().substr(prefixLength);
            path.resize(path.size() - extension.size());
            (*s_index)[Strings::ToLower(path)][Strings::ToLower(extension)] = {path, entry.path()};
        }
    }
}

const ResourceFile* Find(std::string_view path, std::string_view extensions) {
    const auto files = s_index->find(Strings::ToLower(path));
    return files == s_index->end() ? nullptr : FirstWith(files->second, extensions);
}

std::vector<std::string> List(std::string_view folder, std::string_view extensions) {
    // The slash keeps "images" from matching "images2/cat". An empty folder lists everything.
    const std::string prefix = folder.empty() ? "" : Strings::ToLower(folder) + '/';
    std::vector<std::string> paths;
    for (auto at = s_index->lower_bound(prefix); at != s_index->end() && at->first.starts_with(prefix); ++at) {
        if (const ResourceFile* file = FirstWith(at->second, extensions)) {
            paths.push_back(file->path);
        }
    }
    return paths;
}

void ReleaseUnused() {
    // A count of 1 is the cache's own hold; 0 is an entry whose loader gave nothing.
    std::erase_if(*s_loaded, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

Asset<void> LoadCached(const std::type_info& type, std::string_view path, std::string_view extensions, Loader loader) {
    const ResourceFile* file = Find(path, extensions);
    if (!file) {
        return nullptr;
    }
    // This reference survives nested loads, as inserting into a std::map moves nothing. A loader
    // must not call ReleaseUnused, which would erase this still null entry. If the loader throws,
    // the entry stays null and the next call tries again.
    Asset<void>& asset = (*s_loaded)[{type, file}];
    if (!asset) {
        asset = loader(*file);
    }
    return asset;
}

} // namespace Resources

} // namespace Engine
