/*
 * Ties string keys of the stored tree to members of the three navigation components. Register's
 * result takes chained Field calls, each pairing one key with a member pointer, so a chain is the
 * full list of fields bound here for its type.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationComponents() {
    // The keys belong to the stored form: a member can be renamed freely, but a changed key no
    // longer matches trees already written.
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("radius", &NavMeshAgent::radius)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType);
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle")
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size);
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface").Field("navMeshData", &NavMeshSurface::navMeshData);
}

}  // namespace engine
