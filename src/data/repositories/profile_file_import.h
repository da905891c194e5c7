#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

class AppDatabase;
class AssetBundle;

// What a file handed to the program holds, by its name: a Kalvo profile file ("*.kalvo.json") or a board
// (.obf, .obz, or anything else, which is then read as a board or package by its content).
enum class ImportFileKind { profileFile, board };
ImportFileKind importFileKind(const QString& path);

// Makes a new profile of the file at path, whatever its kind, and returns its id; nothing is written when it
// fails. A profile file brings its own language; a board takes its root board's locale when the catalogue has
// it, else languageCode. The file is read here, within the size its kind allows. The pictures and sounds of a
// board go to the support folder supportDir (none are kept when it is empty).
QCoro::Task<QString> importFileAsNewProfile(AppDatabase& db, const AssetBundle& assets, QString path,
                                            QString languageCode, QString supportDir);

} // namespace kalvo
