#include "features/edit/button_editor_dialog.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/edit/button_editor.h"
#include "features/edit/edit_providers.h"
#include "features/edit/photo_import.h"
#include "features/edit/symbol_picker.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/flow_layout.h"
#include "features/shared/icons.h"
#include "features/talker/symbol_cache.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace kalvo {

namespace {

const char* const kColorKeys[] = {"colorPeople",   "colorVerb",        "colorDescriptor", "colorNoun",  "colorSocial",
                                  "colorQuestion", "colorPreposition", "colorNegation",   "colorFolder"};

} // namespace

// --- preview ---

SymbolPreview::SymbolPreview(SymbolCache& symbols, QWidget* parent)
    : QWidget(parent)
    , _symbols(symbols) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&symbols, &SymbolCache::ready, this, qOverload<>(&QWidget::update));
}

void SymbolPreview::setSymbolPath(const QString& path) {
    _path = path;
    update();
}

QSize SymbolPreview::_pixelBox() const {
    // Drawings are square; a photo keeps its proportions at the picture height, up to the preview's width.
    const qreal dpr = devicePixelRatioF();
    const int width =
        _path.startsWith(QLatin1String("assets/")) ? kPictureHeight : std::max(kPictureHeight, this->width());
    return QSize(qRound(width * dpr), qRound(kPictureHeight * dpr));
}

SymbolPreview::Shown SymbolPreview::shown() const {
    if (_path.isEmpty())
        return Shown::Placeholder;
    QPixmap pixmap;
    switch (_symbols.lookup(_path, _pixelBox(), &pixmap)) {
    case SymbolCache::State::Ready:
        return Shown::Picture;
    case SymbolCache::State::Missing:
        return Shown::Missing;
    case SymbolCache::State::Loading:
        break;
    }
    return Shown::Loading;
}

void SymbolPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    if (_path.isEmpty()) {
        // The placeholder: the letters abc in a 48 box.
        QFont f = font();
        f.setPixelSize(26);
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(ink);
        QRect box(0, 0, 48, 48);
        box.moveCenter(rect().center());
        p.drawText(box, Qt::AlignCenter, QStringLiteral("abc"));
        return;
    }
    const qreal dpr = devicePixelRatioF();
    QPixmap pixmap;
    const SymbolCache::State state = _symbols.lookup(_path, _pixelBox(), &pixmap);
    if (state == SymbolCache::State::Ready) {
        pixmap.setDevicePixelRatio(dpr);
        const QSizeF size = QSizeF(pixmap.size()) / dpr;
        p.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap);
    } else if (state == SymbolCache::State::Missing) {
        const QPixmap icon = iconPixmap(QStringLiteral("image_not_available"), ink, 48, dpr);
        p.drawPixmap(QPointF((width() - 48) / 2.0, (height() - 48) / 2.0), icon);
    }
}

// --- dialog ---

ButtonEditorDialog::ButtonEditorDialog(AppScope& scope, BoardButton button, QWidget* parent)
    : QDialog(parent)
    , _scope(scope)
    , _button(std::move(button))
    , _symbolPath(_button.symbolPath)
    , _colorKey(_button.colorKey)
    , _symbols(editSymbolsProvider(scope)) {
    const AppLocalizations texts = l10n(scope);
    const KalvoTheme& theme = themeProvider(scope).get();
    QVBoxLayout* outer = dialogColumn(this, texts.editButton());

    auto* scroll = _scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* body = _body = new QWidget(scroll);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(0);

    _preview = new SymbolPreview(_symbols, body);
    column->addWidget(_preview);
    column->addSpacing(8);

    auto* pictureRow = new FlowLayout(8, 8, true);
    const QColor primary = theme.scheme.primary;
    _choose = new QPushButton(themedIcon(QStringLiteral("image_search"), primary), texts.chooseSymbol(), body);
    _gallery = new QPushButton(themedIcon(QStringLiteral("photo_library"), primary), texts.fromGallery(), body);
    _remove = new QPushButton(themedIcon(QStringLiteral("hide_image"), primary), texts.removeSymbol(), body);
    for (QPushButton* b : {_choose, _gallery, _remove}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        pictureRow->addWidget(b);
    }
    column->addLayout(pictureRow);
    connect(_choose, &QPushButton::clicked, this, [this] { ignoreFailure(_chooseSymbol()); });
    connect(_gallery, &QPushButton::clicked, this, [this] { ignoreFailure(_pickPhoto()); });
    connect(_remove, &QPushButton::clicked, this, [this] { _setSymbolPath(QString()); });
    column->addSpacing(8);

    _label = new QLineEdit(_button.label, body);
    _speak = new QLineEdit(_button.speakText.isEmpty() ? _button.label : _button.speakText, body);
    for (auto [field, text] : {std::pair{_label, texts.buttonLabel()}, std::pair{_speak, texts.buttonSpeakText()}}) {
        column->addWidget(dialogText(text, 12, QFont::Normal, body));
        column->addSpacing(2);
        field->setAccessibleName(text);
        column->addWidget(field);
        column->addSpacing(8);
    }
    column->addSpacing(4);
    column->addWidget(dialogText(texts.buttonColor(), 14, QFont::Medium, body));
    column->addSpacing(6);

    auto* chips = new FlowLayout(6, 6, false);
    for (FitzgeraldCategory category : kFitzgeraldCategories) {
        auto* chip = new QPushButton(_colorName(category), body);
        chip->setAutoDefault(false);
        chip->setCheckable(true);
        chip->setIconSize(QSize(18, 18));
        const QString key = keyOf(category);
        connect(chip, &QPushButton::clicked, this, [this, key] { _setColorKey(key); });
        _chips[size_t(category)] = chip;
        chips->addWidget(chip);
    }
    column->addLayout(chips);
    column->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    const auto actions = addDialogActions(outer, {texts.cancel(), texts.save()});
    _cancel = actions[0];
    _save = actions[1];
    connect(_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_save, &QPushButton::clicked, this, [this] { ignoreFailure(_saveChanges()); });

    _setSymbolPath(_symbolPath);
    _setColorKey(_colorKey);
}

QSize ButtonEditorDialog::sizeHint() const {
    // Tall enough for everything at the dialog's width; on a small window the scroll area takes over.
    const QMargins m = layout()->contentsMargins();
    const int inner = kWidth - m.left() - m.right();
    const int chrome = layout()->sizeHint().height() - _scroll->sizeHint().height();
    return {kWidth, chrome + _body->heightForWidth(inner)};
}

ButtonEditorDialog::~ButtonEditorDialog() = default;

QString ButtonEditorDialog::_colorName(FitzgeraldCategory category) const {
    return l10n(_scope).text(kColorKeys[size_t(category)]);
}

void ButtonEditorDialog::_setSymbolPath(const QString& path) {
    _symbolPath = path;
    _preview->setSymbolPath(path);
    _remove->setVisible(!path.isEmpty());
}

void ButtonEditorDialog::_setColorKey(const QString& key) {
    _colorKey = key;
    const auto ink = QColor::fromRgba(kInkColor);
    for (FitzgeraldCategory category : kFitzgeraldCategories) {
        QPushButton* chip = _chips[size_t(category)];
        // A stored key outside the nine selects no chip.
        const bool selected = keyOf(category) == key;
        chip->setChecked(selected);
        chip->setIcon(selected ? themedIcon(QStringLiteral("check"), ink, 18) : QIcon());
        chip->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; font-weight: %3;"
                           " border: 1px solid %4; border-radius: 8px; padding: 6px 12px; }")
                .arg(FitzgeraldColors::background(category).name(), ink.name())
                .arg(selected ? 700 : 400)
                .arg(selected ? ink.name() : FitzgeraldColors::background(category).darker(115).name()));
    }
}

QCoro::Task<void> ButtonEditorDialog::_chooseSymbol() {
    QPointer<ButtonEditorDialog> self(this);
    const std::optional<QString> chosen = co_await openSymbolPicker(this, _scope);
    if (self && chosen)
        self->_setSymbolPath(*chosen);
}

QCoro::Task<void> ButtonEditorDialog::_pickPhoto() {
    QPointer<ButtonEditorDialog> self(this);
    const Platform& platform = _scope.platform();
    if (!platform.fileDialogs || !platform.folders)
        co_return;
    PlatformFolders* folders = platform.folders;
    const std::optional<QString> chosen = co_await platform.fileDialogs->pickImage();
    if (!chosen)
        co_return;
    const QString copy = co_await importPhoto(*chosen, folders->supportDir());
    if (self)
        self->_setSymbolPath(copy);
}

QCoro::Task<void> ButtonEditorDialog::_saveChanges() {
    if (_saving)
        co_return;
    _saving = true;
    QPointer<ButtonEditorDialog> self(this);
    const ButtonEdit edit{.colorKey = _colorKey,
                          .label = _label->text().trimmed(),
                          .speakText = _speak->text().trimmed(),
                          .symbolPath = _symbolPath};
    try {
        co_await buttonEditorProvider(_scope).update(_button, edit);
    } catch (...) {
        // The dialog stays open with what was entered.
        if (self)
            self->_saving = false;
        co_return;
    }
    if (self)
        self->accept();
}

} // namespace kalvo
