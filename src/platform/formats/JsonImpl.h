#pragma once

// Private to the platform's JSON files: the library behind Json.
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/formats/Json.h"

namespace engine {

struct Json::Impl {
    nlohmann::ordered_json value;
};

struct JsonAccess {
    // A moved-from Json has no Impl: it reads as null.
    static const nlohmann::ordered_json& of(const Json& json) {
        static const nlohmann::ordered_json null;
        return json.impl_ ? json.impl_->value : null;
    }
    static nlohmann::ordered_json& edit(Json& json) {
        if (!json.impl_) json.impl_ = std::make_unique<Json::Impl>();
        return json.impl_->value;
    }
    static Json make(nlohmann::ordered_json value) { return Json(std::make_unique<Json::Impl>(Json::Impl{std::move(value)})); }
};

}  // namespace engine
