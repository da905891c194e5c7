#pragma once

#include <QCoroTask>
#include <QString>

namespace kalvo {

// The extension a copied photo gets: the part of the chosen file's name after its last dot, lower-cased; "jpg"
// when the name has no dot or ends in one.
QString photoExtension(const QString& chosenPath);

// Copies a chosen photo into the folder "symbole" of the support folder (created when missing) under a new
// random name with photoExtension, off the UI thread. Returns the copy's full path; fails when the folder cannot
// be made or the copy fails. The file's content is not checked: a picture that cannot be read shows as missing.
QCoro::Task<QString> importPhoto(QString chosenPath, QString supportDir);

} // namespace kalvo
