#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for one test (a null value unsets it) and puts the old
// value back, whether the test passed or not.
struct ScopedEnv {
    ScopedEnv(const char* name, const QByteArray& value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (wasSet)
            qputenv(name, old);
        else
            qunsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    const char* name;
    bool wasSet;
    QByteArray old;
};
