/*
 * Reads, keeps and applies the single setting values. Simple float and bool values share one
 * template that compares, stores and applies, while frame rate, quality and resolution have their
 * own rules and act on the engine directly. Quality and frame rate depend on the device check that
 * GraphicSetting makes before their Init.
 */
#include "framework/audio/SettingValues.h"

#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/SettingGroups.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"

namespace Module::Set {

template <class T>
bool StoredSetting<T>::HasSetting() const {
    return LocalFileMgr::ContainKey(this->key());
}
// The template bodies are visible only in this source, so each value type in use needs its
// instantiation here.
template class StoredSetting<float>;
template class StoredSetting<bool>;
template class StoredSetting<QualityType>;
template class StoredSetting<engine::Vector2Int>;

namespace {

// The unnamed second parameter only selects the overload by type. These helpers have to stand
// before the templates that call them, since a float or bool argument does not help the compiler
// find later ones.
float Read(std::string_view key, float) { return LocalFileMgr::GetFloat(key); }
bool Read(std::string_view key, bool) { return LocalFileMgr::GetBool(key); }
void Store(std::string_view key, float v) { LocalFileMgr::SetFloat(key, v); }
void Store(std::string_view key, bool v) { LocalFileMgr::SetBool(key, v); }

}  // namespace

template <class T>
T KeptSetting<T>::ReadData() {
    return this->HasSetting() ? Read(this->key(), T{}) : fallback_;
}

template <class T>
void KeptSetting<T>::WriteData(T v) {
    // An unchanged value is neither stored nor applied. Writing the value that is already current
    // therefore creates no key, and a later ReadData still answers with the fallback.
    if (v == this->value) return;
    this->value = v;
    Store(this->key(), v);
    Apply(v);
}

template class KeptSetting<float>;
template class KeptSetting<bool>;

// The audio values go to the service through its raising setters, so sources made earlier
// take them.
void MusicVolume::Apply(float v) { AudioPlay::SetMusicVolume(v); }
void AudioVolume::Apply(float v) { AudioPlay::SetAudioVolume(v); }
void Mute::Apply(bool v) { AudioPlay::SetMute(v); }

// ---- frame rate ----

int32_t& Fps::mLastFps() {
    static int32_t last = 0;
    return last;
}

void Fps::Init() {
    // The rate comes from the device check, not from a stored key, so a rate set through WriteData
    // lasts only until the next Init.
    value = GraphicSetting::graphicSetting().frameRate;
    engine::QualitySettings::SetTargetFrameRate(value);
}

void Fps::WriteData(int32_t v) {
    if (v == value) return;
    value = v;
    engine::QualitySettings::SetTargetFrameRate(v);
}

void Fps::Update() {
    ++mFrameCount;
    const int64_t now = TickToMilliSec(engine::WallClock::LocalTicks());
    // Zero means that no window has started; the first call opens one and already counts its own
    // frame.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    const int64_t elapsed = now - mLastFrameTime;
    if (elapsed >= 1000) {
        // Frames divided by the real length of the window, which may exceed one second: 90 frames
        // in 1500 ms give 60. The fraction is cut off.
        const int32_t rate = static_cast<int32_t>(static_cast<double>(mFrameCount) / (static_cast<double>(elapsed) / 1000.0));
        mLastFps() = rate;
        value = rate;
        mFrameCount = 0;
        mLastFrameTime = now;
    }
}

// ---- quality ----

Quality::Quality() : scWidth(engine::Screen::width()), scHeight(engine::Screen::height()) {
    value = QualityType::Medium;
}

void Quality::Init() {
    value = ReadData();
    SetQuality(value);
}

QualityType Quality::ReadData() {
    // With no stored choice the detected quality applies and is not saved, so it is taken from the
    // device check again at the next start.
    if (!HasSetting()) return GraphicSetting::graphicSetting().quality;
    const int32_t stored = LocalFileMgr::GetInt(key());
    // A stored number outside the levels reads as the nearest level.
    return static_cast<QualityType>(stored < 0 ? 0 : stored > 2 ? 2 : stored);
}

void Quality::WriteData(QualityType v) {
    if (v == value) return;
    value = v;
    SetQuality(v);
    LocalFileMgr::SetInt(key(), static_cast<int32_t>(v));
}

void Quality::SetQuality(QualityType quality) {
    engine::QualitySettings::SetQualityLevel(static_cast<int32_t>(quality), true);
    // Starts from the size taken at construction, not the current one. Going back from Low thus
    // restores the full size, and applying Low twice does not shrink the screen further.
    int32_t width = scWidth;
    int32_t height = scHeight;
    if (quality == QualityType::Low && scWidth >= 1280) {
        width = 1280;
        // Keeps the aspect ratio: 2560x1440 becomes 1280x720. Screens narrower than 1280 keep
        // their own size.
        height = static_cast<int32_t>(1280.0f / static_cast<float>(scWidth) * static_cast<float>(scHeight));
    }
    engine::Screen::SetResolution(width, height, true);
    // Every quality change puts the target back to 60, and the linked frame-rate value is set
    // along with it so that the two agree.
    if (fps_) fps_->value = 60;
    engine::QualitySettings::SetTargetFrameRate(60);
}

// ---- resolution ----

void Resolution::Init() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    value = ReadData();
    AdjustResolution(value.x, value.y, true);
}

engine::Vector2Int Resolution::ReadData() {
    // The separator has to match the one used in WriteData.
    const glm::ivec2 stored = LocalFileMgr::GetVector2Int(key(), '_');
    return {stored.x, stored.y};
}

void Resolution::WriteData(engine::Vector2Int v) {
    if (v == value) return;
    LocalFileMgr::SetVector2Int(key(), glm::ivec2(v.x, v.y), '_');
    value = v;
    AdjustResolution(v.x, v.y, true);
}

std::pair<int32_t, int32_t> Resolution::AdjustResolution(int32_t width, int32_t height, bool full) {
    const int32_t cw = engine::Screen::width();
    const int32_t ch = engine::Screen::height();
    // No size to fit (the stored default is (0,0)): the screen stays as it is.
    if (width <= 0 || height <= 0 || cw <= 0 || ch <= 0) return {cw, ch};
    ScreenScale = static_cast<float>(height) / static_cast<float>(ch);
    const float r = static_cast<float>(width) / static_cast<float>(cw);
    std::pair<int32_t, int32_t> size;
    // The larger of the two ratios scales both sides, so the result keeps the current screen's
    // shape and is not smaller than the request, apart from rounding down. On a 1920x1080 screen,
    // 1280x800 gives ratios of about 0.67 and 0.74 and ends as 1422x800, while 960x400 ends as
    // 960x540.
    if (r <= ScreenScale) {
        size = {static_cast<int32_t>(ScreenScale * static_cast<float>(cw)), height};
    } else {
        size = {width, static_cast<int32_t>(r * static_cast<float>(ch))};
    }
    engine::Log::Info(StringFormat::Format("Setting scren=[{0},{1}] set=[{2},{3}] rate=[{4},{5}] new=[{6},{7}]", cw, ch, width,
                                           height, r, ScreenScale, size.first, size.second));
    engine::Screen::SetResolution(size.first, size.second, full);
    return size;
}

}  // namespace Module::Set
