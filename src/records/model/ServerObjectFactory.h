#pragma once

#include "records/model/ServerObjectBase.h"

#include <string_view>
#include <typeinfo>

/// Makes documents from the type names under their "object_type" key. The server client fills it when it starts.
class ServerObjectFactory {
public:
    using Document = std::shared_ptr<ServerObjectDocument>;

    /// The first registration of a name wins.
    template <class T>
    static void RegisterType(const std::string& objectType) {
        Register(objectType, typeid(T), []() -> Document { return std::make_shared<T>(); });
    }

    /// A new, empty document; null when the name is not registered.
    static Document CreateInstance(std::string_view objectType);

    /// The first name registered for exactly this class; empty when there is none.
    static std::string GetObjectType(const std::type_info& type);

    /// The document that a server's table describes; null when its type is unknown or it does not parse.
    static Document FromTable(const Json::Table& table);

    /// The cache file's form of a record: plain data that holds every field. Null when the class has no name.
    static Json::Value Store(ServerObjectBase& record);

    /// A new document equal to the stored one. Any value may be given: the result is null for a damaged one, another
    /// version of the form or an unknown type.
    static Document Restore(const Json::Value& stored);

private:
    static void Register(const std::string& objectType, const std::type_info& type, Document (*create)());
};
