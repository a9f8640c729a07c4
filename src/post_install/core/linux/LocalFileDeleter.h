#pragma once

#include "post_install/core/FileDeleter.h"

// Removes a file of the local file system (QFile::remove).
class LocalFileDeleter : public FileDeleter {
public:
    bool deleteFile(const QString& path) override;
};
