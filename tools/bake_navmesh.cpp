// bake_navmesh: bakes the navmesh of every scene whose root has a NavMeshSurface.
//   bake_navmesh --content DIR --out DIR
// Reads the scenes under DIR/Bundles/Scenes (the physics settings name the layers, the
// navigation settings give the agent and the walkable layers) and writes each one's
// "Navigation/<scene>.navmesh" below the output folder through a temporary file, so a failed
// bake leaves no half file. Navmeshes of scenes that no longer have a surface are removed; the
// stamp "Navigation/baked.stamp" tells the build the bake ran. The same content gives the same bytes.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ToolArgs.h"

#include "engine/assets/Assets.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Paths.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSettings.h"

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& file, const std::string& bytes) {
    std::string error;
    if (engine::AtomicFile::Write(file, bytes, &error)) return true;
    std::fprintf(stderr, "bake_navmesh: %s: %s\n", file.string().c_str(), error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content, out;
    if (!tools::ReadContentArgs(argc, argv, "bake_navmesh", content, out)) return 2;
    engine::Paths::SetContent(content);
    engine::Assets::SetRoots({content / "Bundles"});
    engine::RegisterPhysicsComponents();
    engine::RegisterNavigationComponents();
    engine::NavigationSettings settings;
    if (!engine::PhysicsSettings::Load() || !engine::NavigationSettings::Load(settings)) {
        std::fprintf(stderr, "bake_navmesh: the physics or navigation settings do not load\n");
        return 1;
    }

    const fs::path scenes = content / "Bundles" / "Scenes";
    std::vector<fs::path> files;
    if (fs::is_directory(scenes))
        for (const auto& entry : fs::recursive_directory_iterator(scenes))
            if (entry.is_regular_file() && entry.path().extension() == ".scene") files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    const fs::path folder = out / "Navigation";
    fs::create_directories(folder);
    std::set<fs::path> written;
    int failures = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const engine::Json scene = engine::Json::parse(in, nullptr, false);
        if (!engine::NavMeshBake::HasSurface(scene)) continue;
        const std::string address = "Assets/Bundles/" + fs::relative(file, content / "Bundles").generic_string();
        engine::NavMeshData data;
        std::string error;
        if (!engine::NavMeshBake::BakeScene(address, settings, data, error)) {
            std::fprintf(stderr, "bake_navmesh: %s: %s\n", address.c_str(), error.c_str());
            ++failures;
            continue;
        }
        const fs::path target = out / engine::NavMeshSurface::PathForScene(file.stem().string());
        if (!Write(target, engine::NavMeshBake::FileBytes(data))) {
            ++failures;
            continue;
        }
        written.insert(target);
        std::printf("bake_navmesh: %s: %zu polygons\n", address.c_str(), data.polygons.size());
    }
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".navmesh" && !written.count(entry.path())) fs::remove(entry.path());
    if (failures > 0) return 1;
    return Write(folder / "baked.stamp", std::to_string(written.size()) + " navmeshes\n") ? 0 : 1;
}
