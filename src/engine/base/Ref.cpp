/*
 * Throws the error for using an empty or destroyed reference, with its type's name.
 */
#include "engine/base/Ref.h"

#include "engine/base/TypeName.h"

#include <stdexcept>

namespace Engine {

void ThrowDeadReference(const std::type_info& reference) {
    throw std::logic_error("An empty or destroyed " + TypeNameOf(reference) + " was used");
}

} // namespace Engine
