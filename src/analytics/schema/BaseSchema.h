#pragma once

#include "analytics/schema/AnalyticParameterTypes.h"
#include "core/json/Json.h"

#include <optional>

namespace LmAnalytics {

namespace Key = AnalyticParameterTypes;

/// An event of the event stream: a name and typed parameters. It is stamped with the common fields when it is made, and
/// with the send-time fields each time it is read.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;

    const std::string& EventName() const { return m_eventName; }

    /// A value that is not exactly of the key's type is dropped, even where it could be converted.
    template <class T>
    void SetDictValue(Key::Parameter<T> key, const Json::Value& value) {
        if (value.If<T>()) {
            Store(key.name, value);
        }
    }

    /// Zero, false or empty when the key is not set.
    template <class T>
    T GetDictValue(Key::Parameter<T> key) const {
        const T* value = Json::Find<T>(m_dataDict, key.name);
        return value ? *value : T();
    }

    const Json::Table& GetDataDictionary();
    Json::Table GetDataHastable() { return GetDataDictionary(); }

    /// Empty when a value cannot be written as JSON.
    std::string GetDataDictionaryAsJson();

protected:
    explicit BaseSchema(std::string_view eventName);

    virtual void ApplySpecialParams();

    /// Leaves the key as it is when the text is empty.
    void SetIfGiven(Key::Text key, std::string_view text);

    template <class T>
    void SetIfGiven(Key::Parameter<T> key, const std::optional<T>& value) {
        if (value) {
            SetDictValue(key, *value);
        }
    }

    std::string m_eventName;

private:
    void Store(std::string_view name, const Json::Value& value);

    Json::Table m_dataDict;
};

/// An event that is complete when it is handed over, as in `Vovaduva::Analytics()->AddEvent(GameLoadedSchema(1,
/// true))`. It is copied as this class, so a derived one adds no state.
class ClosedSchema : public BaseSchema {
protected:
    using BaseSchema::BaseSchema;
};

/// An event that the manager holds while its owner fills it in. Events of one join key carry the same join id until one
/// of them is set as a new instance.
class OpenSchema : public BaseSchema {
public:
    void SetAsNewInstance() const;

    virtual bool RequiresJoinKey() const { return true; }
    virtual std::string GetUniqueKeyForJoin() const = 0;

protected:
    using BaseSchema::BaseSchema;

    void ApplySpecialParams() override;
};

/// An open event of any name, with five numbered parameters of each type. Other indexes are ignored.
class GenericEvent final : public OpenSchema {
public:
    GenericEvent() : OpenSchema(std::string_view()) {}

    /// The name is also the join key, unless there is one already.
    void SetEventName(const std::string& name);
    void SetUniqueKeyForJoin(std::string key) { m_uniqueKeyForJoin = std::move(key); }
    std::string GetUniqueKeyForJoin() const override { return m_uniqueKeyForJoin; }

    void SetStringParam(int index, const std::string& text);
    void SetIntParam(int index, int value);
    void SetFloatParam(int index, float value);
    void SetBoolParam(int index, bool value);

private:
    std::string m_uniqueKeyForJoin;
};

} // namespace LmAnalytics
