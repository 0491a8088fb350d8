/*
 * Sends one blocking request for a player's data and returns status, body and error as they came,
 * leaving their meaning to the caller.
 */
#include "online/developer/AdminRecovery.h"

#include "platform/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"

AdminRecovery::Reply AdminRecovery::ask(const std::string& mail) const {
    engine::HttpCallOrder order;
    order.method = "POST";
    order.url = serverUrl_ + "/admin/getData";
    // Without a token the request still goes out, just without the header, and the server decides.
    if (const std::optional<std::string> token = idToken_ ? idToken_() : std::nullopt)
        order.headers.push_back("Authorization: Bearer " + *token);
    engine::Json body = engine::Json::object();
    body.set("mail", mail);
    order.body = body.dump();
    const engine::HttpCallReply reply = engine::performHttpCall(order);
    // Status 0 has no code worth logging, so the error text stands in for it.
    if (reply.status != 200)
        engine::Log::warning("data recovery not answered: " +
                             (reply.status ? "status " + std::to_string(reply.status) : reply.error));
    return {reply.status, reply.body, reply.error};
}
