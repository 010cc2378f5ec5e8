/*
 * Declares the requests for promotions and the report of ad revenue, in two layers. The free
 * functions take options and callbacks and queue a request; the server classes wrap them for an
 * owner, turning its delegate's methods into callbacks where there is a delegate. The options
 * classes carry the values of one request and write them out in UpdateArgs. AdsServer has no
 * delegate, as its report is sent without callbacks.
 */
#pragma once

#include "server/requests/BaseServer.h"

namespace CrossPromotionRequest {

void RequestCrossPromotion(const BaseOptions& options, ErrorCallback error, ReplyCallback success, ReplyCallback cache);

} // namespace CrossPromotionRequest

namespace XPromoRequest {

class XPromoOptions : public BaseOptions {
public:
    explicit XPromoOptions(std::string lumoraSDKVersion) : m_lumoraSDKVersion(std::move(lumoraSDKVersion)) {}

    // Adds the version to what the base class writes, so it travels with the common arguments.
    void UpdateArgs(Json::Table& args) const override;

private:
    std::string m_lumoraSDKVersion;
};

void RequestXPromo(const XPromoOptions& options, ErrorCallback error, ReplyCallback success, ReplyCallback cache);

} // namespace XPromoRequest

namespace AdsRequests {

class ImpressionRevenueDataOptions : public BaseOptions {
public:
    // Both parameters are strings, so swapped arguments still compile: the JSON text comes first
    // and the unique id second.
    ImpressionRevenueDataOptions(std::string jsonRepresentation, std::string uniqueID)
        : m_jsonRepresentation(std::move(jsonRepresentation)), m_uniqueID(std::move(uniqueID)) {}

    void UpdateArgs(Json::Table& args) const override;

private:
    std::string m_jsonRepresentation;
    std::string m_uniqueID;
};

void ImpressionRevenueData(const ImpressionRevenueDataOptions& options, ErrorCallback error, ReplyCallback success);

} // namespace AdsRequests

/// Fetches the cross-promotion ads and their locations.
class CrossPromotionServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetCrossPromotionSuccess(const ResponseObjectHandler& handler) = 0;
        virtual void GetCrossPromotionCache(const ResponseObjectHandler& handler) = 0;
        virtual void GetCrossPromotionFailed() = 0;
    };

    explicit CrossPromotionServer(IDelegate& owner) : BaseServer("CrossPromotionServer"), m_delegate(owner) {}

    void GetCrossPromotion(int cacheTimeout);

private:
    // Not owned; the delegate must outlive this server, since replies are passed on through it.
    IDelegate& m_delegate;
};

/// Fetches the house-ad campaigns, which are not kept across runs.
class XPromoServer : public BaseServer {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;

        virtual void GetXPromoFromServerSuccess(const ResponseObjectHandler& handler) = 0;
        // As the campaigns are not cached to disk, a cached reply stems from the current run.
        virtual void GetXPromoCacheFromServer(const ResponseObjectHandler& handler) = 0;
        virtual void GetXPromoFromServerFail() = 0;
    };

    explicit XPromoServer(IDelegate& owner) : BaseServer("XPromoServer"), m_delegate(owner) {}

    void GetXPromo(const std::string& lumoraSDKVersion);

private:
    IDelegate& m_delegate;
};

/// Reports what an ad impression earned.
class AdsServer : public BaseServer {
public:
    AdsServer() : BaseServer("AdsServer") {}

    void SendImpressionRevenueData(const std::string& jsonRepresentation, const std::string& uniqueID);
};
