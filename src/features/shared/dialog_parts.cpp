/*
 * Helpers that build the shared look of small dialogs: a padded column headed by the title, a
 * closing row of flat buttons, and wrapping labels.
 */
#include "features/shared/dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

QVBoxLayout* dialogColumn(QDialog* dialog, const QString& title) {
    dialog->setWindowTitle(title);
    // The column becomes the dialog's layout, so it and everything added to it belong to the
    // dialog.
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(0);
    column->addWidget(dialogText(title, 24, QFont::Normal, dialog));
    column->addSpacing(16);
    return column;
}

std::vector<QPushButton*> addDialogActions(QVBoxLayout* column, const QStringList& texts) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The stretch comes first so that it pushes the buttons to the row's end.
    row->addStretch(1);
    std::vector<QPushButton*> buttons;
    for (const QString& text : texts) {
        // Parented to the column's widget, which is the dialog when the column came from
        // dialogColumn.
        auto* b = new QPushButton(text, column->parentWidget());
        b->setFlat(true);
        b->setAutoDefault(false);
        row->addWidget(b);
        buttons.push_back(b);
    }
    column->addSpacing(24);
    column->addLayout(row);
    return buttons;
}

QLabel* dialogText(const QString& text, int pixelSize, int weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    // weight is a plain int cast to QFont::Weight, for example QFont::Normal, which is 400.
    f.setWeight(QFont::Weight(weight));
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

} // namespace kalvo
