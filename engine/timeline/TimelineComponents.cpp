/*
 * Tells the component registry how to fill a PlayableDirector from stored JSON. Plain fields are
 * bound directly, while the timeline reference and the two modes go through setters that can
 * refuse a value.
 */
#include "engine/timeline/TimelineComponents.h"

#include <cstdint>
#include <string>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {
namespace {

bool ReadPlayable(PlayableDirector& director, const Json& value, const FieldContext& context) {
    return ReadAssetField(director.playableAsset, value, context, "timeline");
}

// An enumeration by its number, refused outside 0..last (the player switches over every value).
template <class E, E last>
bool ReadMode(E& out, const Json& value, const FieldContext& context) {
    uint8_t raw = 0;
    // The range is checked before the cast, so a refused number leaves the mode as it was: with
    // None (2) as last, 3 is refused.
    if (!FieldReader<uint8_t>::Read(value, context, raw) || raw > static_cast<uint8_t>(last)) return false;
    out = static_cast<E>(raw);
    return true;
}

}  // namespace

void RegisterTimelineComponents() {
    ComponentRegistry::Register<PlayableDirector>("PlayableDirector")
        .Setter("playableAsset", &ReadPlayable)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Setter("extrapolationMode",
                [](PlayableDirector& d, const Json& v, const FieldContext& c) {
                    // The template argument must be the highest enumerator; a mode added after it
                    // would be refused until this changes.
                    return ReadMode<DirectorWrapMode, DirectorWrapMode::None>(d.extrapolationMode, v, c);
                })
        .Setter("timeUpdateMode", [](PlayableDirector& d, const Json& v, const FieldContext& c) {
            return ReadMode<DirectorUpdateMode, DirectorUpdateMode::Manual>(d.timeUpdateMode, v, c);
        });
}

}  // namespace engine
