/*
 * Downloads one image and decodes it, ending either with a sprite and an empty error or with no
 * sprite and a text that says which step failed.
 */
#include "cat/NewsPicture.h"

#include "platform/texture/Png.h"
#include "platform/texture/Sprite.h"

NewsPicture::NewsPicture(const GameServer& server, const std::string& path)
    : server_(server), path_(path), url_(server.url(path_)) {}

engine::Routine NewsPicture::fetch(engine::Scene& scene) {
    // Both results are cleared first, so a repeated fetch that fails cannot leave the earlier
    // sprite behind and make ok() true.
    sprite_.reset();
    error_.clear();
    if (server_.offline()) {
        error_ = GameServer::OFFLINE_ERROR;
        co_return;
    }
    engine::WebRequest request = server_.get(path_);
    co_await request.send(scene);
    if (request.result() != engine::WebResult::Success) {
        error_ = request.error().empty() ? "the download failed" : request.error();
        co_return;
    }
    engine::PngDecodeResult picture = engine::decodePng(request.data());
    if (!picture) {
        error_ = "the reply is no picture: " + picture.error;
        co_return;
    }
    sprite_ = engine::Sprite::create(std::make_shared<engine::Texture2D>(std::move(*picture.texture)));
}
