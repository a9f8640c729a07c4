#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// Read access to the system registry. Opening, reading and closing stay three calls so
// that every key a caller opens can be seen to be closed again.
class Registry {
public:
    enum class Root { LocalMachine };
    using Key = quintptr;

    virtual ~Registry() = default;

    // The key `path` under `root`, opened for reading; nothing when it cannot be opened.
    virtual std::optional<Key> openKey(Root root, const QString& path) = 0;
    // The raw data of the named value, whatever its registry type; nothing when the value
    // is missing or cannot be read.
    virtual std::optional<QByteArray> queryValue(Key key, const QString& name) = 0;
    virtual void closeKey(Key key) = 0;
};
