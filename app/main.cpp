// tombgame: runs the game headless at a fixed frame step and prints what happens, one line each.
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "DataFolder.h"
#include "Narrator.h"
#include "RunNarrator.h"
#include "RunnerOptions.h"
#include "TeachingNarrator.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/native/NativeScript.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/Config.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/DateTime.h"
#include "framework/time/Async.h"
#include "game/GameBoot.h"
#include "game/player/PlayerDevPanel.h"
#include "game/progression/TeachingKinds.h"

namespace {

constexpr float kFrameStep = tomb::kRunnerFrameStep;
constexpr int64_t kSafetyCapFrames = 36000;
constexpr double kAfterScriptSeconds = 10.0;

// The persistent data folder without --data: $XDG_DATA_HOME/tombgame, else ~/.local/share/tombgame,
// else "persistent" below the working folder.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tombgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tombgame";
    return "persistent";
}

int BadArguments(const std::string& message) {
    std::fprintf(stderr, "tombgame: %s\n%s", message.c_str(), tomb::RunnerUsage());
    return 2;
}

// A start that cannot work: one line naming the cause.
int Refused(const std::string& message) {
    std::fprintf(stderr, "tombgame: %s\n", message.c_str());
    return tomb::DataFolder::RefusedStatus;
}

}  // namespace

int main(int argc, char** argv) {
    // One line at a time, also into a file or a pipe: a run that is killed keeps what it printed.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::string error;
    const auto options = tomb::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!options) return BadArguments(error);
    if (options->help) {
        std::printf("%s", tomb::RunnerUsage());
        return 0;
    }

    std::ofstream logFile;
    int logSink = 0;
    // The sink refers to logFile: it goes before logFile does, on every way out.
    struct SinkGuard {
        int& token;
        ~SinkGuard() {
            if (token) engine::Log::RemoveSink(token);
        }
    } sinkGuard{logSink};
    if (!options->logFile.empty()) {
        logFile.open(options->logFile, std::ios::app);
        if (!logFile) return BadArguments("cannot write the log file '" + options->logFile + "'");
        engine::Log::SetConsole(false);
        logSink = engine::Log::AddSink([&logFile](const engine::LogEntry& e) {
            logFile << (e.level == engine::LogLevel::Error ? "[error] " : "[info] ") << e.text << '\n';
            logFile.flush();
        });
    }
    // The content of the source tree and what the build made of it.
    engine::Paths::SetContent(TOMB_CONTENT_DIR);
    engine::Paths::SetPackagedData(TOMB_PACKAGED_DIR);
    Module::ContentSettings::SetFile(std::filesystem::path(TOMB_CONTENT_DIR) / "settings.json");
    // Nothing in the data folder is touched before the start is known to work, and one runner at
    // a time plays on it; the lock is held until the process ends.
    std::unique_ptr<tomb::DataFolder> dataFolder;
    {
        const std::filesystem::path dataDir =
            options->dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options->dataDir);
        if (!tomb::DataFolder::CheckStart(&error)) return Refused(error);
        bool inUse = false;
        dataFolder = tomb::DataFolder::Lock(dataDir, &error, &inUse);
        if (!dataFolder) return inUse ? Refused(error) : BadArguments(error);
        engine::Paths::SetPersistentData(dataDir);
    }

    if (options->channel) {
        const auto channel = Module::Config::ChannelByName(*options->channel);
        if (!channel) return BadArguments("--channel needs a channel name (googlePlay, TapTap, ...), not '" + *options->channel + "'");
        Module::Config::OverrideChannel(channel);
    }
    // The world first: it starts the clock and the input afresh.
    engine::World world;
    // The headless native side: the managers answer from the native script and the answers.
    engine::NativeSide::Install();
    if (!options->nativeFile.empty() && !engine::NativeScript::ApplyFile(options->nativeFile, &error))
        return BadArguments("native script " + options->nativeFile + ": " + error);
    for (const std::string& answer : options->answers)
        if (!engine::NativeScript::Apply(answer, &error)) return BadArguments("--answer '" + answer + "': " + error);
    double lastScriptTime = 0;
    bool hasScript = false;
    if (!options->scriptFile.empty()) {
        auto script = engine::KeyScript::Load(options->scriptFile, &error);
        if (!script) return BadArguments("script " + options->scriptFile + ": " + error);
        auto source = std::make_shared<engine::KeyScript>(std::move(*script));
        lastScriptTime = source->events().empty() ? 0.0 : source->events().back().at;
        hasScript = true;
        engine::KeyScript::WidgetDriver driver = engine::UIDriver::ScriptDriver();
        driver.tap = [](const std::string& path) {
            // A tap lands on whatever lies on top at the widget's centre: say so when that is
            // another object.
            if (const auto at = engine::UIDriver::ScreenPosition(path)) {
                const engine::SceneObject* hit = engine::UIDriver::HitAt(*at);
                const std::string hitPath = hit ? hit->transform()->GetPath() : std::string();
                if (hit && hitPath != path && hitPath.rfind(path + "/", 0) != 0)
                    std::printf("tap %s taken by %s\n", path.c_str(), hitPath.c_str());
            }
            return engine::UIDriver::Tap(path);
        };
        source->SetWidgetDriver(std::move(driver));
#ifndef NDEBUG
        // The player's developer panel, in debug builds only.
        source->SetCommandHandler([](const std::string& command) {
            std::printf("gm %s: %s at %.2f s\n", command.c_str(), Game::PlayerDevPanel::Press(command).c_str(),
                        engine::Time::realtimeSinceStartup());
            return true;
        });
#endif
        source->SetOnEvent([](const engine::KeyScript::Event& e) {
            using A = engine::KeyScript::Action;
            if (e.action == A::Command) return;  // the panel prints its answer
            if (e.action == A::TapWidget || e.action == A::PressWidget || e.action == A::ReleaseWidget || e.action == A::DragWidget) {
                const char* verb = e.action == A::TapWidget ? "tap" : e.action == A::PressWidget ? "press" : e.action == A::ReleaseWidget ? "release" : "drag";
                std::printf("%s %s at %.2f s\n", verb, e.widget.c_str(), engine::Time::realtimeSinceStartup());
                return;
            }
            const char* action = e.action == engine::KeyScript::Action::Down ? "down"
                                 : e.action == engine::KeyScript::Action::Up ? "up"
                                                                             : "tap";
            std::printf("key %s %s at %.2f s\n", std::string(engine::Input::KeyName(e.key)).c_str(), action,
                        engine::Time::realtimeSinceStartup());
        });
        engine::Input::SetSource(source);
    }

    const int64_t limit = options->FrameLimit().value_or(kSafetyCapFrames);
    const bool untilQuit = !options->FrameLimit();

    // A stepped wall clock from the given local time: each frame moves it by the frame's step.
    std::shared_ptr<engine::ManualWallClock> clock;
    if (options->clock) {
        const std::optional<Module::DateTime> start = Module::DateTime::TryParse(*options->clock);
        if (!start) return BadArguments("--clock needs a calendar date, not '" + *options->clock + "'");
        clock = std::make_shared<engine::ManualWallClock>(start->Ticks());
        engine::WallClock::SetSource(clock);
    }

    tomb::Narrator narrator;
    tomb::TeachingNarrator teachingNarrator;
    // The developer entry: the run that the main menu's level select would enter.
    std::unique_ptr<tomb::RunNarrator> runNarrator;
    if (options->enterMission) runNarrator = std::make_unique<tomb::RunNarrator>(*options->enterMission, options->enterFromSave);
    // The launch: every stored component type, the built-in resources, and the boot scene whose
    // entry component runs the start-up.
    Game::RegisterTeachingKinds();
    Game::GameBoot::Launch();

    // Without --frames or --seconds a run ends when the game quits; with a script, 10 s after its
    // last line; without one, once the main menu's open has completed.
    int64_t ran = 0;
    bool ended = false;
    narrator.Begin();
    while (ran < limit && !engine::Application::IsQuitRequested()) {
        if (clock) clock->AdvanceSeconds(kFrameStep);
        world.Step(kFrameStep);
        ++ran;
        narrator.AfterFrame();
        if (!untilQuit) continue;
        if (hasScript ? engine::Time::realtimeSinceStartup() >= lastScriptTime + kAfterScriptSeconds : narrator.menuOpened()) {
            if (hasScript) std::printf("the script ended %.0f s ago; the run ends here\n", kAfterScriptSeconds);
            else std::printf("the main menu is open; the run ends here\n");
            ended = true;
            break;
        }
    }
    if (engine::Application::IsQuitRequested()) {
        std::printf("quit requested at frame %lld\n", static_cast<long long>(ran));
    } else if (untilQuit && !ended) {
        std::printf("stopped at the safety cap of %lld frames\n", static_cast<long long>(ran));
    }
    world.SendApplicationQuit();
    world.Shutdown();
    Module::Async::Reset();  // waits still pending at the end are abandoned, not leaked
    std::printf("ran %lld frames (%.2f s)\n", static_cast<long long>(ran), engine::Time::realtimeSinceStartup());
    return 0;
}
