/*
 * Switches the talent preview between a still picture and a video. Init must run first: it joins
 * player and raw image through one render texture and adds the player's listeners. Play then
 * records the row in mCurrentPlayData, raises the mask and starts a sprite load or a video
 * prepare. Results come back through OnSprite, OnLoadVideo or OnVideoError, which compare
 * themselves with that shared row before they change what is visible.
 */
#include "game/screens/GiftVideoComponent.h"

#include "engine/core/Paths.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/ConstKey.h"
#include "framework/core/GameDebug.h"
#include "framework/ui/RenderTexture.h"

namespace Game {
namespace {

// For component references: it switches the whole scene object the component sits on, while the
// overload below takes the scene object itself.
template <class T>
void Show(const engine::Ref<T>& ref, bool active) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(active);
}

void Show(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

std::string GiftVideoComponent::StreamingAssetsPath() { return (engine::Paths::Content() / StreamingFolder).string(); }

void GiftVideoComponent::Init() {
    const std::shared_ptr<engine::RenderTexture> target = Module::RenderTexture::videoTexture();
    if (engine::RawImage* image = giftPreview.Get()) image->texture = target;
    engine::VideoPlayer* player = videoPlayer.Get();
    if (!player) return;
    player->targetTexture = target;
    // The listeners resolve the component when they fire, so an event after its destruction does
    // nothing.
    const engine::Ref<GiftVideoComponent> self(this);
    player->prepareCompleted.AddListener([self](engine::VideoPlayer*) {
        if (GiftVideoComponent* c = self.Get()) c->OnLoadVideo();
    });
    player->errorReceived.AddListener([self](engine::VideoPlayer*, const std::string& message) {
        if (GiftVideoComponent* c = self.Get()) c->OnVideoError(message);
    });
}

void GiftVideoComponent::Play(const Gift* giftData) {
    const std::shared_ptr<const Module::GiftData> row = giftData ? giftData->dbData : nullptr;
    // Selecting the same row again keeps the running preview. A null row never stops here, so it
    // always goes on to clear the preview.
    if (row && row == mCurrentPlayData) return;
    Show(mask, true);
    // Stored before any request starts, because the callbacks judge their results against it.
    mCurrentPlayData = row;
    engine::VideoPlayer* player = videoPlayer.Get();
    // Stops the previous video, prepared or playing, before the new row's content is requested.
    if (player && (player->isPrepared() || player->isPlaying())) player->Stop();
    if (!row || row->giftVideo.empty()) {
        if (!row || row->giftPic.empty()) {
            HideAll();
            return;
        }
        const engine::Ref<GiftVideoComponent> self(this);
        Module::SpriteLoader::LoadIcon(row->giftPic, [self](std::shared_ptr<engine::Sprite> sprite) {
            if (GiftVideoComponent* c = self.Get()) c->OnSprite(sprite);
        });
        return;
    }
    if (!player) return;
    // The parts join as content root, StreamingAssets, video folder and the row's file name.
    player->url = StreamingAssetsPath() + "/" + std::string(Module::ConstKey::GetFolder(Module::AssetFolderType::Video)) + "/" +
                  row->giftVideo;
    player->Prepare();
}

void GiftVideoComponent::OnSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    const Module::GiftData* row = mCurrentPlayData.get();
    // A sprite requested for an earlier row can arrive late. Its name must contain the current
    // giftPic, so with "pic_b" selected a sprite named "pic_a" is dropped.
    if (!sprite || !row || row->giftPic.empty() || sprite->name.find(row->giftPic) == std::string::npos) return;
    if (engine::Image* image = giftImage.Get()) image->sprite = sprite;
    Show(giftImage, true);
    Show(giftPreview, false);
    Show(mask, false);
}

void GiftVideoComponent::OnLoadVideo() {
    // A prepare that completes after the selection moved to a picture row must not cover that
    // picture.
    if (!mCurrentPlayData || !mCurrentPlayData->giftPic.empty()) return;
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Play();
    Show(giftPreview, true);
    Show(giftImage, false);
    Show(mask, false);
}

void GiftVideoComponent::OnVideoError(const std::string& message) {
    Module::GameDebug::LogError("GiftVideoComponent: no preview video (" + message + ")");
    // Hides only for a row without a picture, so a late error from an earlier video leaves a shown
    // picture in place.
    if (mCurrentPlayData && mCurrentPlayData->giftPic.empty()) HideAll();
}

void GiftVideoComponent::HideAll() {
    Show(giftImage, false);
    Show(giftPreview, false);
    Show(mask, false);
}

}  // namespace Game
