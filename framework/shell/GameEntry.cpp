/*
 * Holds the parts of the entry shell that need no template parameter, which GameEntry calls at its
 * creation, in every frame and at its destruction.
 */
#include "framework/shell/GameEntry.h"

#include "framework/net/NetWorkHttp.h"
#include "framework/net/NetWorkSocket.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"

namespace Module {

void GameEntryShell::KeepAlive(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    for (const engine::Ref<engine::SceneObject>& entry : objects)
        if (engine::SceneObject* object = entry.Get()) engine::DontDestroyOnLoad(object);
}

// The game clock (TimeHelper.now) takes this over once it exists.
int64_t GameEntryShell::Now() { return engine::WallClock::LocalTicks(); }

void GameEntryShell::UpdateNet(NetWorkSocket* socket) {
    // The two clients are guarded separately, so a failure in the HTTP update does not keep the
    // socket from its turn in the same frame.
    if (NetWorkHttp::HasInstance()) engine::Guarded("NetWorkHttp.Update", [] { NetWorkHttp::Instance().Update(); });
    if (socket) engine::Guarded("NetWorkSocket.Update", [socket] { socket->Update(); });
}

void GameEntryShell::DisposeServices() {
    if (UIController::HasInstance()) UIController::Instance().Dispose();
    UICommpont::ClearList();
}

}  // namespace Module
