#pragma once

#include "records/model/RecordFields.h"

#include <functional>
#include <string_view>

/// The key table of one record class, in declaration order. Only the files that define an AddMappings include this.
///
///     void Bank::AddMappings(ServerObjectMappings& keys) const {
///         ServerObjectDocument::AddMappings(keys);
///         keys.Add("balances", &Bank::balances);
///     }
class ServerObjectMappings {
public:
    /// One key and the field that it fills.
    class MapObject {
    public:
        /// The key is also written in upload tables.
        MapObject& Uploadable();

        /// The field is kept in the cache file, but neither read from the server's tables nor written into them.
        MapObject& StoredOnly();

        /// What dumps call the field, where that is not its key.
        MapObject& Named(std::string_view fieldName);

    private:
        friend class ServerObjectMappings;

        bool IsIn(RecordForm form) const;

        std::string_view m_key;
        std::string_view m_fieldName;
        bool m_uploadable = false;
        bool m_storedOnly = false;
        bool m_repeated = false;
        std::function<RecordFields::Outcome(ServerObjectBase&, const Json::Value&, RecordForm)> m_read;
        std::function<Json::Value(const ServerObjectBase&, RecordForm)> m_write;
    };

    /// `serverKey` is a literal, and its first declaration wins. The result is valid until the next call.
    template <class T, class Owner>
    MapObject& Add(const char* serverKey, T Owner::*field) {
        // As a member of the base, the code below is compiled once for each type of field, not for each class too.
        return AddField<T>(serverKey, static_cast<T ServerObjectBase::*>(field));
    }

    [[nodiscard]] bool Read(ServerObjectBase& record, const Json::Table& table, RecordForm form) const;
    Json::Table Write(const ServerObjectBase& record, RecordForm form) const;

private:
    template <class T>
    MapObject& AddField(const char* serverKey, T ServerObjectBase::*field) {
        MapObject& mapping = AddKey(serverKey);
        mapping.m_read = [field](ServerObjectBase& record, const Json::Value& value, RecordForm form) {
            return RecordFields::Read(record.*field, value, form);
        };
        mapping.m_write = [field](const ServerObjectBase& record, RecordForm form) {
            return RecordFields::WriteMember(record.*field, form);
        };
        return mapping;
    }

    MapObject& AddKey(std::string_view serverKey);

    std::vector<MapObject> m_mappings;
};
