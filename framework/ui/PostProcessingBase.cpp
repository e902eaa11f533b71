/*
 * Builds a new material from the shader's name, checking for null before asking about support.
 */
#include "framework/ui/PostProcessingBase.h"

namespace Module {

std::shared_ptr<engine::Material> PostProcessingBase::GenerateMaterial(const engine::Shader* shader) {
    if (!shader || !shader->isSupported()) return nullptr;
    return std::make_shared<engine::Material>(shader->name());
}

}  // namespace Module
