#pragma once
// The stored-tree bindings of the renderers and particle systems, registered explicitly at
// start-up.
//
//   Every renderer ("MeshRenderer", "SkinnedMeshRenderer", "LineRenderer", "TrailRenderer"):
//     materials (an array of material paths, "Materials/Glint.mat", or full addresses; an
//     address without a material is reported and leaves that slot empty), localBounds
//     ({"center": [x, y, z], "size": [x, y, z]}).
//   "MeshRenderer": probeAnchor (a reference).
//   "LineRenderer": useWorldSpace, startWidth, endWidth, positions ([[x, y, z], ...]).
//   "TrailRenderer": time, minVertexDistance, emitting, startWidth, endWidth.
//   "ParticleSystem": main ({duration, loop, startDelay (a number or [min, max]), startLifetime,
//     simulationSpeed, useUnscaledTime, playOnAwake, maxParticles}), emission ({enabled,
//     rateOverTime}); unknown keys are refused.
//   "OcclusionPortal": open.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
