#pragma once

#include "records/model/ServerObjectBase.h"

#include <concepts>

/// Reads and writes one field of a record. A field is a scalar, a shared_ptr to a record, a vector of fields or an
/// OrderedMap from text to fields.
namespace RecordFields {

enum class Outcome {
    TAKEN,
    /// The value is of an unrelated kind, and the field is as it was.
    IGNORED,
    FAILED,
};

template <class T>
using Dictionary = Engine::OrderedMap<std::string, T>;

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Json::Table>;

template <class T>
concept Record = std::derived_from<typename T::element_type, ServerObjectBase>;

template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;

/// Numbers and texts are cast to one another, always in the invariant format. Halves round to even.
template <Scalar T>
Outcome ReadScalar(T& field, const Json::Value& value);

/// The value when it is a T, else an empty T.
template <class T>
const T& OrEmpty(const Json::Value& value) {
    static const T EMPTY;
    const T* found = value.If<T>();
    return found ? *found : EMPTY;
}

/// A server may send anything in place of a table or list; a stored record that does so is damaged.
template <class T>
bool CountsAs(const Json::Value& value, RecordForm form) {
    return value.If<T>() || form != RecordForm::STORED;
}

template <class T>
Outcome Read(T& field, const Json::Value& value, RecordForm form);

template <class T>
bool ReadArray(std::vector<T>& field, const Json::List& list, RecordForm form) {
    std::vector<T> elements;
    elements.reserve(list.size());
    for (const Json::Value& item : list) {
        const bool isMisshapen =
            item.IsNull() || (Record<T> && !item.If<Json::Table>()) || (Array<T> && !item.If<Json::List>());
        T element{};
        if (isMisshapen || Read(element, item, form) == Outcome::FAILED) {
            return false;
        }
        elements.push_back(std::move(element));
    }
    field = std::move(elements);
    return true;
}

template <class T>
bool ReadDictionary(Dictionary<T>& field, const Json::Table& table, RecordForm form) {
    for (const auto& [key, item] : table) {
        if (Record<T> && !item.template If<Json::Table>()) {
            return false;
        }
        const T* held = field.Find(key);
        T entry = held && !Array<T> ? *held : T();
        const Outcome outcome = Read(entry, item, form);
        if (outcome == Outcome::FAILED) {
            return false;
        }
        if (outcome == Outcome::TAKEN) {
            field[key] = std::move(entry);
        }
    }
    return true;
}

template <class T>
bool ReadRecord(std::shared_ptr<T>& field, const Json::Table& table, RecordForm form) {
    if (!field) {
        field = std::make_shared<T>();
    }
    return field->ReadTable(table, form);
}

template <class T>
bool ReadCompound(T& field, const Json::Value& value, RecordForm form) {
    if constexpr (Array<T>) {
        const auto& list = OrEmpty<Json::List>(value);
        return (list.empty() && form == RecordForm::FULL) ||
               (CountsAs<Json::List>(value, form) && ReadArray(field, list, form));
    } else if constexpr (Record<T>) {
        return CountsAs<Json::Table>(value, form) && ReadRecord(field, OrEmpty<Json::Table>(value), form);
    } else {
        return CountsAs<Json::Table>(value, form) && ReadDictionary(field, OrEmpty<Json::Table>(value), form);
    }
}

template <class T>
Outcome Read(T& field, const Json::Value& value, RecordForm form) {
    if constexpr (Scalar<T>) {
        const Outcome outcome = ReadScalar(field, value);
        return outcome == Outcome::IGNORED && form == RecordForm::STORED ? Outcome::FAILED : outcome;
    } else {
        return ReadCompound(field, value, form) ? Outcome::TAKEN : Outcome::FAILED;
    }
}

template <class T>
Json::Value Write(const T& field, RecordForm form) {
    if constexpr (Scalar<T>) {
        return field;
    } else if constexpr (Record<T>) {
        return field ? Json::Value(field->WriteTable(form)) : Json::Value();
    } else if constexpr (Array<T>) {
        Json::List list;
        for (const typename T::value_type& element : field) {
            list.push_back(Write(element, form));
        }
        return list;
    } else {
        Json::Table table;
        for (const auto& [key, entry] : field) {
            table[key] = Write(entry, form);
        }
        return table;
    }
}

/// As Write, for a field that stands directly under a key, where the forms differ in how they say "absent".
template <class T>
Json::Value WriteMember(const T& field, RecordForm form) {
    const bool isForServer = form == RecordForm::FULL || form == RecordForm::UPLOAD;
    if constexpr (Record<T>) {
        if (!field && (isForServer || form == RecordForm::COPY)) {
            return Json::Table();
        }
    } else if constexpr (Array<T> || std::same_as<T, std::string> || std::same_as<T, Json::Table>) {
        if (field.empty() && isForServer) {
            return nullptr;
        }
    }
    return Write(field, form);
}

} // namespace RecordFields
