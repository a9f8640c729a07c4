#pragma once

#include "post_install/core/ProcessLauncher.h"

// Starts programs as processes of their own (QProcess::startDetached) and knows them by
// their process id, which stands for the task id.
//
// - The window state is not passed on: a started program decides about its own window.
// - "Activating" a task's window succeeds while the process is alive: it exists
//   (kill(pid, 0)) and is not a zombie. A process that is still our child is reaped when
//   it has ended. A process that never opens a window counts as there until it ends, so
//   a wait on it lasts as long as the process.
class DetachedProcessLauncher : public ProcessLauncher {
public:
    std::optional<TaskId> start(const QString& commandLine, WindowState state) override;
    bool activate(TaskId task) override;
};
