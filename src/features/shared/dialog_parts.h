#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QDialog;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kalvo {

// The frame every small dialog shares: 24 of padding and the title in the headline style. Returns the column
// to fill below the title.
QVBoxLayout* dialogColumn(QDialog* dialog, const QString& title);

// A row of text buttons closing the column, aligned to its end (mirrored right to left), in the given order.
// Enter presses none of them by default.
std::vector<QPushButton*> addDialogActions(QVBoxLayout* column, const QStringList& texts);

// A wrapping label in the given pixel size and weight.
QLabel* dialogText(const QString& text, int pixelSize, int weight, QWidget* parent);

} // namespace kalvo
