/*
 * Runs one post effect at a time over a set of cameras. The Play overloads all end in the one
 * taking camera pointers, which makes the effect current, enables the cameras and starts it.
 * OnRenderImage then passes frames to the effect and calls Stop once it is complete. Stop disables
 * the cameras again and allows the next Play.
 */
#include "framework/ui/CameraController.h"

#include "engine/core/Graphics.h"
#include "framework/core/GameDebug.h"

namespace Module {

namespace {
std::map<std::string, CameraController::EffectFactory, std::less<>>& EffectClasses() {
    // A function-local static exists from its first use, so registration during static
    // initialisation works.
    static std::map<std::string, CameraController::EffectFactory, std::less<>> classes;
    return classes;
}
}  // namespace

void CameraController::RegisterEffectClass(std::string className, EffectFactory factory) {
    EffectClasses()[std::move(className)] = std::move(factory);
}

void CameraController::ClearEffectClasses() { EffectClasses().clear(); }

std::shared_ptr<PostProcessingBase> CameraController::CreatCamera(PostProcessID postProcessId) const {
    const std::string idText = EnumToString(postProcessId);
    // The id Bloom looks up "CameraEffect.Bloom", while the factory receives just "Bloom".
    const auto it = EffectClasses().find("CameraEffect." + idText);
    if (it == EffectClasses().end() || !it->second) return nullptr;
    return it->second(idText);
}

void CameraController::Play(const std::vector<GameCamera*>& cameras, PostProcessID name, const Args& args) {
    const auto it = m_effDic.find(name);
    const std::shared_ptr<PostProcessingBase> effect = it == m_effDic.end() ? nullptr : it->second;
    // A running effect is not interrupted: Stop has to come before another Play.
    if (!effect || effect == currentEffect_ || isPlaying_) return;
    isPlaying_ = true;
    currentEffect_ = effect;
    for (GameCamera* camera : cameras) {
        if (!camera) continue;
        camera->SetEnabled(true);
        effect->cameraList.emplace_back(camera);
    }
    effect->Play(args);
}

void CameraController::Play(GameCamera* camera, PostProcessID name, const Args& args) {
    Play(std::vector<GameCamera*>{camera}, name, args);
}

void CameraController::Play(const std::vector<std::string>& cameraNames, PostProcessID name, const Args& args) {
    std::vector<GameCamera*> cameras;
    cameras.reserve(cameraNames.size());
    // All names are resolved before anything starts, so one unknown name leaves every camera and
    // the current effect untouched.
    for (const std::string& cameraName : cameraNames) {
        const auto it = cameraList.find(cameraName);
        GameCamera* camera = it == cameraList.end() ? nullptr : it->second.Get();
        if (!camera) {
            GameDebug::LogError("CameraController.Play: no camera named " + cameraName);
            return;
        }
        cameras.push_back(camera);
    }
    Play(cameras, name, args);
}

void CameraController::Play(std::string_view cameraName, PostProcessID name, const Args& args) {
    Play(std::vector<std::string>{std::string(cameraName)}, name, args);
}

void CameraController::Stop() {
    // isPlaying_ stays true until the end, so a Play made from inside the effect's Stop is
    // refused.
    if (const std::shared_ptr<PostProcessingBase> effect = currentEffect_) effect->Stop();
    ClearEffect();
    isPlaying_ = false;
}

void CameraController::ClearEffect() {
    // Taken out first, so the effect lives through the loop and is no longer current while its
    // cameras are disabled.
    const std::shared_ptr<PostProcessingBase> effect = std::move(currentEffect_);
    currentEffect_ = nullptr;
    if (!effect) return;
    for (const engine::Ref<GameCamera>& ref : effect->cameraList) {
        if (GameCamera* camera = ref.Get()) camera->SetEnabled(false);
    }
    effect->cameraList.clear();
}

void CameraController::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    // This copy keeps the effect alive if rendering stops or replaces it.
    const std::shared_ptr<PostProcessingBase> effect = currentEffect_;
    if (!effect) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    effect->OnRenderImage(source, destination);
    // The comparison keeps an effect started during the render from being stopped for its
    // predecessor's completion.
    if (effect == currentEffect_ && effect->isComplete()) Stop();
}

engine::SceneObject* CameraController::Instantiate(std::string_view name, engine::Transform* parent) {
    const auto it = m_prefab.find(name);
    engine::World* world = engine::World::Current();
    if (it == m_prefab.end() || !it->second || !world) {
        GameDebug::LogError("CameraController: no camera template named " + std::string(name));
        return nullptr;
    }
    return it->second->Instantiate(*world, parent);
}

}  // namespace Module
