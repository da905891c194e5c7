#pragma once

#include <QString>

namespace kalvo {

// The application's own folders; each exists or can be created by the caller.
class PlatformFolders {
public:
    virtual ~PlatformFolders() = default;
    virtual QString documentsDir() const = 0;
    virtual QString supportDir() const = 0;
    virtual QString temporaryDir() const = 0;
};

} // namespace kalvo
