/*
 * Builds a grid of large push buttons that edit a text field through its cursor, and rebuilds the
 * grid when the active profile's language or the frequency-order option changes. _rebuild picks a
 * KeyLayout, recreates the key widget, connects each key to _type, _backspaceOnce or the clear and
 * speak signals, then calls _retranslate for texts, icons and the theme's style sheet. The shift
 * state in _shifted is reset on each rebuild and after each typed key.
 */
#include "features/keyboard/on_screen_keyboard.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "features/keyboard/base_lexicon.h"
#include "features/shared/access_options.h"
#include "features/shared/icons.h"
#include "platform/asset_bundle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

namespace kalvo {

namespace {

constexpr int kKeySize = 52;
constexpr int kMinKeyHeight = 36;
constexpr int kMaxKeyHeight = 80;
constexpr int kKeyFontPx = 22;

// The language's lexicon for the frequency order; none when it has none (the letters stay alphabetical).
std::optional<BaseLexicon> lexiconOf(AppScope& scope, const QString& language) {
    const AssetBundle* assets = scope.platform().assets;
    const QString path = BaseLexicon::assetPath(language);
    // With no asset bundle or no lexicon file for this language, the letters stay in alphabetical
    // order.
    if (!assets || !assets->exists(path))
        return std::nullopt;
    try {
        return BaseLexicon::parse(assets->readBytes(path));
    } catch (const std::exception&) {
        return std::nullopt; // a broken file: alphabetical, as without one
    }
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(AppScope& scope, QTextEdit* field, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _field(field)
    , _rows(new QVBoxLayout(this))
    , _message(new QLabel(this)) {
    setObjectName(QStringLiteral("onScreenKeyboard"));
    _rows->setContentsMargins(12, 8, 12, 12);
    _rows->setSpacing(6);
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->hide();
    _rows->addWidget(_message);
    // Profile and access-option changes both go to _rebuild, which returns early unless the
    // language or the frequency choice differs; a theme change only needs new colours and icons.
    connect(&activeProfileProvider(scope), &Cell::changed, this, &OnScreenKeyboard::_rebuild);
    connect(&accessOptionsProvider(scope), &Cell::changed, this, &OnScreenKeyboard::_rebuild);
    connect(&themeProvider(scope), &Cell::changed, this, &OnScreenKeyboard::_retranslate);
    _rebuild();
}

QPushButton* OnScreenKeyboard::_makeKey(const QString& text, QWidget* parent) {
    auto* key = new QPushButton(text, parent);
    // Big where there is room, never below a comfortable target in a small window.
    key->setMinimumSize(kKeySize, kMinKeyHeight);
    key->setMaximumHeight(kMaxKeyHeight);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    key->setFocusPolicy(Qt::NoFocus); // the text field keeps the keyboard focus
    key->setAutoDefault(false);
    key->setCursor(Qt::PointingHandCursor);
    QFont f = key->font();
    f.setPixelSize(kKeyFontPx);
    key->setFont(f);
    return key;
}

void OnScreenKeyboard::_rebuild() {
    const Profile* profile = activeProfileProvider(_scope).valueOrNull();
    const QString language = profile ? profile->languageCode : QStringLiteral("en");
    const bool byFrequency = accessOptionsProvider(_scope).get().keysByFrequency;
    // Keys that already exist are kept when nothing that shapes them has changed, so the widgets
    // and the shift state survive unrelated profile updates.
    if (_keys && language == _language && byFrequency == _byFrequency)
        return;
    _language = language;
    _byFrequency = byFrequency;
    // The lexicon is only read when the keys go by frequency; it is a local, so the pointer handed
    // to forLanguage is no longer valid once this function returns.
    const std::optional<BaseLexicon> lexicon = byFrequency ? lexiconOf(_scope, language) : std::nullopt;
    _layout = KeyLayout::forLanguage(language, 11, lexicon ? &*lexicon : nullptr);
    // Deleting the old key widget also deletes every key button inside it, so _letterKeys is
    // emptied and the shift flag reset to match the new, unshifted keys.
    delete _keys;
    _letterKeys.clear();
    _shifted = false;
    _keys = new QWidget(this);
    auto* column = new QVBoxLayout(_keys);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto addRow = [&](const QStringList& texts, bool letters) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        for (const QString& t : texts) {
            QPushButton* k = _makeKey(t, _keys);
            // The unshifted text is stored on the key because _setShifted rewrites the visible
            // text and needs the base form to upper-case or to restore.
            k->setProperty("kalvoKeyText", t);
            // The click types whatever the key shows at that moment, so a shifted letter key types
            // its upper-case form.
            connect(k, &QPushButton::clicked, this, [this, k] { _type(k->text()); });
            if (letters)
                _letterKeys << k;
            row->addWidget(k);
        }
        column->addLayout(row);
    };
    // For input-method languages no letter rows are built; the digits and the bottom row still
    // are.
    if (!_layout.needsInputMethod)
        for (const QStringList& row : _layout.letterRows)
            addRow(row, true);
    addRow(_layout.digits, false);
    auto* last = new QHBoxLayout;
    last->setSpacing(6);
    _shift = nullptr;
    // Shift exists only for cased scripts that have letter keys; otherwise _shift stays null, and
    // _retranslate and _setShifted skip it.
    if (_layout.cased && !_layout.needsInputMethod) {
        _shift = _makeKey(QStringLiteral("⇧"), _keys);
        _shift->setCheckable(true);
        connect(_shift, &QPushButton::clicked, this, [this](bool on) { _setShifted(on); });
        // Stretch factors set the bottom row's proportions: shift 1, space 4, backspace 1, clear
        // 1, speak 2.
        last->addWidget(_shift, 1);
    }
    _space = _makeKey(QString(), _keys);
    connect(_space, &QPushButton::clicked, this, [this] { _type(QStringLiteral(" ")); });
    last->addWidget(_space, 4);
    _backspace = _makeKey(QString(), _keys);
    connect(_backspace, &QPushButton::clicked, this, &OnScreenKeyboard::_backspaceOnce);
    last->addWidget(_backspace, 1);
    _clearKey = _makeKey(QString(), _keys);
    connect(_clearKey, &QPushButton::clicked, this, &OnScreenKeyboard::clearRequested);
    last->addWidget(_clearKey, 1);
    _speakKey = _makeKey(QString(), _keys);
    connect(_speakKey, &QPushButton::clicked, this, &OnScreenKeyboard::speakRequested);
    last->addWidget(_speakKey, 2);
    column->addLayout(last);
    _rows->addWidget(_keys);
    _message->setVisible(_layout.needsInputMethod);
    // With keys on screen, scanning and dwell go to the keys; the field keeps the physical keyboard.
    if (_field)
        _field->setProperty("kalvoScanSkip", !_layout.needsInputMethod);
    _retranslate();
}

void OnScreenKeyboard::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _message->setText(texts.keyboardNeedsInputMethod());
    if (!_keys)
        return;
    _space->setText(texts.keySpace());
    _space->setAccessibleName(texts.keySpace());
    _backspace->setAccessibleName(texts.keyBackspace());
    _backspace->setToolTip(texts.keyBackspace());
    _clearKey->setAccessibleName(texts.clearSentence());
    _clearKey->setToolTip(texts.clearSentence());
    const auto& scheme = themeProvider(_scope).get().scheme;
    const QColor ink = scheme.onSecondaryContainer;
    // Tonal keys: the scanning highlight in the primary colour stands out against them.
    _keys->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 12px; }"
                                        "QPushButton:pressed, QPushButton:checked { background: %4; color: %5; }")
                             .arg(scheme.secondaryContainer.name(), scheme.onSecondaryContainer.name(),
                                  scheme.outlineVariant.name(), scheme.primary.name(), scheme.onPrimary.name()));
    // Icons are redrawn here so that a theme change recolours them together with the style sheet.
    _backspace->setIcon(themedIcon(QStringLiteral("backspace"), ink, 28));
    _backspace->setIconSize(QSize(28, 28));
    _clearKey->setIcon(themedIcon(QStringLiteral("clear_sentence"), ink, 28));
    _clearKey->setIconSize(QSize(28, 28));
    _speakKey->setIcon(themedIcon(QStringLiteral("speaking_head"), ink, 24));
    _speakKey->setIconSize(QSize(24, 24));
    _speakKey->setText(texts.speakSentence());
    _speakKey->setAccessibleName(texts.speakSentence());
    if (_shift) {
        _shift->setAccessibleName(texts.keyShift());
        _shift->setToolTip(texts.keyShift());
    }
}

void OnScreenKeyboard::changeEvent(QEvent* event) {
    // A language change only needs new texts; the keys depend on the profile's language, not on
    // the application's.
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

QPushButton* OnScreenKeyboard::key(const QString& text) const {
    if (!_keys)
        return nullptr;
    // Matches the text shown now, so while shift is on only the upper-case letters are found; the
    // first match is returned.
    for (QPushButton* k : _keys->findChildren<QPushButton*>())
        if (k->text() == text)
            return k;
    return nullptr;
}

void OnScreenKeyboard::_setShifted(bool on) {
    _shifted = on;
    if (_shift)
        _shift->setChecked(on);
    // Upper-casing goes through the locale of the profile's language, so that language's casing
    // rules apply.
    const QLocale locale(_language);
    for (QPushButton* k : _letterKeys) {
        const QString base = k->property("kalvoKeyText").toString();
        k->setText(on ? locale.toUpper(base) : base);
        k->setAccessibleName(k->text());
    }
}

void OnScreenKeyboard::_type(const QString& text) {
    if (!_field)
        return;
    QTextCursor cursor = _field->textCursor();
    // Inserting through the cursor replaces any selection and records the edit in the document's
    // undo history.
    cursor.insertText(text);
    _field->setTextCursor(cursor);
    // Any key typed through here turns shift off, including space and the digits.
    if (_shifted)
        _setShifted(false); // a capital for one letter
}

void OnScreenKeyboard::_backspaceOnce() {
    if (!_field)
        return;
    QTextCursor cursor = _field->textCursor();
    // A selection is removed whole; otherwise one character before the cursor goes, and at the
    // start of the text nothing happens.
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else
        cursor.deletePreviousChar();
    _field->setTextCursor(cursor);
}

} // namespace kalvo
