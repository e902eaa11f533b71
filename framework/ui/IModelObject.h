#pragma once
// A model the UI can preview: items, weapons and props hand their display object to the model
// viewer (UI3DShow). GetModel delivers the object to the callback, loading it first when needed,
// possibly in a later frame; callbacks that arrive while it loads are queued and answered in the
// order they came. A model that fails to load answers with null.
#include <functional>
#include <string>

namespace engine {
class SceneObject;
}

namespace Module {

class IModelObject {
public:
    using ModelCallback = std::function<void(engine::SceneObject*)>;

    virtual ~IModelObject() = default;
    // The model's asset name.
    virtual std::string modelName() const = 0;
    virtual void GetModel(ModelCallback callback) = 0;
};

}  // namespace Module
