#pragma once
// NavMeshAsset: a ".navmesh" file (NavMeshData's JSON form) loaded through the asset system;
// a NavMeshSurface adds its data to the world's navigation.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

class NavMeshAsset final : public Asset {
public:
    NavMeshAsset(std::string address, NavMeshData data) : Asset(std::move(address)), data_(std::move(data)) {}
    const NavMeshData& data() const { return data_; }

    // Reads NavMeshData's JSON form; null with `error` set when it is not one.
    static std::shared_ptr<NavMeshAsset> Read(std::string address, std::string_view bytes, std::string& error);

private:
    NavMeshData data_;
};

}  // namespace engine
