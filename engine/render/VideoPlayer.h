#pragma once
// VideoPlayer: the headless stand-in of a video clip player. `url` is the clip's file path;
// Prepare checks it: an existing file raises prepareCompleted in the next frame's update (never
// in the frame of the request), a missing one is logged, raises errorReceived at once and never
// prepares. Play starts a prepared clip, or prepares first and starts when ready; Stop ends the
// playback and drops the preparation. Frames are not decoded: the target texture only names
// where a real decoder would draw.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Texture.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class VideoPlayer : public Behaviour {
public:
    std::string url;
    std::shared_ptr<RenderTexture> targetTexture;
    UIEvent<VideoPlayer*> prepareCompleted;
    UIEvent<VideoPlayer*, const std::string&> errorReceived;

    void Prepare();
    void Play();
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }

protected:
    void Update() override;

private:
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    int32_t requestFrame_ = 0;
};

}  // namespace engine
