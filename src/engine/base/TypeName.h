#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name as the compiler spells it. For messages only: it is not stable enough to store or send.
std::string TypeNameOf(const std::type_info& type);

} // namespace Engine
