#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kalvo {

struct FileTypeGroup {
    QString label;
    QStringList extensions; // without the dot: "json", "obz"
};

// Open dialogs; nothing when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QCoro::Task<std::optional<QString>> openFile(std::vector<FileTypeGroup> groups) = 0;
    virtual QCoro::Task<std::optional<QString>> pickImage() = 0;
};

// Offers one file to the user; on the desktop a save dialog with the suggested name. False when cancelled.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual QCoro::Task<bool> share(QByteArray bytes, QString fileName, QString mimeType) = 0;
};

} // namespace kalvo
