#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// How the started program's window first appears; the focus goes to it either way.
enum class WindowState { NormalFocus, MinimizedFocus };

// Starts programs without waiting for them, and tells whether one is still there.
class ProcessLauncher {
public:
    using TaskId = qint64;

    virtual ~ProcessLauncher() = default;

    // Starts `commandLine` (the program, then its arguments); nothing when it cannot be started.
    virtual std::optional<TaskId> start(const QString& commandLine, WindowState state) = 0;
    // Brings the task's window forward. False when that fails, which is how a caller
    // learns that the task has ended.
    virtual bool activate(TaskId task) = 0;
};
