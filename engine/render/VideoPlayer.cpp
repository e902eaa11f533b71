/*
 * A small state machine over four flags: Prepare marks a request, a later Update turns it into a
 * prepared clip, and events report the outcome.
 */
#include "engine/render/VideoPlayer.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    std::error_code error;
    // With the error_code overload, a file system error reads as "no such file" and does not
    // throw.
    if (url.empty() || !std::filesystem::is_regular_file(url, error)) {
        const std::string message = "VideoPlayer: cannot open the clip \"" + url + "\"";
        Log::Error(message);
        // Cleared before the event, so a handler that sets another url and calls Play keeps its
        // new request.
        playWhenPrepared_ = false;
        errorReceived.Invoke(this, message);
        return;
    }
    preparing_ = true;
    requestFrame_ = Time::frameCount();
}

void VideoPlayer::Play() {
    if (prepared_) {
        playing_ = true;
        return;
    }
    playWhenPrepared_ = true;
    Prepare();
}

void VideoPlayer::Stop() {
    playing_ = false;
    prepared_ = false;
    preparing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::Update() {
    if (!preparing_ || Time::frameCount() == requestFrame_) return;
    preparing_ = false;
    prepared_ = true;
    if (playWhenPrepared_) {
        playWhenPrepared_ = false;
        playing_ = true;
    }
    prepareCompleted.Invoke(this);
}

}  // namespace engine
