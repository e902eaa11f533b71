#pragma once
// GiftVideoComponent: the talent screen's preview. A talent shows its picture (`giftPic`) or its
// video (`giftVideo`, a file of the streaming-assets video folder), never both: a picture is
// shown only when the arriving sprite belongs to the current row, a prepared video plays only
// while the current row has no picture. A row with neither, or whose video file is missing
// (logged), hides the preview.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "game/player/Gift.h"

namespace Game {

class GiftVideoComponent final : public engine::Behaviour {
public:
    static constexpr const char* StreamingFolder = "StreamingAssets";

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RawImage> giftPreview;
    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::Image> giftImage;
    std::shared_ptr<const Module::GiftData> mCurrentPlayData;

    // The streaming-assets folder: "StreamingAssets" under the content root.
    static std::string StreamingAssetsPath();
    // The player renders into the shared video target, which the raw image shows.
    void Init();
    void Play(const Gift* giftData);

private:
    void OnLoadVideo();
    void OnVideoError(const std::string& message);
    void OnSprite(const std::shared_ptr<engine::Sprite>& sprite);
    void HideAll();
};

}  // namespace Game
