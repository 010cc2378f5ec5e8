#pragma once

#include "analytics/schema/BaseSchema.h"

// Events about the installation, its sessions and the player's use of the interface.
namespace LmAnalytics {

/// The application came back from the background, or went there.
class SessionSchema final : public ClosedSchema {
public:
    enum class State { STARTED, ENDED };

    explicit SessionSchema(State state);
};

/// The first boot.
class PlayerInstallSchema final : public ClosedSchema {
public:
    PlayerInstallSchema();
};

/// The server created the player. It describes the device.
class PlayerCreatedSchema final : public ClosedSchema {
public:
    PlayerCreatedSchema(std::string_view countryCode, const std::vector<std::string>& segmentIDs);
};

/// The hash of the device's advertising identifier.
class AdvertisingIDSchema final : public ClosedSchema {
public:
    explicit AdvertisingIDSchema(std::string_view hashedAdvertisingID);
};

/// The loading screen stopped waiting for the settings.
class GameLoadedSchema final : public ClosedSchema {
public:
    GameLoadedSchema(int gameBootCount, bool gameSettingsReceived);
};

/// Settings arrived, this many milliseconds after loading began.
class GameSettingsReceivedSchema final : public ClosedSchema {
public:
    GameSettingsReceivedSchema(float gameSettingsDuration, int gameBootCount);
};

/// The player used a control.
class PlayerInteractionSchema final : public ClosedSchema {
public:
    enum class InteractionAction {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE
    };

    PlayerInteractionSchema(std::string_view systemInteractWith, InteractionAction interactionAction, int value);
    PlayerInteractionSchema(std::string_view systemInteractWith, std::string_view interactionAction, int value);

    /// A switch was turned on or off.
    static PlayerInteractionSchema Toggled(std::string_view name, bool on) {
        return {name, InteractionAction::TOGGLED, on ? 1 : 0};
    }
};

/// A pop-up, from its opening to the way it was closed. See PopUpBase::CreateSchema.
class PlayerPopupSchema final : public OpenSchema {
public:
    static constexpr std::string_view EVENT_NAME = "player_popup";

    explicit PlayerPopupSchema(std::string_view popupType = {}) : OpenSchema(EVENT_NAME) {
        SetIfGiven(Key::AppActionType, popupType);
    }

    void SetPopupType(std::string_view type) { SetDictValue(Key::AppActionType, type); }
    void SetCloseType(std::string_view type) { SetDictValue(Key::AppActionContext, type); }
    bool HasSetCloseType() const { return !GetDictValue(Key::AppActionContext).empty(); }
    void SetValue(int value) { SetDictValue(Key::AppActionValue, value); }
    void SetAppActionID(std::string_view id) { SetDictValue(Key::AppActionID, id); }

    std::string GetUniqueKeyForJoin() const override { return GetDictValue(Key::AppActionType); }
};

/// The player answered the system's tracking prompt.
class IDFAAnsweredSchema final : public ClosedSchema {
public:
    explicit IDFAAnsweredSchema(bool accepted);
};

/// The player answered the system's prompt for notifications.
class PlayerNotificationSchema final : public ClosedSchema {
public:
    enum class PushNotificationAcceptance { ACCEPTED, REJECTED };

    explicit PlayerNotificationSchema(PushNotificationAcceptance acceptance);
};

/// A value that a learning model chose for this player.
class MLOptimiseSchema final : public ClosedSchema {
public:
    MLOptimiseSchema(std::string_view mlName, std::string_view mlValue, std::string_view mlQuestion,
                     std::string_view mlTreatmentGroup);
};

/// Install attribution was started.
class AttributionStartCalledSchema final : public ClosedSchema {
public:
    AttributionStartCalledSchema();
};

/// One evaluation of the install's worth, for one of the attribution services.
class ConversionSchema : public ClosedSchema {
public:
    void SetDescription(std::string_view text) { SetDictValue(Key::AppAttributionContext, text); }
    void SetValue(int value) { SetDictValue(Key::AppAttributionValue, value); }
    void SetCummulativeValue(float value) { SetDictValue(Key::AppAttributionCummulative, value); }

protected:
    ConversionSchema(std::string_view eventName, std::string_view itemName);
};

struct ConversionValueSchema final : ConversionSchema {
    explicit ConversionValueSchema(std::string_view itemName) : ConversionSchema("appsflyer_conversion", itemName) {}
};

struct SecondAttributionConversionSchema final : ConversionSchema {
    explicit SecondAttributionConversionSchema(std::string_view itemName)
        : ConversionSchema("tenjin_conversion", itemName) {}
};

} // namespace LmAnalytics
