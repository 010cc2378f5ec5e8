#pragma once

#include "records/model/ServerObjectBase.h"

namespace Engine {
class Node;
struct Scope;
} // namespace Engine

/// Lets a component declare a record among its designer-set fields; the template writes it under the record's own keys.
/// Throws DataError for an unknown key or a value that does not fit.
void ReadValue(const Engine::Node& node, const Engine::Scope& scope, ServerObjectBase& record);

template <std::derived_from<ServerObjectBase> T>
    requires(!std::is_const_v<T>)
void ReadValue(const Engine::Node& node, const Engine::Scope& scope, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    ReadValue(node, scope, static_cast<ServerObjectBase&>(*record));
}
