#pragma once
// The stored values of the player settings (namespace Module::Set): each keeps its current value
// in memory, reads it from the preference store at Init (the default when its key is missing),
// and WriteData stores and applies a value only when it differs from the current one.
//
//   MusicVolume     "MusicVolumeSetting"     float  1      the service's music volume
//   AudioVolume     "AudioVolumeSetting"     float  1      the service's effects volume
//   Mute            "MuteSetting"            bool   false  the service's mute
//   Quality         "QualitySetting"         int    the detected quality: level, resolution, 60 fps
//   Sensitivity     "SensitivitySetting"     float  1      (read by the player's look code)
//   AimSensitivity  "AimSensitivitySetting"  float  1
//   Vibrate         "VibrateSetting"         bool   true
//   Fps             (never stored)           int    60     the target frame rate; the meter
//   Resolution      "ResolutionSetting"      "x_y"  (0,0)  the screen resolution
// Booleans are stored as "True"/"False".
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/math/Vector2Int.h"

namespace Module {

enum class QualityType : int32_t { Low = 0, Medium = 1, High = 2 };

namespace Set {

template <class T>
class ISettingData {
public:
    virtual ~ISettingData() = default;
    virtual std::string_view key() const = 0;
    virtual void Init() = 0;
    virtual T ReadData() = 0;
    virtual void WriteData(T v) = 0;
    virtual bool HasSetting() const = 0;

    T value{};
};

// A value stored under its key.
template <class T>
class StoredSetting : public ISettingData<T> {
public:
    bool HasSetting() const override;
};

// A stored value with a default, applied at Init and after each change (after storing).
template <class T>
class KeptSetting : public StoredSetting<T> {
public:
    void Init() override {
        this->value = ReadData();
        Apply(this->value);
    }
    T ReadData() override;
    void WriteData(T v) override;

protected:
    explicit KeptSetting(T fallback) : fallback_(fallback) { this->value = fallback; }
    // Where the value goes; nothing by default (the code that needs it reads it).
    virtual void Apply(T v) { (void)v; }

private:
    T fallback_;
};

class MusicVolume : public KeptSetting<float> {
public:
    MusicVolume() : KeptSetting(1.0f) {}
    std::string_view key() const override { return "MusicVolumeSetting"; }

protected:
    void Apply(float v) override;
};

class AudioVolume : public KeptSetting<float> {
public:
    AudioVolume() : KeptSetting(1.0f) {}
    std::string_view key() const override { return "AudioVolumeSetting"; }

protected:
    void Apply(float v) override;
};

class Mute : public KeptSetting<bool> {
public:
    Mute() : KeptSetting(false) {}
    std::string_view key() const override { return "MuteSetting"; }

protected:
    void Apply(bool v) override;
};

class Fps : public ISettingData<int32_t> {
public:
    Fps() { value = 60; }
    std::string_view key() const override { return {}; }
    // The rate of the device check (60) becomes the value and the engine's target frame rate.
    void Init() override;
    int32_t ReadData() override { return value; }
    // Changes the value and the engine's target frame rate (nothing is stored).
    void WriteData(int32_t v) override;
    bool HasSetting() const override { return false; }
    // The frame-rate meter, once per frame on the wall clock: after each measuring window of at
    // least 1000 ms the integer rate goes to mLastFps and value.
    void Update();
    static int64_t TickToMilliSec(int64_t tick) { return tick / 10000; }

    int32_t mFrameCount = 0;
    int64_t mLastFrameTime = 0;
    static int32_t& mLastFps();
};

class Quality : public StoredSetting<QualityType> {
public:
    // Captures the screen size of this moment.
    Quality();
    std::string_view key() const override { return "QualitySetting"; }
    // Reads (the detected quality by default) and applies it.
    void Init() override;
    QualityType ReadData() override;
    // Applies, then stores.
    void WriteData(QualityType v) override;
    // Engine quality level; resolution (Low on a screen at least 1280 wide: 1280 wide at the
    // captured aspect, else the captured size), full screen; the frame rate 60.
    void SetQuality(QualityType quality);
    // The Fps value that SetQuality sets (the graphics group's).
    void SetFps(Fps* fps) { fps_ = fps; }

    int32_t scWidth = 0;
    int32_t scHeight = 0;
    int32_t designWidth = 1920;
    int32_t designHeight = 1080;

private:
    Fps* fps_ = nullptr;
};

class Sensitivity : public KeptSetting<float> {
public:
    Sensitivity() : KeptSetting(1.0f) {}
    std::string_view key() const override { return "SensitivitySetting"; }
};

class AimSensitivity : public Sensitivity {
public:
    std::string_view key() const override { return "AimSensitivitySetting"; }
};

class Vibrate : public KeptSetting<bool> {
public:
    Vibrate() : KeptSetting(true) {}
    std::string_view key() const override { return "VibrateSetting"; }
};

class Resolution : public StoredSetting<engine::Vector2Int> {
public:
    std::string_view key() const override { return "ResolutionSetting"; }
    // The screen never sleeps; the stored pair is read and applied. A non-positive pair (the
    // default (0,0)) leaves the resolution alone.
    void Init() override;
    engine::Vector2Int ReadData() override;
    void WriteData(engine::Vector2Int v) override;
    // Fits (width, height) to the current screen's aspect, keeping the smaller ratio, sets it
    // and returns it. A non-positive size changes nothing and returns the current size.
    std::pair<int32_t, int32_t> AdjustResolution(int32_t width, int32_t height, bool full);

    float ScreenScale = 0.0f;
};

}  // namespace Set
}  // namespace Module
