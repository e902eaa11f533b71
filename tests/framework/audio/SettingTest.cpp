// The player settings: defaults, the device check, writes only on change, read back after a
// restart, the quality and resolution tables, the frame-rate meter, start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/audio/AudioFixture.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {
namespace {

// Runs the static settings groups against the engine's preference store, screen and quality state
// and the fixture's audio sources. Init reads each stored value or its default and applies it, a
// later write stores and applies only a changed value, and Update feeds the frame-rate meter. All
// this state belongs to the process, so a test sets the device, display or clock before the call
// that reads it. A restart is imitated by saving the store, resetting it together with the groups,
// and calling Init again.
class SettingTest : public Testing::AudioFixture {
public:
    // The clock source and the device are static and would carry over into later tests, so they
    // are cleared along with the fixture.
    void TearDown() override {
        engine::WallClock::SetSource(nullptr);
        engine::Device::Reset();
        AudioFixture::TearDown();
    }
    // The other fields keep their defaults, so the frequency alone decides the quality.
    static void Cpu(int32_t mhz) {
        engine::DeviceInfo info;
        info.cpuMHz = mhz;
        engine::Device::Set(info);
    }
};

TEST_F(SettingTest, AFreshInstallReadsTheDefaultsAndAppliesThem) {
    // Fixes the device, since the default quality depends on it; 2400 MHz is the lowest frequency
    // that gives High.
    Cpu(2400);
    auto process = std::make_shared<AsyncLoadProcess>();
    EXPECT_EQ(Setting::Init(process), process);
    // Init is finished when it returns: the process is done and has counted one step without any
    // frame.
    EXPECT_TRUE(process->IsDone());
    EXPECT_FLOAT_EQ(process->currentProcess(), 1.0f);
    EXPECT_FLOAT_EQ(Setting::audioSetting().musicVolume.value, 1.0f);
    EXPECT_FLOAT_EQ(Setting::audioSetting().audioVolume.value, 1.0f);
    EXPECT_FALSE(Setting::audioSetting().mute.value);
    EXPECT_FLOAT_EQ(Setting::controllerSetting().sensitivity.value, 1.0f);
    EXPECT_FLOAT_EQ(Setting::controllerSetting().aimSensitivity.value, 1.0f);
    EXPECT_TRUE(Setting::controllerSetting().vibrate.value);
    EXPECT_EQ(Setting::graphicSetting().quality.value, QualityType::High);
    EXPECT_EQ(Setting::graphicSetting().fps.value, 60);
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);
    // The level is the numeric value of the quality: High is 2 and Low is 0.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // Applied through the raising setters: sources made before start-up take the volumes.
    EXPECT_FLOAT_EQ(AudioPlay::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(globle->source()->volume, 1.0f);
    EXPECT_FLOAT_EQ(bgm->source()->volume, 1.0f);
    // Nothing was written.
    EXPECT_FALSE(engine::Prefs::HasKey("MusicVolumeSetting"));
    EXPECT_FALSE(engine::Prefs::HasKey("QualitySetting"));
}

TEST_F(SettingTest, TheDeviceCheckChoosesTheQualityByProcessorFrequency) {
    struct Case {
        int32_t mhz;
        QualityType quality;
    };
    // Each limit is tested on both sides and belongs to the higher class: 2400 is High and 2399
    // Medium, 1800 is Medium and 1799 Low. A frequency of 0 ends up as Low.
    for (const Case c : {Case{3000, QualityType::High}, Case{2400, QualityType::High}, Case{2399, QualityType::Medium},
                         Case{1800, QualityType::Medium}, Case{1799, QualityType::Low}, Case{0, QualityType::Low}}) {
        Cpu(c.mhz);
        engine::LogCapture capture;
        const GraphicInfo info = GraphicSetting::GetQuality();
        EXPECT_EQ(info.quality, c.quality) << c.mhz;
        EXPECT_EQ(info.frameRate, 60);
        EXPECT_EQ(info.device, engine::Device::Info().operatingSystem);
        // The check writes its summary to the error log; the memory figures come from the device
        // defaults.
        EXPECT_TRUE(capture.HasError("安卓手机配置: 系统内存4096,系统显存1024,系统主频" + std::to_string(c.mhz)));
    }
    engine::DeviceInfo phone;
    phone.model = "iPhone14,2";
    engine::Device::Set(phone);
    // This check goes by the model name instead of the frequency, and a name it does not know gets
    // Medium.
    EXPECT_EQ(GraphicSetting::CheckIOS().quality, QualityType::High);
    phone.model = "Pixel";
    engine::Device::Set(phone);
    EXPECT_EQ(GraphicSetting::CheckIOS().device, "Ios Unknow");
    EXPECT_EQ(GraphicSetting::CheckIOS().quality, QualityType::Medium);
}

TEST_F(SettingTest, ASetterWritesAndAppliesOnlyWhenTheValueChanges) {
    // Init accepts a null process, for callers that do not follow the progress.
    Setting::Init(AsyncLoadProcessPtr{});
    int raised = 0;
    auto key = AudioPlay::onMusicVolumeChanged().Add([&raised](float) { ++raised; });
    // The value equals the default that was read, so nothing is stored and no listener is called,
    // even though the key does not exist yet.
    Setting::audioSetting().SetMusicVolume(1.0f);
    EXPECT_FALSE(engine::Prefs::HasKey("MusicVolumeSetting"));
    EXPECT_EQ(raised, 0);
    Setting::audioSetting().SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("MusicVolumeSetting"), 0.25f);
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(bgm->source()->volume, 0.25f);
    Setting::audioSetting().SetMute(false);
    EXPECT_FALSE(engine::Prefs::HasKey("MuteSetting"));
    Setting::controllerSetting().SetSensitivity(1.0f);
    EXPECT_FALSE(engine::Prefs::HasKey("SensitivitySetting"));
    Setting::controllerSetting().SetAimSensitivity(0.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("AimSensitivitySetting"), 0.5f);
    // The two sensitivities have separate keys, and writing one must not create the other.
    EXPECT_FALSE(engine::Prefs::HasKey("SensitivitySetting"));
    Setting::controllerSetting().vibrate.WriteData(true);
    EXPECT_FALSE(engine::Prefs::HasKey("VibrateSetting"));
    // The listener refers to a local counter, so it is removed before the test ends.
    AudioPlay::onMusicVolumeChanged().Remove(key);
}

TEST_F(SettingTest, WrittenValuesAreReadBackAfterARestart) {
    Cpu(2400);
    Setting::Init(AsyncLoadProcessPtr{});
    // Each value from here on differs from its default, because writing an equal one would be
    // skipped and leave nothing to read back.
    Setting::audioSetting().SetMusicVolume(0.5f);
    Setting::audioSetting().SetAudioVolume(0.75f);
    Setting::audioSetting().SetMute(true);
    Setting::controllerSetting().SetSensitivity(1.5f);
    Setting::controllerSetting().SetAimSensitivity(0.25f);
    Setting::controllerSetting().vibrate.WriteData(false);
    // This device would give High by default, so a Low after the restart can only come from the
    // store.
    Setting::graphicSetting().quality.WriteData(QualityType::Low);
    // Flags are stored as the texts "True" and "False", the quality as its number.
    EXPECT_EQ(engine::Prefs::GetString("MuteSetting"), "True");
    EXPECT_EQ(engine::Prefs::GetString("VibrateSetting"), "False");
    EXPECT_EQ(engine::Prefs::GetInt("QualitySetting"), 0);
    // Saving has to come first, as the reset below drops what is only in memory.
    ASSERT_TRUE(engine::Prefs::Save());

    // A new process: the store opens the file again, the groups are made afresh.
    engine::Prefs::Reset();
    Setting::Reset();
    AudioPlay::ResetAll();
    engine::Screen::Reset();
    Setting::Init(AsyncLoadProcessPtr{});
    EXPECT_FLOAT_EQ(Setting::audioSetting().musicVolume.value, 0.5f);
    EXPECT_FLOAT_EQ(Setting::audioSetting().audioVolume.value, 0.75f);
    EXPECT_TRUE(Setting::audioSetting().mute.value);
    EXPECT_TRUE(AudioPlay::Mute());
    EXPECT_TRUE(globle->source()->mute);
    EXPECT_FLOAT_EQ(Setting::controllerSetting().sensitivity.value, 1.5f);
    EXPECT_FLOAT_EQ(Setting::controllerSetting().aimSensitivity.value, 0.25f);
    EXPECT_FALSE(Setting::controllerSetting().vibrate.value);
    EXPECT_EQ(Setting::graphicSetting().quality.value, QualityType::Low);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    // Going back to the default is still a change from the stored true, so "False" is written and
    // the key is not removed.
    Setting::audioSetting().SetMute(false);
    EXPECT_EQ(engine::Prefs::GetString("MuteSetting"), "False");
}

TEST_F(SettingTest, SetQualityChoosesTheResolutionFromTheStartUpScreen) {
    struct Case {
        int32_t width, height;
        QualityType quality;
        int32_t expectWidth, expectHeight;
    };
    // Low limits the width to 1280 and keeps the aspect: 1080 * 1280 / 2340 = 590.8, cut to 590.
    // Screens of 1279 and 1280 are already within the limit, and Medium and High keep the full
    // size.
    for (const Case c : {Case{2340, 1080, QualityType::Low, 1280, 590}, Case{1279, 720, QualityType::Low, 1279, 720},
                         Case{1280, 720, QualityType::Low, 1280, 720}, Case{2340, 1080, QualityType::Medium, 2340, 1080},
                         Case{2340, 1080, QualityType::High, 2340, 1080}}) {
        engine::Screen::SetDisplay(c.width, c.height);
        Set::Quality quality;
        Set::Fps fps;
        // 30 here and -1 below differ from the expected 60, so the test sees that SetQuality
        // writes both the linked Fps value and the engine's target.
        fps.value = 30;
        quality.SetFps(&fps);
        engine::QualitySettings::SetTargetFrameRate(-1);
        engine::Screen::SetResolution(100, 100, false);  // later changes do not move the captured size
        quality.SetQuality(c.quality);
        EXPECT_EQ(engine::Screen::width(), c.expectWidth) << c.width << " " << static_cast<int>(c.quality);
        EXPECT_EQ(engine::Screen::height(), c.expectHeight);
        EXPECT_TRUE(engine::Screen::fullScreen());
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int32_t>(c.quality));
        EXPECT_EQ(engine::QualitySettings::targetFrameRate(), 60);
        EXPECT_EQ(fps.value, 60);
    }
}

TEST_F(SettingTest, AResolutionKeepsTheScreenAspectStoresXUnderscoreYAndLogsTheLine) {
    engine::Screen::SetDisplay(2400, 1080);
    Set::Resolution resolution;
    engine::LogCapture capture;
    resolution.WriteData({1280, 720});
    EXPECT_EQ(engine::Prefs::GetString("ResolutionSetting"), "1280_720");
    // The screen's ratio of 2.22 is wider than the requested 1.78, so the height is kept and the
    // width becomes 720 * 2400 / 1080 = 1600. The store keeps the request, not the adjusted size.
    EXPECT_EQ(engine::Screen::width(), 1600);
    EXPECT_EQ(engine::Screen::height(), 720);
    bool logged = false;
    // A result of 0 from find means that the line starts with this text; what follows it is left
    // open.
    for (const auto& line : capture.Infos()) logged = logged || line.find("Setting scren=[2400,1080] set=[1280,720]") == 0;
    EXPECT_TRUE(logged);
    // The other side of the ratio: a wide request keeps its width.
    engine::Screen::SetDisplay(1000, 1000);
    // The screen's ratio is 1 and the request's is 2, so the width of 800 stays and the height
    // grows from 400 to 800.
    EXPECT_EQ(resolution.AdjustResolution(800, 400, true), (std::pair<int32_t, int32_t>{800, 800}));
    // Writing the same pair again changes nothing.
    engine::Screen::SetDisplay(2400, 1080);
    resolution.WriteData({1280, 720});
    // Setting the display put the width back to 2400. Applying the pair again would have made it
    // 1600, so this shows that the equal write was skipped.
    EXPECT_EQ(engine::Screen::width(), 2400);
}

TEST_F(SettingTest, AResolutionInitWithTheDefaultLeavesTheScreenAlone) {
    engine::Screen::SetDisplay(2400, 1080);
    engine::LogCapture capture;
    Set::Resolution fresh;
    fresh.Init();
    EXPECT_EQ(engine::Screen::width(), 2400);
    EXPECT_EQ(engine::Screen::height(), 1080);
    // Init keeps the screen awake even when there is no resolution to apply.
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // A negative side counts as no stored resolution, so the screen keeps its size.
    engine::Prefs::SetString("ResolutionSetting", "-5_720");
    Set::Resolution negative;
    negative.Init();
    EXPECT_EQ(engine::Screen::width(), 2400);
    engine::Prefs::SetString("ResolutionSetting", "1280_720");
    Set::Resolution stored;
    stored.Init();
    EXPECT_EQ(stored.value, engine::Vector2Int(1280, 720));
    // A stored pair goes through the same aspect rule as a written one, giving 1600 rather than
    // 1280.
    EXPECT_EQ(engine::Screen::width(), 1600);
}

TEST_F(SettingTest, TheFrameRateMeterReportsAfterEachSecondOfWallClock) {
    auto clock = std::make_shared<engine::ManualWallClock>(engine::WallClock::TicksPerSecond * 1000);
    engine::WallClock::SetSource(clock);
    Setting::Init(AsyncLoadProcessPtr{});
    Set::Fps& fps = Setting::graphicSetting().fps;
    // There are 10000 ticks to a millisecond, and the rest is cut off: 12345.6789 becomes 12345.
    EXPECT_EQ(Set::Fps::TickToMilliSec(123456789), 12345);
    for (int i = 0; i < 30; ++i) {
        Setting::Update();
        // The added microsecond keeps rounding from leaving the window just short of a second: 30
        // steps make 1.00003 s. The last Update in this loop runs after 29 steps, at about 0.967
        // s, so it reports nothing.
        clock->AdvanceSeconds(1.0 / 30.0 + 1e-6);
    }
    EXPECT_EQ(Set::Fps::mLastFps(), 0);  // nothing in the first second
    EXPECT_EQ(fps.value, 60);
    Setting::Update();  // 31 frames counted over the first 1000 ms (the first frame opens the window)
    EXPECT_EQ(Set::Fps::mLastFps(), 31);
    // The measured rate replaces the 60 that Init had put in the value.
    EXPECT_EQ(fps.value, 31);
    // The count starts again at 0, so each report covers only its own window.
    EXPECT_EQ(fps.mFrameCount, 0);
    for (int i = 0; i < 20; ++i) {
        // Ten updates fall into each second at this step, so 20 steps fill two windows that both
        // report 10.
        clock->AdvanceSeconds(0.1);
        Setting::Update();
    }
    EXPECT_EQ(Set::Fps::mLastFps(), 10);
}

TEST_F(SettingTest, InitTakesAndReturnsTheSharedProcess) {
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    auto process = std::make_shared<AsyncLoadProcess>();
    // The caller's own object comes back, so the call can be handed straight on to whatever waits
    // for it.
    EXPECT_EQ(Setting::Init(process), process);
    EXPECT_TRUE(process->IsDone());
}

}  // namespace
}  // namespace Module
