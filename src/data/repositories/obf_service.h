#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace kalvo {

class AppDatabase;
class AssetBundle;

// An Open Board Format file that cannot be imported, or a board that cannot be exported.
class ObfError : public std::runtime_error {
public:
    explicit ObfError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

// Exchanges boards with other AAC software as Open Board Format files: single boards (.obf) and ZIP packages of
// boards (.obz). Holds the store, the shipped assets (symbol drawings go into exported packages) and the support
// folder, whose "symbole" folder receives the pictures and sounds of imported buttons; without one they are
// left out.
class ObfService {
public:
    ObfService(AppDatabase& db, const AssetBundle& assets, QString supportDir = {})
        : _db(db)
        , _assets(assets)
        , _supportDir(std::move(supportDir)) {}

    // A new profile in languageCode holding one board whose pages are the imported boards, written in one
    // transaction; returns its id. Fails, writing nothing, on a file that is not a valid board or package.
    QCoro::Task<QString> importObfOrObz(QByteArray bytes, QString fileName, QString languageCode);

    // The profile's board as an .obz package, one board file per page. Fails for a profile without a board.
    QCoro::Task<QByteArray> exportProfileAsObz(QString profileId);

private:
    AppDatabase& _db;
    const AssetBundle& _assets;
    QString _supportDir;
};

} // namespace kalvo
