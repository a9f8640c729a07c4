#pragma once

#include <QString>

class FileDeleter {
public:
    virtual ~FileDeleter() = default;
    // False when the file is missing or cannot be removed.
    virtual bool deleteFile(const QString& path) = 0;
};
