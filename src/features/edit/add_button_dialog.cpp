/*
 * A dialog for adding a button. The user picks word or folder with two checkable chips and types a
 * label, and only the create button accepts. setType is the one path that changes the type, and it
 * restyles both chips from the current theme scheme. label() gives the trimmed field text for the
 * caller to read after the dialog closes.
 */
#include "features/edit/add_button_dialog.h"

#include "app/app_providers.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

AddButtonDialog::AddButtonDialog(AppScope& scope, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _word(new QPushButton(this))
    , _folder(new QPushButton(this))
    , _field(new QLineEdit(this)) {
    const AppLocalizations texts = l10n(scope);
    QVBoxLayout* column = dialogColumn(this, texts.addNew());
    column->addWidget(dialogText(texts.whatToAdd(), 14, QFont::Normal, this));
    column->addSpacing(8);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    _word->setText(texts.addTypeCard());
    _folder->setText(texts.addTypeFolder());
    for (QPushButton* chip : {_word, _folder}) {
        chip->setCheckable(true);
        // A focused chip must not become the default button that Return would press.
        chip->setAutoDefault(false);
        chip->setIconSize(QSize(18, 18));
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);
    // A click on the already-selected chip would uncheck it. setType rechecks it through
    // _styleChips.
    connect(_word, &QPushButton::clicked, this, [this] { setType(Type::Word); });
    connect(_folder, &QPushButton::clicked, this, [this] { setType(Type::Folder); });
    column->addSpacing(12);

    // A label that stays while typing; a placeholder alone vanishes with the first letter.
    _fieldLabel = dialogText(texts.buttonLabel(), 12, QFont::Medium, this);
    _fieldLabel->setBuddy(_field);
    column->addWidget(_fieldLabel);
    column->addSpacing(4);
    _field->setAccessibleName(texts.buttonLabel());
    column->addWidget(_field);

    // The buttons come back in the order of the given texts, so index 0 is cancel and index 1 is
    // create.
    const auto actions = addDialogActions(column, {texts.cancel(), texts.create()});
    _cancel = actions[0];
    _create = actions[1];
    setMinimumWidth(340);
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_create, &QPushButton::clicked, this, &QDialog::accept);
    // Called last so both chips are styled once they exist, with word as the starting type.
    setType(Type::Word);
}

void AddButtonDialog::setType(Type type) {
    _type = type;
    _styleChips();
}

QString AddButtonDialog::label() const {
    // Whitespace-only input gives an empty label; the dialog itself does not refuse it.
    return _field->text().trimmed();
}

void AddButtonDialog::_styleChips() {
    const auto& s = themeProvider(_scope).get().scheme;
    // HexArgb keeps the alpha channel, so the transparent background stays transparent in the
    // style sheet.
    const auto c = [](const QColor& color) { return color.name(QColor::HexArgb); };
    for (auto [chip, icon, selected] : {std::tuple{_word, "chat_bubble", _type == Type::Word},
                                        std::tuple{_folder, "folder", _type == Type::Folder}}) {
        // Exactly one chip is selected; a click on the selected one keeps it so.
        chip->setChecked(selected);
        const QColor ink = selected ? s.onSecondaryContainer : s.onSurfaceVariant;
        chip->setIcon(themedIcon(QString::fromLatin1(icon), ink, 18));
        chip->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                           " border-radius: 8px; padding: 6px 12px; }")
                                .arg(c(selected ? s.secondaryContainer : QColor(Qt::transparent)), c(ink),
                                     c(selected ? s.secondaryContainer : s.outline)));
    }
}

void AddButtonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so it lands once the dialog is visible.
    _field->setFocus(Qt::OtherFocusReason);
}

void AddButtonDialog::keyPressEvent(QKeyEvent* event) {
    // Enter in the field confirms nothing; only "create" does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting and returning here keeps QDialog's handler from pressing the default button.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kalvo
