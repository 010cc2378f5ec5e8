#pragma once

#include "engine/resources/Node.h"
#include "engine/resources/Resources.h"

namespace Engine {

constexpr std::string_view DOCUMENT_EXTENSIONS = ".yaml";

/// Reads a YAML asset and resolves its includes, parameters and theme values, as docs/templates.md describes them.
/// Each file is parsed once. Throws DataError.
Node LoadDocument(const ResourceFile& file);

/// The same for YAML that is not in a file.
Node ParseDocument(const std::string& yaml);

} // namespace Engine
