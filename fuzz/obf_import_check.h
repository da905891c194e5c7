#pragma once

#include <QByteArray>
#include <QString>

namespace kalvo::fuzz {

// Imports bytes as a board file named fileName and checks the promise: a refused file leaves the store as it
// was; an imported one adds one profile with one board whose pages are exactly those it owns (pages of them when
// pages >= 0), every link leading to one of those pages and the board's root among them.
void checkObfImport(const char* target, const QByteArray& bytes, const QString& fileName, qint64 pages);

} // namespace kalvo::fuzz
